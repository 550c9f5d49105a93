/*
 * Copies pictures onto a painter's device pixel for pixel. drawPart checks that the device
 * transform maps the picture one to one at whole-pixel offsets. It then cuts a view of the needed
 * part with pixelsOf and hands it to blit, which draws in device coordinates unfiltered.
 */
#include "canvas/DevicePixels.h"

#include <QPainter>

#include <cmath>

namespace {
bool isWhole(qreal value)
{
    return value == std::round(value);
}

// A view of the pixels of rect, sharing the picture's memory.
QImage pixelsOf(const QImage &picture, const QRect &rect)
{
    // drawPart calls this only for 32-bit pictures, so this is 4.
    const int bytesPerPixel = picture.depth() / 8;
    // The view starts at the part's first pixel and keeps the full picture's bytesPerLine, so each
    // row steps over the whole picture's width.
    return QImage(picture.constScanLine(rect.y()) + qsizetype(rect.x()) * bytesPerPixel, rect.width(),
                  rect.height(), picture.bytesPerLine(), picture.format());
}
} // namespace

QRect DevicePixels::covered(const QPainter &painter, const QRectF &area)
{
    // toAlignedRect rounds outward, so pixels that are only partly covered are included.
    return painter.deviceTransform().mapRect(area).toAlignedRect();
}

void DevicePixels::blit(QPainter &painter, QPoint at, const QImage &pixels)
{
    painter.save();
    // Undoes whatever maps the painter's coordinates to the device's
    // (scale, offsets), so the picture is drawn in device pixels.
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    // At one picture pixel per device pixel no filtering is needed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPointF(at), pixels);
    painter.restore();
}

bool DevicePixels::drawPart(QPainter &painter, const QRectF &area, const QImage &picture)
{
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = picture.devicePixelRatio();
    // Any shear, turn or other scale, a fractional offset, or a depth other than 32 bits declines.
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != scale || toDevice.m22() != scale
        || !isWhole(toDevice.dx()) || !isWhole(toDevice.dy()) || picture.depth() != 32) {
        return false;
    }
    // For example, at scale 2 an area at (10.25, 0) of size 5 x 5 becomes (20.5, 0, 10, 10). That
    // aligns outward to (20, 0, 11, 10) and is then clipped to the picture.
    const QRect part = QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect() & picture.rect();
    if (!part.isEmpty())
        blit(painter, part.topLeft() + QPoint(int(toDevice.dx()), int(toDevice.dy())), pixelsOf(picture, part));
    return true;
}
