#include "store/StoreLock.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr std::chrono::milliseconds kRetryInterval{10};

int openLockFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 || (errno != EROFS && errno != EACCES))
        return fd;
    // A lock file already there can be locked through a read-only handle.
    return ::open(path.constData(), O_RDONLY | O_CLOEXEC);
}
} // namespace

StoreLock::StoreLock(const QString &rootFolder) : m_rootFolder(rootFolder)
{
}

StoreLock::~StoreLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the last handle releases the lock
}

bool StoreLock::acquire(std::chrono::milliseconds timeout)
{
    QDir().mkpath(m_rootFolder);
    m_fd = openLockFile(QFile::encodeName(m_rootFolder + QLatin1Char('/') + fileName));
    if (m_fd < 0)
        return true; // nothing can write this store, this process included
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_error = QStringLiteral("cannot lock the story store: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            m_error = QStringLiteral("The story store is busy (another Fablewick is using it)");
            return false;
        }
        QThread::msleep(kRetryInterval.count());
    }
    return true;
}
