/*
 * Checks a book package before anything is written, then unpacks it. unpackTo opens the zip and
 * runs three stages in order, each failure stopping the rest. checkEntries walks every entry for
 * names, types, encryption and sizes, and records the total unpacked size. checkFreeSpace weighs
 * that total against the staging disk. extractEntries walks the entries again and writes them.
 * Every failure goes through fail, which stores the refusal and message later read through
 * refusal() and errorString().
 */
#include "store/PackageUnpacker.h"

#include "platform/Paths.h"
#include "store/BookPackage.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <sys/stat.h>

namespace {
// Deflate cannot do much better than about 1000:1; real book files stay far
// below this, archives built to explode do not.
constexpr quint64 kMaxRatio = 200;
// Entries below 1 MiB unpacked skip the ratio test. For example, 10 MiB from 20 KiB compressed is
// 512:1, over 200, and is refused.
constexpr quint64 kRatioCheckFrom = 1024 * 1024;
// The whole-archive ratio is tested only from 64 MiB unpacked upward.
constexpr quint64 kTotalRatioCheckFrom = 64ULL * 1024 * 1024;
// An import never leaves less than this share of the disk free.
constexpr double kKeptFreeShare = 0.05;
} // namespace

PackageUnpacker::PackageUnpacker(const QString &packagePath, const QString &bookId)
    : m_packagePath(packagePath), m_bookId(bookId)
{
}

bool PackageUnpacker::fail(ImportRefusal refusal, const QString &message)
{
    m_refusal = refusal;
    m_error = message;
    return false;
}

QString PackageUnpacker::relativePath(const QString &entryName) const
{
    QString name = entryName;
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    // With book id "abc", "abc/pages/p1.png" gives "pages/p1.png" and "abc/" gives empty. This
    // relies on checkEntry having required the first component to be the book id.
    return name == m_bookId ? QString() : name.mid(m_bookId.size() + 1);
}

