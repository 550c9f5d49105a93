/*
 * Decodes a binary property list into QVariants. read() validates the trailer, then readObject
 * descends from the top object, sending strings and data to a per-index cache, containers to
 * readArray or readDictionary and the rest to readScalar. A single instance holds the running
 * state for one read: the visit count, the open or done state of each container, the repeat budget
 * and the estimated XML size that spend() adds up. Any failure returns nullopt, and every caller
 * passes it straight up, so one bad object rejects the whole file.
 */
#include "platform/BinaryPlistReader.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
// The header is the eight bytes "bplist00". The trailer is the file's last 32 bytes: byte 6 holds
// the offset size, byte 7 the reference size, and three big-endian 8-byte fields at 8, 16 and 24
// hold the object count, the top object and the offset table's position.
constexpr quint64 kHeaderSize = 8;
constexpr quint64 kTrailerSize = 32;
// Room for a few shared containers read again.
constexpr quint64 kVisitsPerByte = 4;
// Dates beyond some thousand years either way are not dates.
constexpr double kMaxDateSeconds = 1e11;
// An element's tags and line end as XML, besides its indentation and content
// ("<integer>" and "</integer>\n" the longest).
constexpr quint64 kElementBytes = 20;
// The longest text of a real or a date.
constexpr quint64 kLongestScalarText = 24;

// 0 and 9 give 1, 10 gives 2, 12345 gives 5.
quint64 digitsOf(quint64 magnitude)
{
    quint64 digits = 1;
    for (; magnitude >= 10; magnitude /= 10)
        ++digits;
    return digits;
}

// The length of a scalar's text as XML.
quint64 textSizeOf(const QVariant &scalar)
{
    switch (scalar.typeId()) {
    case QMetaType::LongLong: {
        const qlonglong number = scalar.toLongLong();
        // Negating in unsigned arithmetic also handles the lowest qint64, whose negation would
        // overflow in signed arithmetic; -42 gives 1 + 2 = 3.
        return number < 0 ? 1 + digitsOf(0 - quint64(number)) : digitsOf(quint64(number));
    }
    case QMetaType::ULongLong:
        return digitsOf(scalar.toULongLong());
    case QMetaType::Bool:
        // true and false are written as empty elements, so all their bytes are in kElementBytes.
        return 0;
    default:
        // Reals, dates and the empty value a UID becomes take the fixed maximum.
        return kLongestScalarText;
    }
}

// The size of a text as escaped UTF-8.
quint64 xmlSizeOf(QStringView text)
{
    quint64 size = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // "&amp;" is five bytes and "&lt;" or "&gt;" four; each half of a surrogate pair counts
        // two, so a pair makes the four bytes of its UTF-8.
        if (unit == u'&')
            size += 5;
        else if (unit == u'<' || unit == u'>')
            size += 4;
        else if (unit < 0x80)
            size += 1;
        else if (unit < 0x800 || c.isSurrogate())
            size += 2;
        else
            size += 3;
    }
    return size;
}

// The high four bits of each object's first byte.
enum Marker : int {
    kSimple = 0x0,
    kInteger = 0x1,
    kReal = 0x2,
    kDate = 0x3,
    kData = 0x4,
    kAsciiString = 0x5,
    kUtf16String = 0x6,
    kUid = 0x8,
    kArray = 0xA,
    kSet = 0xC,
    kDictionary = 0xD,
};
} // namespace

BinaryPlistReader::BinaryPlistReader(const QByteArray &bytes)
    : m_bytes(bytes), m_outputLimit(outputLimitFor(quint64(bytes.size())))
{
}

quint64 BinaryPlistReader::outputLimitFor(quint64 sourceBytes)
{
    // Capping before the multiply keeps it from overflowing: a 100 KB file gives 1.6 MB and is
    // raised to 4 MiB, and a 10 MiB file gives 160 MiB and is lowered to 64 MiB.
    const quint64 proportional = std::min(sourceBytes, kMaxOutputLimit) * kOutputPerSourceByte;
    return std::clamp(proportional, kMinOutputLimit, kMaxOutputLimit);
}

bool BinaryPlistReader::spend(quint64 contentBytes, int depth)
{
    // The total keeps growing after it passes the limit, which lets exceededOutputLimit tell this
    // refusal apart from a fault in the file.
    m_outputSize += kElementBytes + quint64(depth) + contentBytes;
    return m_outputSize <= m_outputLimit;
}

