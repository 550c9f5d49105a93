#include "platform/AtomicFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Over a file-size limit the kernel sends SIGXFSZ, which would end the
// process in the middle of a save; ignored, the write fails with EFBIG and is
// reported like any other failed write.
void ignoreFileSizeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

bool sameBytesOnDisk(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
}

bool failWith(const QString &what, int error, QString *errorString)
{
    if (errorString)
        *errorString = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
    return false;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The permissions the replaced file had, or the usual ones for a new file.
mode_t modeFor(const QByteArray &target)
{
    struct stat existing {};
    if (::stat(target.constData(), &existing) == 0)
        return existing.st_mode & 07777;
    return 0644;
}

} // namespace

namespace AtomicFile {

bool write(const QString &path, const QByteArray &bytes, QString *errorString)
{
    if (sameBytesOnDisk(path, bytes))
        return true;
    ignoreFileSizeSignal();
    const QByteArray target = QFile::encodeName(path);
    const QFileInfo info(path);
    QByteArray temporary = QFile::encodeName(info.path() + QStringLiteral("/.") + info.fileName())
        + QByteArrayLiteral(".XXXXXX");
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failWith(QStringLiteral("cannot create a file in %1").arg(info.path()), errno, errorString);
    const bool written = ::fchmod(fd, modeFor(target)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!written || !closed) {
        ::unlink(temporary.constData());
        return failWith(QStringLiteral("cannot write %1").arg(path), written ? closeError : writeError, errorString);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        return failWith(QStringLiteral("cannot replace %1").arg(path), renameError, errorString);
    }
    return true;
}

bool writeImage(const QString &path, const QImage &image, const char *format, QString *errorString)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) {
        if (errorString)
            *errorString = QStringLiteral("cannot encode the picture for %1").arg(path);
        return false;
    }
    return write(path, encoded, errorString);
}

} // namespace AtomicFile
