#include "platform/PropertyList.h"

#include "platform/Logging.h"
#include "platform/XmlPlistParser.h"
#include "platform/XmlPlistWriter.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

namespace {
// A store file is a few megabytes at most; anything far larger is not ours.
constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;
constexpr int kMaxBinaryDepth = 256;

QVariant fromNode(plist_t node, int depth);

QVariant arrayFromNode(plist_t node, int depth)
{
    QVariantList list;
    const uint32_t count = plist_array_get_size(node);
    list.reserve(qsizetype(count));
    for (uint32_t i = 0; i < count; ++i)
        list.append(fromNode(plist_array_get_item(node, i), depth + 1));
    return list;
}

QVariant dictFromNode(plist_t node, int depth)
{
    QVariantMap map;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(node, &it);
    for (;;) {
        char *key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, it, &key, &value);
        if (!key)
            break;
        map.insert(QString::fromUtf8(key), fromNode(value, depth + 1));
        std::free(key);
    }
    std::free(it);
    return map;
}

QVariant fromNode(plist_t node, int depth)
{
    if (!node || depth > kMaxBinaryDepth)
        return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return QVariant(value != 0);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return QVariant(qlonglong(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return QVariant(value);
    }
    case PLIST_STRING: {
        char *value = nullptr;
        plist_get_string_val(node, &value);
        const QString text = QString::fromUtf8(value);
        std::free(value);
        return text;
    }
    case PLIST_DATA: {
        char *value = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &value, &length);
        const QByteArray bytes(value, qsizetype(length));
        std::free(value);
        return bytes;
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t micros = 0;
        plist_get_date_val(node, &seconds, &micros);
        const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        return epoch.addMSecs(qint64(seconds) * 1000 + micros / 1000);
    }
    case PLIST_ARRAY:
        return arrayFromNode(node, depth);
    case PLIST_DICT:
        return dictFromNode(node, depth);
    default:
        return {};
    }
}

std::optional<QVariant> parseBinary(const QByteArray &bytes)
{
    plist_t root = nullptr;
    plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &root);
    if (!root)
        return std::nullopt;
    std::unique_ptr<void, decltype(&plist_free)> owner(root, &plist_free);
    return fromNode(root, 0);
}
} // namespace

namespace PropertyList {

std::optional<QVariant> parse(const QByteArray &bytes, Points points)
{
    if (bytes.startsWith("bplist00"))
        return parseBinary(bytes);
    XmlPlistParser parser(bytes);
    parser.setReadsPointLists(points == Points::AsPointLists);
    return parser.parse();
}

namespace {
std::optional<QVariant> readFileKeepingBytes(const QString &path, Points points, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > kMaxFileSize) {
        qCWarning(lcPlatform) << "property list too large, ignored:" << path;
        return std::nullopt;
    }
    bytes = file.readAll();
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
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.commit();
    if (!ok && errorString)
        *errorString = file.errorString();
    return ok;
}

bool writeFile(const QString &path, const QVariant &value, QString *errorString)
{
    return writeBytesAtomically(path, toXml(value), errorString);
}

} // namespace PropertyList
