#include "store/StoreLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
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

// The lock file names its holder, "<process id> <program>", so that a
// process kept waiting can say which one holds the store. Fails on a lock
// file opened read-only and under a file-size limit too small for the line
// (writing past it would end the process with SIGXFSZ); a waiting process
// then names no holder.
bool recordHolder(int fd)
{
    const QByteArray line = QByteArray::number(qint64(::getpid())) + ' ' + program_invocation_short_name + '\n';
    rlimit fileSize = {};
    if (::getrlimit(RLIMIT_FSIZE, &fileSize) != 0
        || (fileSize.rlim_cur != RLIM_INFINITY && fileSize.rlim_cur < rlim_t(line.size())))
        return false;
    return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, line.constData(), size_t(line.size()), 0) == line.size();
}

QString busyMessage(int fd)
{
    char buffer[128];
    const ssize_t length = ::pread(fd, buffer, sizeof buffer, 0);
    const QString line = length > 0 ? QString::fromLocal8Bit(buffer, length).section(QLatin1Char('\n'), 0, 0) : QString();
    bool numeric = false;
    const qint64 pid = line.section(QLatin1Char(' '), 0, 0).toLongLong(&numeric);
    const QString program = line.section(QLatin1Char(' '), 1).trimmed();
    if (!numeric || pid <= 0 || program.isEmpty())
        return QCoreApplication::translate("StoreLock", "The story store is busy (another Fablewick is using it)");
    return QCoreApplication::translate("StoreLock", "The story store is in use by %1 (process %2).").arg(program).arg(pid);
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
            m_error = busyMessage(m_fd);
            return false;
        }
        QThread::msleep(kRetryInterval.count());
    }
    recordHolder(m_fd);
    return true;
}
