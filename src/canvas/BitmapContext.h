#pragma once

#include <QImage>
#include <QPainter>
#include <QSizeF>

// An offscreen bitmap being drawn into, in points with the origin at the top
// left. It starts fully transparent. Bitmaps nest: while one is open, the
// innermost open bitmap of this thread is the current one, which lets a
// drawing routine draw into "whatever bitmap is open" without being handed it.
class BitmapContext
{
public:
    // scale: pixels per point; 0 means the screen's scale. A fractional size
    // is covered with whole pixels.
    explicit BitmapContext(QSizeF size, qreal scale = 1.0);
    ~BitmapContext();
    BitmapContext(const BitmapContext &) = delete;
    BitmapContext &operator=(const BitmapContext &) = delete;

    // The innermost open bitmap, or none.
    static BitmapContext *current();

    QPainter &painter() { return m_painter; }
    QSizeF size() const { return m_size; }

    // Ends drawing and gives the picture (its device pixel ratio is the
    // scale); the bitmap is closed and stops being current.
    QImage takeImage();

private:
    void close();

    QSizeF m_size;
    QImage m_image;
    QPainter m_painter;
    bool m_open = true;
};

// Whole pixels covering a length in points at a scale; lengths that are
// whole up to rounding noise are not widened.
int pixelsCovering(qreal points, qreal scale);
