#pragma once

#include "canvas/PictureOrientation.h"

#include <QImage>
#include <QSizeF>

class QPainter;

// A picture as the drawing code hands it around: the stored bitmap, its
// scale (pixels per point, the bitmap's device pixel ratio), its size in
// points as seen upright, and the orientation tag it was read with. The size
// may be fractional; the bitmap then covers it with whole pixels.
class Picture
{
public:
    Picture() = default;
    explicit Picture(QImage bitmap, PictureOrientation orientation = PictureOrientation::Up);
    // An upright picture whose size in points is given exactly.
    Picture(QImage bitmap, QSizeF size);

    // The file's pixels as stored, with the orientation tag of its metadata.
    static Picture fromFile(const QString &path);
    static Picture fromData(const QByteArray &data);

    bool isNull() const { return m_bitmap.isNull(); }
    const QImage &bitmap() const { return m_bitmap; }
    QSize pixelSize() const { return m_bitmap.size(); }
    qreal scale() const { return m_bitmap.devicePixelRatio(); }
    PictureOrientation orientation() const { return m_orientation; }
    QSizeF size() const { return m_size; }

    // Draws the picture upright, stretched into target. A picture whose
    // orientation is none of the eight draws nothing and reports
    // "Invalid image orientation".
    void draw(QPainter &painter, const QRectF &target) const;

private:
    QImage m_bitmap;
    PictureOrientation m_orientation = PictureOrientation::Up;
    QSizeF m_size;
};
