/*
 * Checks how text is turned into pictures: a text view rendered to an image, the size measured for
 * a text under a width limit and a height limit, glyph placement compared with Qt's own
 * QTextLayout drawing, wrapping at narrower widths, and colour emoji. Pictures hold two pixels per
 * point. Sizes in points are therefore compared with image sizes halved, and line heights are
 * taken from font metrics on a device of ratio 2. The pixel helpers convert to ARGB32 first, so
 * colours and alpha can be read straight from each pixel.
 */
#include "canvas/PictureHelpers.h"
#include "canvas/TextPicture.h"
#include "platform/DeviceProfile.h"
#include "shell/Resources.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextEdit>
#include <QTextLayout>

#include <cmath>
#include <tuple>
#include <gtest/gtest.h>

namespace {

const QString sentence = QStringLiteral("Once upon a time a small dragon found a very big red kite");

QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    return font;
}

// Line height on a picture of two pixels per point; the layout gives each
// line whole points.
qreal pictureLineHeight(const QFont &font)
{
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(2);
    // Rounded up to whole points: a line measuring 23.3 points takes 24, so three lines take 72.
    return std::ceil(QFontMetricsF(font, &device).height());
}

bool hasPixelOf(const QImage &image, const QColor &color)
{
    // Unpremultiplied ARGB32, so an opaque pixel compares equal to the colour's rgba(); a
    // half-transparent pixel of the same colour would not match.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.pixel(x, y) == color.rgba())
                return true;
    return false;
}

TEST(TextPictureTest, TextViewBecomesAPictureWrappedAtItsWidth)
{
    QTextEdit view;
    view.resize(200, 100);
    view.setFont(testFont());
    QPalette palette = view.palette();
    palette.setColor(QPalette::Text, QColor(231, 76, 60));
    view.setPalette(palette);
    view.setPlainText(sentence);

    const QImage picture = PictureHelpers::imageFromTextView(view);

    // Same text, font and width as the view, with 768 as the height limit, gives the expected size
    // in points for the picture.
    const QSize points = TextPicture::measure(sentence, testFont(), 200, 768);
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.size(), points * 2);
    EXPECT_LE(points.width(), 200);
    EXPECT_GT(points.width(), 150); // lines are filled before they break
    const qreal lineHeight = pictureLineHeight(testFont());
    // The sentence needs at least three lines at this width; the one point of slack allows for
    // rounding.
    EXPECT_GE(points.height(), 3 * lineHeight - 1);
    EXPECT_TRUE(hasPixelOf(picture, QColor(231, 76, 60)));
}

TEST(TextPictureTest, MeasuredSizeIsWholeLinesWithinTheLimits)
{
    const QFont font = testFont();
    const qreal lineHeight = pictureLineHeight(font);
    struct Case
    {
        QString text;
        int widthLimit;
        int minimumLines;
        int maximumLines;
    };
    // Each case bounds the line count: a wide limit keeps the sentence on one line, a newline
    // forces two, 120 points wraps it into several, and forty W's with no space must still be cut
    // to stay within 100.
    const Case cases[] = {
        {sentence, 2000, 1, 1},
        {QStringLiteral("first\nsecond"), 2000, 2, 2},
        {sentence, 120, 4, 12},
        {QString(40, QLatin1Char('W')), 100, 3, 40}, // one long word is broken inside
    };
    for (const Case &c : cases) {
        const QSize size = TextPicture::measure(c.text, font, c.widthLimit, 768);
        // Height over line height must be close to a whole number, which shows the height is made
        // of whole lines.
        const qreal lines = size.height() / lineHeight;
        EXPECT_LE(size.width(), c.widthLimit) << c.text.toStdString();
        EXPECT_NEAR(lines, std::round(lines), 0.1) << c.text.toStdString();
        EXPECT_GE(std::round(lines), c.minimumLines) << c.text.toStdString();
        EXPECT_LE(std::round(lines), c.maximumLines) << c.text.toStdString();
    }
    // The sentence wrapped at 120 has at least four lines of about 24 points, well over 50, so the
    // height is cut to exactly 50.
    EXPECT_EQ(TextPicture::measure(sentence, font, 120, 50).height(), 50);
}

struct Ink
{
    QRect bounds;
    double coverage = 0; // sum of alpha over the picture, in whole pixels
};

// Alpha is summed as a fraction of 255 over every pixel, but only pixels more than half opaque
// widen the bounds, so faint antialiased edges do not move the box.
Ink inkOf(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const int alpha = qAlpha(pixels.pixel(x, y));
            ink.coverage += alpha / 255.0;
            if (alpha > 128)
                ink.bounds |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Large glyphs are drawn from a glyph cache; they must land where Qt's own
// text drawing puts them.
TEST(TextPictureTest, LargeTextMatchesQtTextDrawing)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(48);
    const QString text = QStringLiteral("Bumble bees buzz happily\nover the hill");
    const QImage picture = TextPicture::render(text, font, Qt::darkGreen, 500, 768);

    QImage reference(picture.size(), QImage::Format_ARGB32_Premultiplied);
    reference.setDevicePixelRatio(2);
    reference.fill(Qt::transparent);
    {
        // Newlines become Unicode line separators so QTextLayout breaks there. The layout is drawn
        // on a device of ratio 2, like the picture, with each line placed below the one before at
        // its own height.
        QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font, &reference);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(500);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        QPainter painter(&reference);
        painter.setPen(Qt::darkGreen);
        layout.draw(&painter, QPointF(0, 0));
    }

    const Ink drawn = inkOf(picture);
    const Ink expected = inkOf(reference);
    // Over a thousand pixels of ink, so the 2% tolerance below is not a tolerance around nothing.
    ASSERT_GT(expected.coverage, 1000);
    EXPECT_NEAR(drawn.coverage, expected.coverage, expected.coverage * 0.02);
    // Each edge of the ink box may be off by at most one pixel.
    for (const auto &[side, want, got] :
         {std::tuple{"left", expected.bounds.left(), drawn.bounds.left()},
          std::tuple{"top", expected.bounds.top(), drawn.bounds.top()},
          std::tuple{"right", expected.bounds.right(), drawn.bounds.right()},
          std::tuple{"bottom", expected.bounds.bottom(), drawn.bounds.bottom()}})
        EXPECT_NEAR(got, want, 1) << side;
    EXPECT_TRUE(hasPixelOf(picture, QColor(Qt::darkGreen)));
}

TEST(TextPictureTest, NarrowerWidthGivesATallerPicture)
{
    const QFont font = testFont();
    const QImage wide = TextPicture::render(sentence, font, Qt::black, 600, 768);
    const QImage narrow = TextPicture::render(sentence, font, Qt::black, 150, 768);
    EXPECT_LT(narrow.width(), wide.width());
    EXPECT_GT(narrow.height(), wide.height());
    // Empty text gives a null image rather than a picture of zero size.
    EXPECT_TRUE(TextPicture::render(QString(), font, Qt::black, 600, 768).isNull());
}

// A child's text item with emoji: the emoji keep their own colours.
TEST(TextPictureTest, EmojiInATextItemShowInColour)
{
    const QImage picture = TextPicture::render(QStringLiteral("Hi \U0001F600\U0001F43B"),
                                               Resources::font("ChalkboardSE-Bold", 30).value(), Qt::black, 400, 400);
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    int coloured = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            coloured += QColor(pixels.pixel(x, y)).hsvSaturation() > 100 && qAlpha(pixels.pixel(x, y)) > 128 ? 1 : 0;
    EXPECT_GT(coloured, 400);
}

} // namespace