bool PackageUnpacker::checkEntry(const ZipReader::Entry &entry, quint64 &totalBytes)
{
    const QString &name = entry.name;
    // Backslashes, a leading slash and NUL are refused before the name is split into components.
    if (name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')) || name.contains(QChar(u'\0')))
        return fail(ImportRefusal::NotABook, QStringLiteral("The package holds a file with an unsafe name (%1).").arg(name));
    QStringList parts = name.split(QLatin1Char('/'));
    // A folder entry's trailing slash leaves an empty last part, which is dropped so it is not
    // judged as a component.
    if (entry.isFolder() && parts.last().isEmpty())
        parts.removeLast();
    for (const QString &part : std::as_const(parts)) {
        if (!Paths::isSafeComponent(part))
            return fail(ImportRefusal::NotABook, QStringLiteral("The package holds a file with an unsafe name (%1).").arg(name));
    }
    // The first component must be the book id, so every entry lands inside the one book folder.
    if (parts.first() != m_bookId)
        return fail(ImportRefusal::NotABook, QStringLiteral("The package's name does not match the book inside it."));
    // An entry with no Unix type (0) is accepted. Any type other than regular file or folder is
    // refused.
    if (entry.unixType != 0 && entry.unixType != S_IFREG && entry.unixType != S_IFDIR)
        return fail(ImportRefusal::NotABook, QStringLiteral("The package holds a link or a device file (%1).").arg(name));
    if (entry.encrypted)
        return fail(ImportRefusal::NotABook, QStringLiteral("The package holds an encrypted file."));
    // Declared sizes are summed and tested after each entry, so the walk stops at the first entry
    // that passes 2 GiB.
    totalBytes += entry.uncompressedSize;
    if (totalBytes > BookPackage::kMaxUnpackedBytes)
        return fail(ImportRefusal::TooLarge, QStringLiteral("The package is too large to unpack."));
    // qMax keeps a zero compressed size from dividing by zero.
    if (entry.uncompressedSize >= kRatioCheckFrom
        && entry.uncompressedSize / qMax<quint64>(entry.compressedSize, 1) > kMaxRatio)
        return fail(ImportRefusal::TooLarge, QStringLiteral("The package holds a file that would unpack to an absurd size."));
    return true;
}

bool PackageUnpacker::checkEntries(ZipReader &reader)
{
    // The entry count is tested before any entry is walked.
    if (reader.entryCount() > BookPackage::kMaxEntries)
        return fail(ImportRefusal::TooLarge, QStringLiteral("The package holds too many files."));
    quint64 totalBytes = 0;
    bool hasBookFile = false;
    for (bool more = reader.first(); more; more = reader.next()) {
        if (!checkEntry(reader.current(), totalBytes))
            return false;
        // The book needs exactly "<book id>/data.plist", compared as stored in the archive.
        hasBookFile = hasBookFile || reader.current().name == m_bookId + QStringLiteral("/data.plist");
    }
    // A walk that ended on a reader error means damage, not the end of the entries.
    if (!reader.errorString().isEmpty())
        return fail(ImportRefusal::NotABook, QStringLiteral("The package is damaged."));
    if (!hasBookFile)
        return fail(ImportRefusal::NotABook, QStringLiteral("The package holds no book."));
    return checkTotalSize(totalBytes);
}

// Many entries each just within the ratio still add up to an explosion.
bool PackageUnpacker::checkTotalSize(quint64 totalBytes)
{
    m_unpackedBytes = totalBytes;
    // The package size is taken as at least 1 so that a missing or empty file cannot divide by
    // zero. For example, 300 MiB unpacked from a 1 MiB package is 300:1 and is refused.
    const auto packageBytes = quint64(qMax<qint64>(QFileInfo(m_packagePath).size(), 1));
    if (totalBytes >= kTotalRatioCheckFrom && totalBytes / packageBytes > kMaxRatio)
        return fail(ImportRefusal::TooLarge, QStringLiteral("The package would unpack to an absurd size."));
    return true;
}

bool PackageUnpacker::checkFreeSpace(const QString &stagingFolder)
{
    const QStorageInfo disk(stagingFolder);
    // Refuses when what would stay free after unpacking falls below 5% of the disk. For example, a
    // 100 GB disk with 6 GB free and 2 GB to unpack leaves 4 GB, which is under 5 GB. An invalid
    // QStorageInfo skips the check.
    const double keptFree = double(disk.bytesTotal()) * kKeptFreeShare;
    if (disk.isValid() && double(disk.bytesAvailable()) - double(m_unpackedBytes) < keptFree)
        return fail(ImportRefusal::NoRoom, QStringLiteral("There is not enough free space on this device for the book."));
    return true;
}

bool PackageUnpacker::extractEntries(ZipReader &reader, const QString &stagingFolder)
{
    const QDir staging(stagingFolder);
    for (bool more = reader.first(); more; more = reader.next()) {
        const ZipReader::Entry &entry = reader.current();
        const QString relative = relativePath(entry.name);
        // The top folder itself has an empty relative path and is skipped; its content goes
        // straight into the staging folder.
        if (relative.isEmpty())
            continue;
        const QString target = staging.filePath(relative);
        if (entry.isFolder()) {
            if (!staging.mkpath(relative))
                return fail(ImportRefusal::CannotWrite, QStringLiteral("The package cannot be unpacked here."));
            continue;
        }
        // Parent folders are made for each file, since an archive need not list its folders before
        // their files.
        if (!staging.mkpath(QFileInfo(relative).path()))
            return fail(ImportRefusal::CannotWrite, QStringLiteral("The package cannot be unpacked here."));
        // A write failure becomes CannotWrite, with the last part of the reader's message; any
        // other failure means a damaged package.
        if (!reader.extractCurrent(target, entry.uncompressedSize))
            return reader.failedToWrite() ? fail(ImportRefusal::CannotWrite, QStringLiteral("The package cannot be unpacked here (%1).")
                                                     .arg(reader.errorString().section(QStringLiteral(": "), -1)))
                                          : fail(ImportRefusal::NotABook, QStringLiteral("The package is damaged."));
    }
    return reader.errorString().isEmpty() || fail(ImportRefusal::NotABook, QStringLiteral("The package is damaged."));
}

bool PackageUnpacker::unpackTo(const QString &stagingFolder)
{
    ZipReader reader(m_packagePath);
    if (!reader.open())
        return fail(ImportRefusal::NotABook, QStringLiteral("The file is not a book package."));
    // Free space can only be judged after checkEntries has recorded the total size.
    return checkEntries(reader) && checkFreeSpace(stagingFolder) && extractEntries(reader, stagingFolder);
}