std::optional<quint64> BinaryPlistReader::uintAt(quint64 position, int size) const
{
    // The check subtracts instead of adding, so position + size cannot wrap; the bytes are read
    // big-endian.
    if (position > quint64(m_bytes.size()) || quint64(size) > quint64(m_bytes.size()) - position)
        return std::nullopt;
    quint64 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(m_bytes.at(qsizetype(position) + i));
    return value;
}

// The trailer must describe an offset table that lies inside the file after
// the header, with no more objects than the file has room for.
bool BinaryPlistReader::readTrailer()
{
    const quint64 size = quint64(m_bytes.size());
    // The smallest possible file is the header, the trailer and one byte of object data.
    if (size < kHeaderSize + kTrailerSize + 1 || !m_bytes.startsWith("bplist00"))
        return false;
    const quint64 trailer = size - kTrailerSize;
    m_offsetSize = quint8(m_bytes.at(qsizetype(trailer) + 6));
    m_referenceSize = quint8(m_bytes.at(qsizetype(trailer) + 7));
    m_objectCount = *uintAt(trailer + 8, 8);
    m_topObject = *uintAt(trailer + 16, 8);
    m_tableOffset = *uintAt(trailer + 24, 8);
    // Sizes from 1 to 8 fit the 64-bit value that uintAt returns.
    if (m_offsetSize < 1 || m_offsetSize > 8 || m_referenceSize < 1 || m_referenceSize > 8)
        return false;
    // The table must start after at least one object byte and end before the trailer.
    if (m_tableOffset < kHeaderSize + 1 || m_tableOffset > trailer)
        return false;
    // Each object needs a table entry and at least one byte of its own; with 2-byte offsets, 3
    // objects need 6 bytes of table and 3 bytes before it.
    if (m_objectCount == 0 || m_objectCount > (trailer - m_tableOffset) / quint64(m_offsetSize)
        || m_objectCount > m_tableOffset - kHeaderSize || m_topObject >= m_objectCount)
        return false;
    // Every container state starts at 0 (unseen), and only once the count is known to be small.
    m_containerState.fill(0, qsizetype(m_objectCount));
    return true;
}

std::optional<quint64> BinaryPlistReader::objectOffset(quint64 index) const
{
    if (index >= m_objectCount)
        return std::nullopt;
    const auto offset = uintAt(m_tableOffset + index * quint64(m_offsetSize), m_offsetSize);
    // The offset must point between the header and the table, so the marker byte that readObject
    // reads there is in range.
    if (!offset || *offset < kHeaderSize || *offset >= m_tableOffset)
        return std::nullopt;
    return offset;
}

// A length in the marker's low four bits, or 0xF and an integer object after it.
std::optional<BinaryPlistReader::Length> BinaryPlistReader::lengthOf(quint64 offset, int info) const
{
    // Marker 0x53 is an ASCII string of 3 characters starting at offset + 1; 0x5F followed by 0x10
    // 0x20 is one of 32 characters starting at offset + 3.
    if (info != 0xF)
        return Length{quint64(info), offset + 1};
    const auto marker = uintAt(offset + 1, 1);
    // Only integer markers of 1, 2, 4 or 8 bytes may carry a count.
    if (!marker || (*marker >> 4) != kInteger || (*marker & 0xF) > 3)
        return std::nullopt;
    const int size = 1 << (*marker & 0xF);
    const auto count = uintAt(offset + 2, size);
    if (!count)
        return std::nullopt;
    return Length{*count, offset + 2 + quint64(size)};
}

std::optional<QVariant> BinaryPlistReader::read()
{
    if (!readTrailer())
        return std::nullopt;
    return readObject(m_topObject, 0);
}

