/*
 * Creates a zip archive through the zip library's handle, held as an untyped pointer. open() must
 * come first. Every kind of entry is framed by beginEntry and endEntry, and close() finishes the
 * archive and clears the handle. errno is cleared before each library call so fail() reports the
 * system's reason for that call alone. If close() fails, or the writer is destroyed while the
 * handle is still set, the partial archive file is deleted.
 */
#include "platform/ZipWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {
constexpr uLong kMadeByUnix = (3u << 8) | 20u;
// General-purpose bit 11 tells readers the entry names are UTF-8.
constexpr uLong kUtf8NamesFlag = 1u << 11;
// addFile copies 1 MiB at a time, so a large file need not fit in memory.
constexpr qint64 kWriteChunk = 1 << 20;

zip_fileinfo entryInfo(quint32 unixMode)
{
    zip_fileinfo info{};
    // Entries are stamped with the current local time; tm_mon counts from zero, hence the minus
    // one.
    const QDateTime now = QDateTime::currentDateTime();
    info.tmz_date.tm_sec = uInt(now.time().second());
    info.tmz_date.tm_min = uInt(now.time().minute());
    info.tmz_date.tm_hour = uInt(now.time().hour());
    info.tmz_date.tm_mday = uInt(now.date().day());
    info.tmz_date.tm_mon = uInt(now.date().month() - 1);
    info.tmz_date.tm_year = uInt(now.date().year());
    // The Unix mode sits in the top 16 bits of the external attributes, so S_IFREG | 0644 becomes
    // 0100644 << 16.
    info.external_fa = uLong(unixMode) << 16;
    return info;
}
} // namespace

ZipWriter::ZipWriter(const QString &path) : m_path(path)
{
}

ZipWriter::~ZipWriter()
{
    // The handle is still set only when close() never ran, so an archive left unfinished after an
    // error is closed and deleted.
    if (m_zip) {
        zipClose(static_cast<zipFile>(m_zip), nullptr);
        QFile::remove(m_path);
    }
}

bool ZipWriter::fail(const QString &message)
{
    // The archiver's writes fail with the system's reason in errno (a full
    // disk, a file-size limit); stdio's own probe of the file leaves ENOTTY.
    const int error = errno;
    m_systemReason = error == 0 || error == ENOTTY ? QString() : QString::fromLocal8Bit(std::strerror(error));
    m_error = m_systemReason.isEmpty() ? message : message + QStringLiteral(": ") + m_systemReason;
    return false;
}

bool ZipWriter::isCompressedFormat(const QString &fileName)
{
    static const QStringList suffixes = {QStringLiteral("png"), QStringLiteral("jpg"),
                                         QStringLiteral("jpeg"), QStringLiteral("gif"),
                                         QStringLiteral("m4a"), QStringLiteral("mp3"),
                                         QStringLiteral("mp4"), QStringLiteral("mov"),
                                         QStringLiteral("zip"), QStringLiteral("fablewick")};
    // Only the last suffix counts, compared in lower case: "Photo.PNG" matches "png", while
    // "a.tar.gz" matches nothing.
    return suffixes.contains(QFileInfo(fileName).suffix().toLower());
}

bool ZipWriter::open()
{
    errno = 0;
    m_zip = zipOpen64(QFile::encodeName(m_path).constData(), APPEND_STATUS_CREATE);
    return m_zip ? true : fail(QStringLiteral("cannot create %1").arg(m_path));
}

bool ZipWriter::beginEntry(const QString &entryName, Compression compression, quint32 unixMode, bool zip64)
{
    if (!m_zip)
        return fail(QStringLiteral("archive is not open"));
    const zip_fileinfo info = entryInfo(unixMode);
    const bool deflate = compression == Compression::Deflate;
    errno = 0;
    // Method 0 stores the bytes as they are. Z_DEFLATED with -MAX_WBITS writes raw deflate data
    // without zlib's header, the form zip entries hold. The last argument switches the Zip64 extra
    // field on or off.
    const int result = zipOpenNewFileInZip4_64(
        static_cast<zipFile>(m_zip), entryName.toUtf8().constData(), &info, nullptr, 0, nullptr, 0,
        nullptr, deflate ? Z_DEFLATED : 0, deflate ? Z_DEFAULT_COMPRESSION : 0, 0, -MAX_WBITS,
        DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, kMadeByUnix, kUtf8NamesFlag, zip64 ? 1 : 0);
    return result == ZIP_OK ? true : fail(QStringLiteral("cannot add %1").arg(entryName));
}

