/*
 * Copies and moves whole folders. copyFolder checks that the source is a real folder and that the
 * target does not exist. copyContents then recurses, creating each folder and copying regular
 * files while skipping symbolic links, and a failed copy removes the partly built target.
 * moveFolder first tries a rename and syncs both parent folders through AtomicFile. When the
 * rename fails, it falls back to copyFolder followed by removing the source. fail fills the
 * optional error string and returns false.
 */
#include "platform/FileTree.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

bool copyContents(const QString &source, const QString &target, QString *error)
{
    // mkdir fails if the target already exists or its parent is missing, so each level is created
    // fresh by this call.
    if (!QDir().mkdir(target))
        return fail(error, QStringLiteral("cannot create folder %1").arg(target));
    const QDir dir(source);
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                           | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        // Links are skipped before the isDir test, because isDir would follow a link to a folder.
        if (entry.isSymLink())
            continue;
        if (entry.isDir()) {
            if (!copyContents(entry.filePath(), to, error))
                return false;
        } else if (entry.isFile()) {
            QFile file(entry.filePath());
            if (!file.copy(to))
                return fail(error, QStringLiteral("cannot copy %1: %2").arg(entry.filePath(), file.errorString()));
        }
    }
    return true;
}
} // namespace

namespace FileTree {

bool copyFolder(const QString &source, const QString &target, QString *error)
{
    // A link to a folder passes isDir, so it is rejected explicitly.
    if (!QFileInfo(source).isDir() || QFileInfo(source).isSymLink())
        return fail(error, QStringLiteral("no folder %1").arg(source));
    if (QFileInfo::exists(target))
        return fail(error, QStringLiteral("%1 exists already").arg(target));
    if (copyContents(source, target, error))
        return true;
    // Only what this call created is removed, since the target was checked to be absent
    // beforehand.
    QDir(target).removeRecursively();
    return false;
}

bool moveFolder(const QString &source, const QString &target, QString *error)
{
    if (!QFileInfo(source).isDir())
        return fail(error, QStringLiteral("no folder %1").arg(source));
    if (QFileInfo::exists(target))
        return fail(error, QStringLiteral("%1 exists already").arg(target));
    if (QDir().rename(source, target)) {
        // Syncing both parent folders makes the new entry and the vanished one durable.
        AtomicFile::syncFolder(QFileInfo(target).path());
        AtomicFile::syncFolder(QFileInfo(source).path());
        return true;
    }
    // When the rename fails, copyFolder repeats the checks and cleans up after its own failure.
    if (!copyFolder(source, target, error))
        return false;
    // If removal stops partway, the full target and a partial source both remain.
    if (!QDir(source).removeRecursively())
        return fail(error, QStringLiteral("copied, but cannot remove %1").arg(source));
    return true;
}

} // namespace FileTree