// Every object read counts: an honest file reads about as many objects as it
// has references, and each reference takes at least a byte of it.
std::optional<QVariant> BinaryPlistReader::readObject(quint64 index, int depth)
{
    // The visit is counted before the object is looked up, so bad references also use up the
    // budget.
    if (depth > kMaxDepth || ++m_visits > kVisitsPerByte * quint64(m_bytes.size()))
        return std::nullopt;
    const auto offset = objectOffset(index);
    if (!offset)
        return std::nullopt;
    const int marker = quint8(m_bytes.at(qsizetype(*offset)));
    const int type = marker >> 4;
    const int info = marker & 0xF;
    if (type == kData || type == kAsciiString || type == kUtf16String)
        return readSharedString(index, *offset, type, info, depth);
    if (type != kArray && type != kSet && type != kDictionary) {
        auto scalar = readScalar(*offset, type, info);
        return scalar && spend(textSizeOf(*scalar), depth) ? scalar : std::nullopt;
    }
    // The opening and the closing tag.
    if (!enterContainer(index) || !spend(kElementBytes + quint64(depth), depth))
        return std::nullopt;
    auto value = type == kDictionary ? readDictionary(*offset, info, depth) : readArray(*offset, info, depth);
    // The container is marked done even when its read failed; the nullopt still goes up the call
    // chain.
    m_containerState[qsizetype(index)] = 2;
    return value;
}

// A container open further up would contain itself; one read before is read
// again only within the budget.
bool BinaryPlistReader::enterContainer(quint64 index)
{
    quint8 &state = m_containerState[qsizetype(index)];
    // State 1 means this container is on the current path of calls, so an array whose element
    // refers to itself is refused.
    if (state == 1)
        return false;
    // One budget of 64 covers every repeated container in the whole read.
    if (state == 2 && ++m_repeatedContainers > kRepeatedContainerBudget)
        return false;
    state = 1;
    return true;
}

