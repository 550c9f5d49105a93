#include "shell/Resources.h"
#include "shell/StyledFont.h"
#include "support/ShellScreen.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <functional>

namespace {

// Pixels clearly coloured (not a shade of grey): an emoji drawn from the colour
// font has many, the box drawn for a missing glyph has none.
int colouredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60)
                ++count;
        }
    }
    return count;
}

int colouredPixelsOf(const QFont &font, const QString &text)
{
    QImage image(240, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    return colouredPixels(image);
}

class EmojiFallbackTest : public fwtest::ShellScreen
{
};

TEST_F(EmojiFallbackTest, ALabelAndAFieldShowTheNameWithItsEmoji)
{
    auto *label = new QLabel(QStringLiteral("The Sea 🐙"), &screen());
    label->setFont(StyledFont::font(QStringLiteral("Montserrat-Regular"), 24));
    label->setGeometry(10, 10, 300, 60);
    auto *field = new QLineEdit(QStringLiteral("Zoë 🦄"), &screen());
    field->setGeometry(10, 80, 300, 60);
    label->show();
    field->show();
    EXPECT_GT(colouredPixels(label->grab().toImage()), 10);
    EXPECT_GT(colouredPixels(field->grab().toImage()), 10);
}

// Every way the program makes a font: the interface faces, the text tool's
// faces, the application's default font and a system family by name.
TEST_F(EmojiFallbackTest, EveryFontDrawsEmojiInColour)
{
    const struct {
        const char *what;
        std::function<QFont()> font;
    } cases[] = {
        {"Lato-Regular", [] { return StyledFont::font(QStringLiteral("Lato-Regular"), 30); }},
        {"Montserrat-Bold", [] { return StyledFont::font(QStringLiteral("Montserrat-Bold"), 30); }},
        {"Helvetica", [] { return StyledFont::font(QStringLiteral("Helvetica"), 30); }},
        {"default font", [] { return QApplication::font(); }},
        {"system family", [] { return QFont(QStringLiteral("DejaVu Sans"), 30); }},
        // Last: loading the text tool's faces must not be what makes the others work.
        {"text tool face",
         [] { return Resources::font(Resources::fontNames().value(0), 30).value_or(QFont()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QFont font = c.font();
        EXPECT_EQ(colouredPixelsOf(font, QStringLiteral("Zoë")), 0);
        EXPECT_GT(colouredPixelsOf(font, QStringLiteral("Zoë 🦄")), 10);
    }
}

} // namespace
