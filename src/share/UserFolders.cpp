/*
 * Resolves the user's standard folders, falling back to the home folder when the platform gives
 * none. It finds a free name in a folder by numbering copies until a name is neither a file, a
 * folder nor a link.
 */
#include "share/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString userFoldersLocation(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    // QStandardPaths::writableLocation answers an empty string when the location cannot be
    // determined.
    return folder.isEmpty() ? QDir::homePath() : folder;
}

bool userFoldersNameTaken(const QString &path)
{
    // A dangling link holds its name too.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}
} // namespace

QString UserFolders::documents()
{
    return userFoldersLocation(QStandardPaths::DocumentsLocation);
}

QString UserFolders::movies()
{
    return userFoldersLocation(QStandardPaths::MoviesLocation);
}

QString UserFolders::pictures()
{
    return userFoldersLocation(QStandardPaths::PicturesLocation);
}

QString UserFolders::freePath(const QString &folder, const QString &name, bool isFolder)
{
    const QDir dir(folder);
    QString path = dir.filePath(name);
    if (!userFoldersNameTaken(path))
        return path;
    // "Mia_Mr. Fox.mp4" -> "Mia_Mr. Fox (2).mp4": only the last suffix is the extension.
    const qsizetype dot = isFolder ? -1 : name.lastIndexOf(QLatin1Char('.'));
    // dot > 0 treats a leading dot as no extension: ".notes" becomes ".notes (2)". For "a.tar.gz",
    // dot is 5, giving stem "a.tar", extension ".gz" and "a.tar (2).gz".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    // Counting starts at 2, and the loop ends only when a numbered name is free.
    for (int number = 2;; ++number) {
        path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(number).arg(extension));
        if (!userFoldersNameTaken(path))
            return path;
    }
}
