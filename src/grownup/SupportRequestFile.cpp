/*
 * Writes a support request to disk as a UTF-8 text file, with its picture beside it as a JPEG.
 * save first fixes the chosen path with textPathFor and derives the picture's path from it with
 * picturePathFor. It writes the picture before the text, so that the text built by textOf can name
 * a picture that already exists. Both files go through AtomicFile, and the first write that fails
 * ends the save with a message.
 */
#include "grownup/SupportRequestFile.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramVersion.h"

#include <QDir>
#include <QFileInfo>

QString SupportRequestFile::textPathFor(const QString &chosenPath)
{
    // Any other suffix ("notes.jpg") could be the picture's own name.
    const bool isText = QFileInfo(chosenPath).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
    // For example, "request" becomes "request.txt", "notes.jpg" becomes "notes.jpg.txt", and
    // "Help.TXT" stays as chosen.
    return isText ? chosenPath : chosenPath + QStringLiteral(".txt");
}

QString SupportRequestFile::picturePathFor(const QString &textPath)
{
    const QFileInfo text(textPath);
    // completeBaseName drops only the last suffix, so "dir/notes.jpg.txt" gives
    // "dir/notes.jpg.jpg" in the same folder.
    return text.dir().filePath(text.completeBaseName() + QStringLiteral(".jpg"));
}

QString SupportRequestFile::textOf(const SupportRequestContent &content, const QString &pictureFileName)
{
    QString text;
    text += tr("Subject: %1").arg(content.ticketSubject()) + QLatin1Char('\n');
    text += tr("Name: %1").arg(content.name) + QLatin1Char('\n');
    text += tr("E-mail: %1").arg(content.email) + QLatin1Char('\n');
    text += tr("Program: Fablewick %1").arg(ProgramVersion::text()) + QLatin1Char('\n');
    // The picture line appears only when save has written a picture; a blank line then separates
    // the header lines from the description.
    if (!pictureFileName.isEmpty())
        text += tr("Picture: %1").arg(pictureFileName) + QLatin1Char('\n');
    text += QLatin1Char('\n') + content.ticketDescription() + QLatin1Char('\n');
    return text;
}

bool SupportRequestFile::save(const QString &textPath, const SupportRequestContent &content, QString *errorString)
{
    const QString path = textPathFor(textPath);
    QString pictureName;
    if (content.hasPicture()) {
        const QString picturePath = picturePathFor(path);
        const QByteArray jpeg = content.pictureJpeg();
        QString reason;
        // An empty JPEG encoding counts as a failure, so a text file is never written that names a
        // picture with nothing in it.
        if (jpeg.isEmpty() || !AtomicFile::write(picturePath, jpeg, &reason)) {
            if (errorString)
                *errorString = tr("The picture could not be saved as \"%1\": %2")
                                   .arg(QFileInfo(picturePath).fileName(), reason);
            return false;
        }
        pictureName = QFileInfo(picturePath).fileName();
    }
    QString reason;
    if (!AtomicFile::write(path, textOf(content, pictureName).toUtf8(), &reason)) {
        if (errorString)
            *errorString = tr("The request could not be saved as \"%1\": %2").arg(QFileInfo(path).fileName(), reason);
        return false;
    }
    return true;
}
