/*
 * Saves files by writing to a temporary file beside the target, made by mkstemp and given the
 * target's permissions, then checking each write, the fsync and the close before renaming it over
 * the target and syncing the folder. openTemporary and isTemporaryName share kTemporaryMarker, so
 * every name one makes the other recognises. write() first skips bytes that already match the
 * disk, then installs the SIGXFSZ handling once per process. createTemporaryFor and syncFolder are
 * also the pieces AtomicFileOutput uses for files that other writers fill.
 */
#include "platform/AtomicFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "book.plist" gets a temporary named ".book.plist.saving-" followed by six characters.
const QString kTemporaryMarker = QStringLiteral(".saving-");

// Over a file-size limit the kernel sends SIGXFSZ, which would end the
// process in the middle of a save; ignored, the write fails with EFBIG and is
// reported like any other failed write.
void ignoreFileSizeSignal()
{
    // call_once sets the signal disposition a single time, even when saves run on several threads
    // at once.
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

bool sameBytesOnDisk(const QString &path, const QByteArray &bytes)
{
    // A missing file has size 0, so empty bytes pass the size test but fail the open and are still
    // written, which creates the file.
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
}

bool failWith(const QString &what, int error, QString *errorString)
{
    // errno is taken as a parameter because building the message could change it; the function
    // always returns false so callers can return its result.
    if (errorString)
        *errorString = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
    return false;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write() may take fewer bytes than asked, so the loop resumes after what was taken and
        // retries calls interrupted by a signal.
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A zero-byte write sets no errno, so EIO is set to give failWith a reason.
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
    // The mask keeps the permission bits along with setuid, setgid and sticky, and drops the
    // file-type bits.
    if (::stat(target.constData(), &existing) == 0)
        return existing.st_mode & 07777;
    return 0644;
}

// A new temporary file beside path, open for writing; -1 with errno set.
int openTemporary(const QString &path, QByteArray &temporary)
{
    const QFileInfo info(path);
    // mkstemp replaces the trailing XXXXXX in place, so the buffer must be writable; the final
    // name stays in temporary for the later rename or unlink.
    temporary = QFile::encodeName(info.path() + QStringLiteral("/.") + info.fileName() + kTemporaryMarker)
        + QByteArrayLiteral("XXXXXX");
    const int fd = ::mkstemp(temporary.data());
    // mkstemp creates the file with mode 0600; fchmod applies the target's mode exactly, without
    // the umask, so the rename leaves permissions unchanged.
    if (fd >= 0 && ::fchmod(fd, modeFor(QFile::encodeName(path))) != 0) {
        // errno is saved before close and unlink, which could overwrite it.
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        errno = error;
        return -1;
    }
    return fd;
}

} // namespace

namespace AtomicFile {

bool write(const QString &path, const QByteArray &bytes, QString *errorString)
{
    // Identical bytes create no temporary file and no rename, and leave the file's modification
    // time as it was.
    if (sameBytesOnDisk(path, bytes))
        return true;
    ignoreFileSizeSignal();
    QByteArray temporary;
    const int fd = openTemporary(path, temporary);
    if (fd < 0)
        return failWith(QStringLiteral("cannot create a file in %1").arg(QFileInfo(path).path()), errno, errorString);
    // The fsync comes before the rename, so the name never points at data still in memory; if the
    // write fails, the && skips the fsync.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Each errno is read right after its own step, because close resets it; a write failure is
    // reported in preference to a close failure.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!written || !closed) {
        ::unlink(temporary.constData());
        return failWith(QStringLiteral("cannot write %1").arg(path), written ? closeError : writeError, errorString);
    }
    // The temporary file is in the target's folder, so both are on one filesystem and rename
    // replaces the target in a single step.
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        return failWith(QStringLiteral("cannot replace %1").arg(path), renameError, errorString);
    }
    // The result of the folder sync is not checked, because the file has already been replaced by
    // this point.
    syncFolder(QFileInfo(path).path());
    return true;
}

bool writeImage(const QString &path, const QImage &image, const char *format, QString *errorString)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    // Encoding into memory first means a failed encode never touches the file on disk.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) {
        if (errorString)
            *errorString = QStringLiteral("cannot encode the picture for %1").arg(path);
        return false;
    }
    return write(path, encoded, errorString);
}

bool isTemporaryName(const QString &fileName)
{
    // The pattern requires a leading dot, at least one character, the marker and exactly six
    // letters or digits.
    static const QRegularExpression form(QStringLiteral("^\\..+\\.saving-[A-Za-z0-9]{6}$"));
    return form.match(fileName).hasMatch();
}

QString createTemporaryFor(const QString &path, QString *errorString)
{
    QByteArray temporary;
    const int fd = openTemporary(path, temporary);
    if (fd < 0) {
        failWith(QStringLiteral("cannot create a file in %1").arg(QFileInfo(path).path()), errno, errorString);
        return {};
    }
    ::close(fd);
    return QFile::decodeName(temporary);
}

bool rename(const QString &from, const QString &to, QString *errorString)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return failWith(QStringLiteral("cannot rename %1 to %2").arg(from, to), errno, errorString);
    const QString fromFolder = QFileInfo(from).path();
    const QString toFolder = QFileInfo(to).path();
    // The destination folder is synced first, because it holds the new name; the source folder is
    // synced only when it differs.
    syncFolder(toFolder);
    if (fromFolder != toFolder)
        syncFolder(fromFolder);
    return true;
}

bool syncFolder(const QString &folder)
{
    // O_DIRECTORY makes the open fail on anything that is not a folder; any failure to open or to
    // sync gives false.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace AtomicFile
