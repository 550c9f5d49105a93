/*
 * Translates between the image reader's transformation flags, the eight orientations, and
 * transforms that map stored pixels onto the upright picture. uprightTransform and swapsSides
 * agree: exactly the four orientations whose transform exchanges x and y are the ones that report
 * swapped sides.
 */
#include "canvas/PictureOrientation.h"

PictureOrientation orientationFromTransformation(QImageIOHandler::Transformations transformation)
{
    // Any value not listed, including no transformation and combinations outside these cases,
    // gives Up.
    switch (transformation.toInt()) {
    case QImageIOHandler::TransformationMirror:
        return PictureOrientation::UpMirrored;
    case QImageIOHandler::TransformationRotate180:
        return PictureOrientation::Down;
    case QImageIOHandler::TransformationFlip:
        return PictureOrientation::DownMirrored;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return PictureOrientation::LeftMirrored;
    case QImageIOHandler::TransformationRotate90:
        return PictureOrientation::Right;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return PictureOrientation::RightMirrored;
    case QImageIOHandler::TransformationRotate270:
        return PictureOrientation::Left;
    default:
        return PictureOrientation::Up;
    }
}

std::optional<QTransform> uprightTransform(PictureOrientation orientation, QSize pixelSize)
{
    const qreal w = pixelSize.width();
    const qreal h = pixelSize.height();
    // Written as x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
    switch (orientation) {
    case PictureOrientation::Up:
        return QTransform();
    case PictureOrientation::Down:
        return QTransform(-1, 0, 0, -1, w, h);
    // For a 4x3 bitmap this gives x' = y and y' = 4 - x. Stored (4, 0) lands at (0, 0) and stored
    // (0, 0) at (0, 4), so the result fills an upright area 3 wide and 4 tall.
    case PictureOrientation::Left:
        return QTransform(0, -1, 1, 0, 0, w);
    case PictureOrientation::Right:
        return QTransform(0, 1, -1, 0, h, 0);
    case PictureOrientation::UpMirrored:
        return QTransform(-1, 0, 0, 1, w, 0);
    case PictureOrientation::DownMirrored:
        return QTransform(1, 0, 0, -1, 0, h);
    case PictureOrientation::LeftMirrored:
        // A plain swap of x and y needs no offset, since both axes keep their direction.
        return QTransform(0, 1, 1, 0, 0, 0);
    case PictureOrientation::RightMirrored:
        return QTransform(0, -1, -1, 0, h, w);
    }
    // Reached only for a value cast from outside the eight enumerators, since every case above
    // returns.
    return std::nullopt;
}

bool swapsSides(PictureOrientation orientation)
{
    switch (orientation) {
    case PictureOrientation::Left:
    case PictureOrientation::Right:
    case PictureOrientation::LeftMirrored:
    case PictureOrientation::RightMirrored:
        return true;
    default:
        return false;
    }
}