std::optional<QVariant> BinaryPlistReader::readScalar(quint64 offset, int type, int info)
{
    switch (type) {
    case kSimple:
        // 0x08 is false and 0x09 is true; null, fill and everything else are refused.
        if (info == 0x8 || info == 0x9)
            return QVariant(info == 0x9);
        return std::nullopt;
    case kInteger:
        return readInteger(offset, info);
    case kReal:
        return readReal(offset, info);
    case kDate:
        return readDate(offset, info);
    case kUid:
        // The UID's info + 1 bytes only have to be present; its value becomes an empty QVariant.
        return uintAt(offset + 1, info + 1) ? std::optional<QVariant>(QVariant()) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// One, two and four bytes are unsigned, eight signed; of sixteen (unsigned
// values past the signed range) the low eight count.
std::optional<QVariant> BinaryPlistReader::readInteger(quint64 offset, int info) const
{
    // Info 0 to 4 means 1, 2, 4, 8 or 16 bytes.
    if (info > 4)
        return std::nullopt;
    const int size = 1 << info;
    const auto value = uintAt(offset + 1 + (size == 16 ? 8 : 0), size == 16 ? 8 : size);
    if (!value)
        return std::nullopt;
    // The sixteen-byte value 0xFFFFFFFFFFFFFFFF becomes the unsigned 18446744073709551615; the
    // same eight bytes in an 8-byte integer give -1.
    if (size == 16 && *value > quint64(std::numeric_limits<qint64>::max()))
        return QVariant(qulonglong(*value));
    return QVariant(qlonglong(*value));
}

std::optional<QVariant> BinaryPlistReader::readReal(quint64 offset, int info) const
{
    if (info != 2 && info != 3)
        return std::nullopt;
    const auto bits = uintAt(offset + 1, 1 << info);
    if (!bits)
        return std::nullopt;
    // uintAt has already put the big-endian bytes into host order, so copying the bits gives the
    // float, which is then widened to double.
    if (info == 2) {
        float value = 0;
        const auto word = quint32(*bits);
        std::memcpy(&value, &word, sizeof value);
        return QVariant(double(value));
    }
    double value = 0;
    std::memcpy(&value, &*bits, sizeof value);
    return QVariant(value);
}

std::optional<QVariant> BinaryPlistReader::readDate(quint64 offset, int info) const
{
    // A date is always an 8-byte real (info 3): seconds since 2001-01-01 UTC.
    const auto real = info == 3 ? readReal(offset, info) : std::nullopt;
    if (!real || !std::isfinite(real->toDouble()) || std::abs(real->toDouble()) > kMaxDateSeconds)
        return std::nullopt;
    const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    // Fractions of a second are rounded to the nearest millisecond.
    return QVariant(epoch.addMSecs(qint64(std::llround(real->toDouble() * 1000))));
}

std::optional<QVariant> BinaryPlistReader::readString(quint64 offset, int type, int info) const
{
    const auto length = lengthOf(offset, info);
    const quint64 unit = type == kUtf16String ? 2 : 1;
    // The content must end before the offset table; comparing count with a quotient avoids
    // overflow in count * unit.
    if (!length || length->start > m_tableOffset || length->count > (m_tableOffset - length->start) / unit)
        return std::nullopt;
    const char *begin = m_bytes.constData() + length->start;
    const auto count = qsizetype(length->count);
    if (type == kData)
        return QVariant(QByteArray(begin, count));
    if (type == kAsciiString) {
        if (std::memchr(begin, 0, size_t(count)))
            return std::nullopt;
        return QVariant(QString::fromLatin1(begin, count));
    }
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i) {
        // Each unit is two big-endian bytes; surrogates are copied as they stand, so pairs stay
        // intact.
        const auto code = char16_t((quint8(begin[2 * i]) << 8) | quint8(begin[2 * i + 1]));
        if (code == 0)
            return std::nullopt;
        text[i] = QChar(code);
    }
    return QVariant(text);
}

std::optional<QVariant> BinaryPlistReader::readSharedString(quint64 index, quint64 offset, int type, int info,
                                                            int depth)
{
    // The cache is keyed by object index, so every reference to one object shares a single decoded
    // value.
    auto known = m_strings.constFind(index);
    if (known == m_strings.constEnd()) {
        const auto value = readString(offset, type, info);
        if (!value)
            return std::nullopt;
        // Data is counted at its base64 length, four characters for each three bytes rounded up:
        // 10 bytes give 16.
        const quint64 size = type == kData ? (quint64(value->toByteArray().size()) + 2) / 3 * 4
                                           : xmlSizeOf(value->toString());
        known = m_strings.insert(index, {*value, size});
    }
    // The size is charged on every reference, including cache hits, because each one is written
    // out in full.
    if (!spend(known->xmlBytes, depth))
        return std::nullopt;
    return known->value;
}

std::optional<quint64> BinaryPlistReader::referenceAt(quint64 position) const
{
    // Reference bytes must lie before the offset table, just like object content.
    if (position >= m_tableOffset)
        return std::nullopt;
    return uintAt(position, m_referenceSize);
}

std::optional<QVariant> BinaryPlistReader::readArray(quint64 offset, int info, int depth)
{
    const auto length = lengthOf(offset, info);
    // The count is bounded by the references that fit before the table, which also bounds the
    // reserve; qMin stops the subtraction from wrapping when start is past the table.
    if (!length || length->count > (m_tableOffset - qMin(length->start, m_tableOffset)) / quint64(m_referenceSize))
        return std::nullopt;
    QVariantList list;
    list.reserve(qsizetype(length->count));
    for (quint64 i = 0; i < length->count; ++i) {
        const auto reference = referenceAt(length->start + i * quint64(m_referenceSize));
        const auto element = reference ? readObject(*reference, depth + 1) : std::nullopt;
        if (!element)
            return std::nullopt;
        list.append(*element);
    }
    return QVariant(list);
}

std::optional<QVariant> BinaryPlistReader::readDictionary(quint64 offset, int info, int depth)
{
    const auto length = lengthOf(offset, info);
    // A dictionary holds count key references followed by count value references, hence the
    // division by two.
    if (!length || length->count > (m_tableOffset - qMin(length->start, m_tableOffset)) / quint64(m_referenceSize) / 2)
        return std::nullopt;
    const quint64 valuesStart = length->start + length->count * quint64(m_referenceSize);
    QVariantMap map;
    for (quint64 i = 0; i < length->count; ++i) {
        const auto keyReference = referenceAt(length->start + i * quint64(m_referenceSize));
        const auto valueReference = referenceAt(valuesStart + i * quint64(m_referenceSize));
        const auto key = keyReference ? readObject(*keyReference, depth + 1) : std::nullopt;
        // Keys must be strings; a data key, which is a QByteArray, is refused.
        if (!key || key->typeId() != QMetaType::QString || !valueReference)
            return std::nullopt;
        const auto value = readObject(*valueReference, depth + 1);
        if (!value)
            return std::nullopt;
        // When a key repeats, the later value replaces the earlier one.
        map.insert(key->toString(), *value);
    }
    return QVariant(map);
}
