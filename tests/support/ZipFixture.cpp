/*
 * Writes zip archives through minizip. The constructor creates the file, each add call writes one
 * whole entry, and close finishes the archive. The destructor runs close again, which does nothing
 * because the handle is then null.
 */
#include "support/ZipFixture.h"

#include <QFile>

#include <zip.h>
#include <zlib.h>

namespace {
zip_fileinfo infoFor(unsigned unixMode)
{
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2024;
    info.tmz_date.tm_mday = 1;
    // Zip keeps a Unix mode in the high 16 bits of the external attributes, for example 0100644
    // for a regular file.
    info.external_fa = uLong(unixMode) << 16;
    return info;
}

// In the version-made-by field, the high byte 3 marks Unix, so readers honour those attributes.
constexpr uLong kMadeByUnix = (3u << 8) | 20u;
} // namespace

ZipFixture::ZipFixture(const QString &path)
    : m_zip(zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE))
{
}

ZipFixture::~ZipFixture()
{
    close();
}

void ZipFixture::add(const QString &name, const QByteArray &data, unsigned unixMode, bool deflate)
{
    const zip_fileinfo info = infoFor(unixMode);
    zipOpenNewFileInZip4_64(static_cast<zipFile>(m_zip), name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0,
                            nullptr, deflate ? Z_DEFLATED : 0, deflate ? 9 : 0, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                            Z_DEFAULT_STRATEGY, nullptr, 0, kMadeByUnix, 1u << 11, 1);
    zipWriteInFileInZip(static_cast<zipFile>(m_zip), data.constData(), unsigned(data.size()));
    zipCloseFileInZip(static_cast<zipFile>(m_zip));
}

void ZipFixture::addClaimingSize(const QString &name, const QByteArray &data, quint64 claimedSize)
{
    const zip_fileinfo info = infoFor(0100644);
    zipOpenNewFileInZip4_64(static_cast<zipFile>(m_zip), name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0,
                            nullptr, 0, 0, 1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, kMadeByUnix,
                            1u << 11, 1);
    zipWriteInFileInZip(static_cast<zipFile>(m_zip), data.constData(), unsigned(data.size()));
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    // The raw close writes claimedSize as the uncompressed size, next to the real CRC of the
    // stored bytes.
    zipCloseFileInZipRaw64(static_cast<zipFile>(m_zip), claimedSize, crc);
}

void ZipFixture::close()
{
    if (m_zip)
        zipClose(static_cast<zipFile>(m_zip), nullptr);
    m_zip = nullptr;
}
