#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// What the grown-up wrote in the support form, and the forms it is sent in.
struct SupportRequestContent {
    static constexpr int jpegQuality = 60;

    QString name;
    QString email;
    QString subject;
    QString description;
    QImage picture; // null when none was added

    // The subject, or "Fablewick Support" when none was typed.
    QString ticketSubject() const;
    // The description, or "No description was given".
    QString ticketDescription() const;
    bool hasPicture() const { return !picture.isNull(); }
    // The picture as a JPEG file's bytes; empty without a picture.
    QByteArray pictureJpeg() const;
    // A new name for the picture's upload: an upper-case identifier + ".jpg".
    static QString newPictureFileName();
};