bool ZipWriter::endEntry()
{
    errno = 0;
    return zipCloseFileInZip(static_cast<zipFile>(m_zip)) == ZIP_OK
        ? true : fail(QStringLiteral("cannot finish an entry"));
}

bool ZipWriter::addData(const QString &entryName, const QByteArray &data, Compression compression)
{
    return writeEntry(entryName, data, compression, true);
}

bool ZipWriter::addBareData(const QString &entryName, const QByteArray &data, Compression compression)
{
    return writeEntry(entryName, data, compression, false);
}

bool ZipWriter::writeEntry(const QString &entryName, const QByteArray &data, Compression compression, bool zip64)
{
    if (!beginEntry(entryName, compression, S_IFREG | 0644, zip64))
        return false;
    errno = 0;
    // The whole buffer goes in one write and its size is cast to unsigned, so the data must be
    // under 4 GB.
    const bool written = zipWriteInFileInZip(static_cast<zipFile>(m_zip), data.constData(),
                                             unsigned(data.size())) == ZIP_OK;
    // endEntry runs even after a failed write so the entry is closed before anything else is
    // added, and its own failure message takes precedence over the write's.
    return endEntry() && (written || fail(QStringLiteral("cannot write %1").arg(entryName)));
}

bool ZipWriter::addFile(const QString &entryName, const QString &filePath, Compression compression)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(filePath, file.errorString()));
    if (!beginEntry(entryName, compression, S_IFREG | 0644))
        return false;
    bool written = true;
    while (written && !file.atEnd()) {
        const QByteArray chunk = file.read(kWriteChunk);
        errno = 0;
        written = zipWriteInFileInZip(static_cast<zipFile>(m_zip), chunk.constData(),
                                      unsigned(chunk.size())) == ZIP_OK;
    }
    return endEntry() && (written || fail(QStringLiteral("cannot write %1").arg(entryName)));
}

bool ZipWriter::addFolderEntry(const QString &entryName)
{
    // Folder entries are named with a trailing slash: "assets" becomes "assets/".
    const QString name = entryName.endsWith(QLatin1Char('/')) ? entryName : entryName + QLatin1Char('/');
    return beginEntry(name, Compression::Store, S_IFDIR | 0755) && endEntry();
}

bool ZipWriter::addFolderTree(const QString &folder, const QString &topName)
{
    if (!QFileInfo(folder).isDir()) {
        errno = 0;
        // errno is cleared so this message carries no leftover system reason.
        return fail(QStringLiteral("no folder %1").arg(folder));
    }
    if (!addFolderEntry(topName))
        return false;
    // Hidden entries are included and sorted by name, so the archive's order does not depend on
    // how the file system lists them.
    const auto entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                    QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = topName + QLatin1Char('/') + entry.fileName();
        // Tested before isDir, which is also true for a link to a folder and would otherwise
        // recurse into it.
        if (entry.isSymLink())
            continue;
        // Each file picks its own compression by name: "cover.jpg" is stored, "notes.txt"
        // deflated.
        const bool ok = entry.isDir()
            ? addFolderTree(entry.filePath(), name)
            : addFile(name, entry.filePath(),
                      isCompressedFormat(name) ? Compression::Store : Compression::Deflate);
        if (!ok)
            return false;
    }
    return true;
}

bool ZipWriter::close()
{
    if (!m_zip)
        return fail(QStringLiteral("archive is not open"));
    errno = 0;
    const bool ok = zipClose(static_cast<zipFile>(m_zip), nullptr) == ZIP_OK;
    // Cleared whatever the result, so the destructor neither closes the handle again nor deletes a
    // finished archive.
    m_zip = nullptr;
    if (!ok) {
        fail(QStringLiteral("cannot finish %1").arg(m_path));
        QFile::remove(m_path);
        return false;
    }
    return true;
}
