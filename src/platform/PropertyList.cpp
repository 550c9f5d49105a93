/*
 * Reads and writes property lists. parse sends data starting with the "bplist00" magic to the
 * binary reader and everything else to the XML parser, which can read point arrays as PointList.
 * File reads go through readFileKeepingBytes, which refuses files over kMaxFileSize before reading
 * them and hands the bytes back to callers that want them. Writing produces XML through
 * XmlPlistWriter and replaces the file through AtomicFile.
 */
#include "platform/PropertyList.h"

#include "platform/AtomicFile.h"
#include "platform/BinaryPlistReader.h"
#include "platform/Logging.h"
#include "platform/XmlPlistParser.h"
#include "platform/XmlPlistWriter.h"

#include <QFile>

// A binary list written again as XML stays readable.
static_assert(BinaryPlistReader::kMaxOutputLimit <= quint64(PropertyList::kMaxFileSize));

namespace PropertyList {

std::optional<QVariant> parse(const QByteArray &bytes, Points points)
{
    if (bytes.startsWith("bplist00"))
        return BinaryPlistReader(bytes).read();
    XmlPlistParser parser(bytes);
    // The point option reaches only the XML parser; the binary reader is not given it.
    parser.setReadsPointLists(points == Points::AsPointLists);
    return parser.parse();
}

namespace {
std::optional<QVariant> readFileKeepingBytes(const QString &path, Points points, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The size comes from the file's metadata before readAll, so an oversized file is never loaded
    // into memory.
    if (file.size() > kMaxFileSize) {
        qCWarning(lcPlatform) << "property list too large, ignored:" << path;
        return std::nullopt;
    }
    bytes = file.readAll();
    // bytes is filled even when parsing then fails.
    return parse(bytes, points);
}
} // namespace

std::optional<QVariant> readFile(const QString &path, Points points)
{
    QByteArray bytes;
    return readFileKeepingBytes(path, points, bytes);
}

std::optional<QVariantMap> readDictionaryFile(const QString &path, Points points)
{
    QByteArray bytes;
    return readDictionaryFile(path, points, bytes);
}

std::optional<QVariantMap> readDictionaryFile(const QString &path, Points points, QByteArray &bytes)
{
    const auto value = readFileKeepingBytes(path, points, bytes);
    // A well-formed file whose top level is an array or a scalar also gives nothing.
    if (!value || value->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return value->toMap();
}

QByteArray toXml(const QVariant &value)
{
    XmlPlistWriter writer;
    writer.writeValue(value, 0);
    return writer.finish();
}

bool writeBytesAtomically(const QString &path, const QByteArray &bytes, QString *errorString)
{
    return AtomicFile::write(path, bytes, errorString);
}

bool writeFile(const QString &path, const QVariant &value, QString *errorString)
{
    return writeBytesAtomically(path, toXml(value), errorString);
}

} // namespace PropertyList
