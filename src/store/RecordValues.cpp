/*
 * Turns values read from store files into ints and strings, treating anything of the wrong type as
 * absent. Every number type, bool included, goes through integer, which the map readers build on.
 */
#include "store/RecordValues.h"

#include "platform/Logging.h"
#include "platform/Paths.h"

#include <cmath>
#include <limits>

namespace RecordValues {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

std::optional<int> integer(const QVariant &value)
{
    if (!isNumber(value))
        return std::nullopt;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double number = value.toDouble();
        // NaN reads as 0, and other doubles are clamped, then truncated: 3.9 gives 3, -2.5 gives
        // -2, and 1e12 gives 2147483647.
        if (std::isnan(number))
            return 0;
        if (std::isinf(number))
            return std::nullopt; // a number too large to read: the field's default
        return int(std::trunc(std::clamp(number, low, high)));
    }
    // An unsigned value can only overflow upward, so only the top is clamped.
    if (value.typeId() == QMetaType::ULongLong)
        return int(std::min<qulonglong>(value.toULongLong(), qulonglong(high)));
    return int(std::clamp<qlonglong>(value.toLongLong(), qlonglong(low), qlonglong(high)));
}

int integerOr(const QVariantMap &map, const QString &key, int fallback)
{
    return integer(map.value(key)).value_or(fallback);
}

bool truthOf(const QVariantMap &map, const QString &key)
{
    // Absent or non-numeric values are false; 0.4 truncates to 0 and is false too.
    return integer(map.value(key)).value_or(0) != 0;
}

std::optional<QString> string(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    // Only a real string counts; a number under the key is not converted.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QString> text(const QVariantMap &map, const QString &key)
{
    const auto value = string(map, key);
    if (!value || value->size() <= kMaxTextLength)
        return value;
    // Cutting at 1000 would split a surrogate pair when the 1000th code unit opens one, so the cut
    // then keeps 999.
    const qsizetype length = value->at(kMaxTextLength - 1).isHighSurrogate() ? kMaxTextLength - 1 : kMaxTextLength;
    qCWarning(lcStore) << "cut a" << key << "of" << value->size() << "characters to" << length;
    return value->left(length);
}

std::optional<QString> identifier(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString || !Paths::isSafeComponent(value.toString()))
        return std::nullopt;
    return value.toString();
}

} // namespace RecordValues
