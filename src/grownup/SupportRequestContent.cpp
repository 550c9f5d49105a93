/*
 * Turns the support form's content into what is sent. An empty subject or description gets a
 * default text, and the picture becomes JPEG bytes at quality 60.
 */
#include "grownup/SupportRequestContent.h"

#include "platform/Uuid.h"

#include <QBuffer>
#include <QPainter>

QString SupportRequestContent::ticketSubject() const
{
    // A subject of only spaces also gets the default; otherwise the subject is kept untrimmed.
    return subject.trimmed().isEmpty() ? QStringLiteral("Fablewick Support") : subject;
}

QString SupportRequestContent::ticketDescription() const
{
    return description.trimmed().isEmpty() ? QStringLiteral("No description was given") : description;
}

QByteArray SupportRequestContent::pictureJpeg() const
{
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage opaque = picture;
    if (picture.hasAlphaChannel()) {
        // JPEG has no alpha: a transparent picture goes onto white, not black.
        opaque = QImage(picture.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, picture);
    }
    // When encoding fails, an empty array is returned instead of partial bytes.
    return opaque.save(&buffer, "JPEG", jpegQuality) ? bytes : QByteArray();
}

QString SupportRequestContent::newPictureFileName()
{
    return Uuid::upper() + QStringLiteral(".jpg");
}
