/*
 * Pictures with alpha are painted onto a white RGB32 image of the same size; others are returned
 * unchanged.
 */
#include "export/OpaquePicture.h"

#include <QPainter>

QImage opaquePicture(const QImage &picture)
{
    if (picture.isNull() || !picture.hasAlphaChannel())
        return picture;
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    return opaque;
}
