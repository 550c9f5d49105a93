/*
 * Draws an author's round portrait into an image of the frame's size. The canvas is frameSide
 * times scale pixels with its device pixel ratio set to scale, so all painting is in points. The
 * photo, or the anonymous picture, is cover-scaled at full pixel size and clipped to a white disc,
 * then the frame picture is drawn over the whole canvas. The frame image is loaded once and
 * shared.
 */
#include "library/CircularPortrait.h"

#include "canvas/ShownPictureReader.h"
#include "shell/Resources.h"

#include <QFileInfo>
#include <QtMath>
#include <QPainter>
#include <QPainterPath>

namespace {
const QImage &framePicture()
{
    // Loaded on the first call only; a function-local static is initialized once even when threads
    // race.
    static const QImage frame(Resources::picturePath(QStringLiteral("author_overlay")));
    return frame;
}

// The photo scaled smoothly to cover a square of that many pixels, centred.
QImage coverSquare(const QImage &photo, int pixels)
{
    const QImage covering = photo.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Cover-crop example: a 300 by 200 photo for 100 pixels scales to 150 by 100, then the middle
    // is cut out at x 25, y 0.
    return covering.copy((covering.width() - pixels) / 2, (covering.height() - pixels) / 2, pixels, pixels);
}
} // namespace

QImage CircularPortrait::anonymousPhoto()
{
    return QImage(Resources::picturePath(QStringLiteral("user_anoymous")));
}

QImage CircularPortrait::render(const QImage &photo, const Shape &shape)
{
    // Rounded up to whole pixels; for example, a frame of 40.5 points at scale 2 gives an 81 pixel
    // side.
    const int side = qCeil(shape.frameSide * shape.scale);
    QImage portrait(side, side, QImage::Format_ARGB32_Premultiplied);
    portrait.fill(Qt::transparent);
    portrait.setDevicePixelRatio(shape.scale);

    QPainter painter(&portrait);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The disc's centre is the frame's centre, in points, moved by photoOffset.
    const QPointF centre = QPointF(shape.frameSide, shape.frameSide) / 2 + shape.photoOffset;
    const QRectF disc(centre - QPointF(shape.photoSide, shape.photoSide) / 2, QSizeF(shape.photoSide, shape.photoSide));
    QPainterPath circle;
    circle.addEllipse(disc);
    painter.setClipPath(circle);
    painter.fillRect(disc, Qt::white);
    // A null photo shows the anonymous portrait; if that picture cannot be loaded either, the disc
    // stays plain white.
    const QImage shown = photo.isNull() ? anonymousPhoto() : photo;
    if (!shown.isNull())
        painter.drawImage(disc, coverSquare(shown, qCeil(shape.photoSide * shape.scale)));
    painter.setClipping(false);
    painter.drawImage(QRectF(0, 0, shape.frameSide, shape.frameSide), framePicture());
    return portrait;
}

QImage CircularPortrait::renderFile(const QString &photoPath, const Shape &shape)
{
    const QImage photo = QFileInfo::exists(photoPath) ? ShownPictureReader::read(photoPath) : QImage();
    return render(photo, shape);
}
