#include "canvas/TextPicture.h"

#include "canvas/BitmapContext.h"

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
    layout.setCacheEnabled(true);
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
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(size)));
    painter.setPen(color);
    layout.draw(&painter, QPointF(0, 0));
    return bitmap.takeImage();
}
