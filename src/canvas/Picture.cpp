/*
 * Makes Pictures from files, byte arrays or bitmaps and draws them upright. Files and data are
 * read with automatic transformation switched off, so the bitmap keeps its stored pixels and the
 * orientation tag is kept in the Picture. The size in points is worked out from the upright view.
 */
#include "canvas/Picture.h"

#include "platform/Logging.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {
Picture readPicture(QImageReader &reader)
{
    reader.setAutoTransform(false);
    const QImage bitmap = reader.read();
    // A failed read gives a default Picture, which is null.
    if (bitmap.isNull())
        return {};
    return Picture(bitmap, orientationFromTransformation(reader.transformation()));
}
} // namespace

Picture::Picture(QImage bitmap, PictureOrientation orientation)
    : m_bitmap(std::move(bitmap)), m_orientation(orientation), m_size(m_bitmap.deviceIndependentSize())
{
    // The size in points is the bitmap's pixels divided by its device pixel ratio, with the sides
    // swapped for quarter turns so that it describes the upright picture.
    if (swapsSides(orientation))
        m_size.transpose();
}

Picture::Picture(QImage bitmap, QSizeF size) : m_bitmap(std::move(bitmap)), m_size(size)
{
}

Picture Picture::fromFile(const QString &path)
{
    QImageReader reader(path);
    return readPicture(reader);
}

Picture Picture::fromData(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    return readPicture(reader);
}

void Picture::draw(QPainter &painter, const QRectF &target) const
{
    const std::optional<QTransform> upright = uprightTransform(m_orientation, pixelSize());
    if (!upright) {
        qCCritical(lcCanvas, "Invalid image orientation");
        return;
    }
    if (isNull())
        return;
    // A 400 × 300 bitmap that turns a quarter, drawn into 150 × 200, has 300 × 400 upright pixels,
    // so both axes scale by 0.5.
    const QSize uprightPixels = swapsSides(m_orientation) ? pixelSize().transposed() : pixelSize();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / uprightPixels.width(), target.height() / uprightPixels.height());
    // Combined with the scale above, the upright transform is applied to the bitmap first, so the
    // bitmap is drawn in its stored pixel frame.
    painter.setTransform(*upright, true);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(pixelSize())), m_bitmap);
    painter.restore();
}
