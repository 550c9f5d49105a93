#include "canvas/TextPicture.h"

#include "canvas/BitmapContext.h"

#include <QCache>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace {
// Every picture of text shares one pixel density, so layouts measured on
// this probe match the ones drawn into the picture.
const QImage &layoutProbe()
{
    static const QImage probe = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(TextPicture::pixelsPerPoint);
        return image;
    }();
    return probe;
}

// Lays the text out in lines of widthLimit; gives the used width and height.
QSizeF layOut(QTextLayout &layout, int widthLimit)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthLimit);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return {width, height};
}

// A glyph drawn once at the pictures' density, and where its top-left
// pixel lies from the glyph's origin. Qt draws glyphs of this size as filled
// outlines, slowly and for every occurrence; a text picture draws each from
// here instead, placed on whole pixels.
struct GlyphImage
{
    QImage image;
    QPoint offset;
};

struct GlyphKey
{
    QRawFont font;
    quint32 glyph;
    QRgb color;
    bool operator==(const GlyphKey &other) const = default;
};

size_t qHash(const GlyphKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.glyph, key.color);
}

GlyphImage drawGlyph(const QRawFont &font, quint32 glyph, const QColor &color)
{
    constexpr int margin = 2;
    const qreal scale = TextPicture::pixelsPerPoint;
    const QRect box = QTransform::fromScale(scale, scale)
                          .mapRect(font.boundingRect(glyph))
                          .toAlignedRect()
                          .adjusted(-margin, -margin, margin, margin);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(0, 0)});
    QPainter painter(&image);
    painter.translate(-box.topLeft());
    painter.scale(scale, scale);
    painter.setPen(color);
    painter.drawGlyphRun(QPointF(0, 0), run);
    painter.end();
    image.setDevicePixelRatio(scale);
    return {image, box.topLeft()};
}

GlyphImage glyphImage(const QRawFont &font, quint32 glyph, const QColor &color)
{
    constexpr qsizetype cacheBytes = 32 * 1024 * 1024;
    thread_local QCache<GlyphKey, GlyphImage> cache(cacheBytes);
    const GlyphKey key{font, glyph, color.rgba()};
    if (const GlyphImage *cached = cache.object(key))
        return *cached;
    const GlyphImage made = drawGlyph(font, glyph, color);
    cache.insert(key, new GlyphImage(made), std::max<qsizetype>(made.image.sizeInBytes(), 1));
    return made;
}

QString withLineSeparators(QString text)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

QSize wholePoints(QSizeF size, int heightLimit)
{
    return {qCeil(size.width()), std::min(qCeil(size.height()), std::max(heightLimit, 0))};
}
} // namespace

QSize TextPicture::measure(const QString &text, const QFont &font, int widthLimit, int heightLimit)
{
    QTextLayout layout(withLineSeparators(text), font, &layoutProbe());
    return wholePoints(layOut(layout, widthLimit), heightLimit);
}

QImage TextPicture::render(const QString &text, const QFont &font, const QColor &color, int widthLimit,
                           int heightLimit)
{
    QTextLayout layout(withLineSeparators(text), font, &layoutProbe());
    const QSize size = wholePoints(layOut(layout, widthLimit), heightLimit);
    if (size.isEmpty())
        return {};
    BitmapContext bitmap(QSizeF(size), pixelsPerPoint);
    QPainter &painter = bitmap.painter();
    // Lines start at the picture's left edge, or, for right-to-left text,
    // end at its right edge.
    const bool rightToLeft = text.isRightToLeft();
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const qreal start = rightToLeft ? size.width() - line.naturalTextWidth() : 0;
        const QPointF shift(start - line.naturalTextRect().left(), 0);
        for (const QGlyphRun &run : line.glyphRuns()) {
            const QRawFont runFont = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                const GlyphImage glyph = glyphImage(runFont, glyphs[i], color);
                const QPoint pixel = ((positions[i] + shift) * pixelsPerPoint).toPoint() + glyph.offset;
                painter.drawImage(QPointF(pixel) / pixelsPerPoint, glyph.image);
            }
        }
    }
    return bitmap.takeImage();
}
