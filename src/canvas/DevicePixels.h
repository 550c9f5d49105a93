#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>

class QPainter;

// Pictures copied onto the painter's device pixel for pixel. Where a picture's
// pixels fall exactly on device pixels, filtering changes nothing, yet with
// smooth picture drawing on, the raster engine draws through its filtering
// path, which also splits every large draw across its worker threads and
// waits for them: on a busy machine that wait costs more than the drawing.
class DevicePixels
{
public:
    // The device pixels that area (in the painter's coordinates) touches.
    static QRect covered(const QPainter &painter, const QRectF &area);

    // Copies pixels (one per device pixel) with their top left corner on the
    // device pixel at, blended over what is there.
    static void blit(QPainter &painter, QPoint at, const QImage &pixels);

    // Draws the part of picture under area, the picture lying at the origin
    // of the painter's coordinates at its own pixels per point, when its
    // pixels fall one for one on device pixels; false, with nothing drawn,
    // when they do not (another scale, a turn, a fractional offset).
    static bool drawPart(QPainter &painter, const QRectF &area, const QImage &picture);
};
