#include "store/StoreRemover.h"

#include "platform/AtomicFile.h"
#include "platform/Logging.h"
#include "store/CrashPoint.h"
#include "store/StoreSweeper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
// Immutable and append-only entries resist removal even by the superuser.
bool hasProtectingFlags(const QString &path)
{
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

// Renames a folder within its parent; the system's reason when it cannot.
QString renameFolder(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    AtomicFile::syncFolder(QFileInfo(to).path());
    return {};
}
} // namespace

StoreRemover::StoreRemover(const QString &folder)
    : m_folder(folder), m_aside(StoreSweeper::removalFolder(QFileInfo(folder).path(), QFileInfo(folder).fileName()))
{
}

QString StoreRemover::firstUnremovable(const QString &folder)
{
    const QFileInfo top(folder);
    if (!top.exists())
        return {};
    if (!folderAllowsRemoval(top.absolutePath()) || hasProtectingFlags(folder))
        return folder;
    if (!top.isDir() || top.isSymLink())
        return {};
    if (!folderAllowsRemoval(folder))
        return folder;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (hasProtectingFlags(path) || (entry.isDir() && !entry.isSymLink() && !folderAllowsRemoval(path)))
            return path;
    }
    return {};
}

bool StoreRemover::moveAside()
{
    // An entry listed without a folder has nothing to move.
    const QFileInfo folder(m_folder);
    if (!folder.isDir() && !folder.isSymLink())
        return true;
    // A rename carries a file that cannot be removed along; the check keeps
    // the folder whole instead of leaving it half emptied after the list
    // was saved.
    if (const QString blocker = firstUnremovable(m_folder); !blocker.isEmpty()) {
        qCWarning(lcStore) << "kept: cannot remove" << blocker;
        m_reason = tr("Its files cannot be removed (%1).").arg(QFileInfo(blocker).fileName());
        return false;
    }
    // What an earlier removal of the same entry left behind is not listed.
    if (QFileInfo::exists(m_aside))
        QDir(m_aside).removeRecursively();
    if (const QString why = renameFolder(m_folder, m_aside); !why.isEmpty()) {
        qCWarning(lcStore) << "cannot move aside" << m_folder << why;
        m_reason = tr("Its folder cannot be removed: %1.").arg(why);
        return false;
    }
    m_moved = true;
    CrashPoint::reach("removal-aside");
    return true;
}

void StoreRemover::putBack()
{
    if (!m_moved)
        return;
    if (const QString why = renameFolder(m_aside, m_folder); !why.isEmpty())
        qCWarning(lcStore) << "cannot put back" << m_folder << why << "; the next start will";
    m_moved = false;
}

void StoreRemover::finish()
{
    if (!m_moved)
        return;
    CrashPoint::reach("removal-unlisted");
    // A link goes alone: what it points to is outside the store.
    const bool removed = QFileInfo(m_aside).isSymLink() ? QFile::remove(m_aside) : QDir(m_aside).removeRecursively();
    if (!removed)
        qCWarning(lcStore) << "cannot empty" << m_aside << "; the next start will";
    m_moved = false;
}
