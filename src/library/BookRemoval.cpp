/*
 * Decides whether a book's folder can be deleted whole before the author's list is changed. Each
 * entry is checked for write and search permission on its folder with access(), and for immutable
 * or append-only inode flags read with FS_IOC_GETFLAGS. firstUnremovable walks the folder tree and
 * stops at the first entry that fails; removeBook removes the book only when that walk finds
 * nothing.
 */
#include "library/BookRemoval.h"

#include "platform/Logging.h"
#include "store/StoryBook.h"
#include "store/StoryUser.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("BookRemoval", text);
}

// Immutable and append-only entries resist removal even by the superuser.
bool hasProtectingFlags(const QString &path)
{
    // O_NOFOLLOW makes a symlink fail to open instead of reaching its target, and O_NONBLOCK keeps
    // pipes and devices from blocking; an entry that cannot be opened, or whose filesystem does
    // not report flags, counts as unprotected.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool known = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return known && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL));
}

// Removing an entry needs write and search permission on its folder.
bool folderAllowsRemoval(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0 && !hasProtectingFlags(folder);
}
} // namespace

QString BookRemoval::firstUnremovable(const QString &folder)
{
    const QFileInfo top(folder);
    if (!top.exists())
        return {};
    // Removing the folder itself needs its parent to allow removal and the folder not to be
    // flagged.
    if (!folderAllowsRemoval(top.absolutePath()) || hasProtectingFlags(folder))
        return folder;
    // A plain file or a symlink has nothing inside to check, so its target is not walked.
    if (!top.isDir() || top.isSymLink())
        return {};
    // The folder's own permissions decide whether its entries can be removed.
    if (!folderAllowsRemoval(folder))
        return folder;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo entry = entries.fileInfo();
        // Every entry fails if it is flagged; a real directory also fails when its own entries
        // could not be removed from it.
        if (hasProtectingFlags(path) || (entry.isDir() && !entry.isSymLink() && !folderAllowsRemoval(path)))
            return path;
    }
    return {};
}

QString BookRemoval::removeBook(StoryUser &author, qsizetype index)
{
    // An index that is out of range, for example after the list changed, is reported instead of
    // removed.
    if (index < 0 || index >= author.books().size())
        return tr("The book is no longer there.");
    const auto book = author.books().at(index);
    const QString blocker = firstUnremovable(book->basePath());
    if (!blocker.isEmpty()) {
        qCWarning(lcLibrary) << "book kept: cannot remove" << blocker;
        return tr("Its files cannot be removed (%1).").arg(QFileInfo(blocker).fileName());
    }
    // The files passed the checks, but saving the shortened list can still fail; the author's
    // write error is preferred to the generic text.
    if (!author.removeBookWithIndex(index)) {
        const QString reason = author.writeError();
        return reason.isEmpty() ? tr("The list of books could not be saved.") : reason;
    }
    return {};
}
