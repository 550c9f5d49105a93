/*
 * Walks a zip archive through the unzip library's handle, kept as an untyped pointer and closed by
 * the destructor. open() must succeed before first() and next(), each of which moves the library's
 * cursor and copies that entry's name, sizes, encryption flag and Unix file type into m_current.
 * extractCurrent() streams the entry under the cursor to a file. Every failure goes through
 * fail(), which records the message and returns false so callers can return it or chain it with
 * ||.
 */
#include "platform/ZipReader.h"

#include <QByteArray>
#include <QFile>

#include <unzip.h>

#include <sys/stat.h>

namespace {
constexpr uLong kHostUnix = 3;
// Extraction reads 256 KiB at a time.
constexpr int kChunk = 1 << 18;
} // namespace

bool ZipReader::Entry::isFolder() const
{
    // A name ending in "/" marks a folder even when the archive carries no Unix type.
    return name.endsWith(QLatin1Char('/')) || unixType == S_IFDIR;
}

ZipReader::ZipReader(const QString &path) : m_path(path)
{
}

ZipReader::~ZipReader()
{
    if (m_unzip)
        unzClose(static_cast<unzFile>(m_unzip));
}

bool ZipReader::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool ZipReader::open()
{
    m_unzip = unzOpen64(QFile::encodeName(m_path).constData());
    if (!m_unzip)
        return fail(QStringLiteral("not a zip archive"));
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(static_cast<unzFile>(m_unzip), &info) != UNZ_OK)
        return fail(QStringLiteral("damaged zip archive"));
    m_entryCount = info.number_entry;
    return true;
}

bool ZipReader::readCurrent()
{
    unz_file_info64 info{};
    // Names longer than this 4096-byte buffer are cut to it, and the truncate below drops the
    // unused zero bytes.
    QByteArray name(4096, '\0');
    if (unzGetCurrentFileInfo64(static_cast<unzFile>(m_unzip), &info, name.data(), uLong(name.size()),
                                nullptr, 0, nullptr, 0) != UNZ_OK)
        return fail(QStringLiteral("damaged zip entry"));
    name.truncate(qsizetype(qMin<uLong>(info.size_filename, uLong(name.size()))));
    m_current = Entry();
    m_current.name = QString::fromUtf8(name);
    m_current.compressedSize = info.compressed_size;
    m_current.uncompressedSize = info.uncompressed_size;
    // Bit 0 of the general-purpose flags marks an encrypted entry.
    m_current.encrypted = (info.flag & 1u) != 0;
    // The high byte of the made-by version names the host. Only Unix hosts keep a mode in the top
    // 16 bits of the external attributes, masked here to its type bits, so mode 0100644 gives
    // S_IFREG.
    if ((info.version >> 8) == kHostUnix)
        m_current.unixType = quint32((info.external_fa >> 16) & S_IFMT);
    return true;
}

bool ZipReader::first()
{
    return m_unzip && unzGoToFirstFile(static_cast<unzFile>(m_unzip)) == UNZ_OK && readCurrent();
}

bool ZipReader::next()
{
    return m_unzip && unzGoToNextFile(static_cast<unzFile>(m_unzip)) == UNZ_OK && readCurrent();
}

bool ZipReader::extractCurrent(const QString &filePath, quint64 maxBytes)
{
    auto *zip = static_cast<unzFile>(m_unzip);
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return fail(QStringLiteral("cannot read entry %1").arg(m_current.name));
    QFile out(filePath);
    // fail() returns false, so a file that cannot be opened leaves ok false and the read loop
    // never runs.
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate) || fail(out.errorString());
    QByteArray buffer(kChunk, Qt::Uninitialized);
    quint64 total = 0;
    while (ok) {
        const int read = unzReadCurrentFile(zip, buffer.data(), unsigned(buffer.size()));
        if (read == 0)
            break;
        if (read < 0) {
            ok = fail(QStringLiteral("damaged entry %1").arg(m_current.name));
            break;
        }
        total += quint64(read);
        // Checked before the chunk is written, so the file never holds more than maxBytes even
        // when the entry's recorded sizes are wrong.
        if (total > maxBytes) {
            ok = fail(QStringLiteral("entry %1 is larger than it claims").arg(m_current.name));
            break;
        }
        ok = out.write(buffer.constData(), read) == read || fail(out.errorString());
    }
    // Closing checks the CRC once the whole entry was read.
    const bool crcOk = unzCloseCurrentFile(zip) == UNZ_OK;
    if (ok && !crcOk)
        ok = fail(QStringLiteral("damaged entry %1").arg(m_current.name));
    // Buffered bytes meet a full disk only here.
    if (ok && !out.flush())
        ok = fail(QStringLiteral("cannot write %1: %2").arg(filePath, out.errorString()));
    out.close();
    if (!ok)
        out.remove();
    return ok;
}
