#include "platform/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace NumberText {

void append(QByteArray &out, double value)
{
    if (value == 0)
        value = 0; // writes -0 as 0
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr - buffer.data());
}

QByteArray format(double value)
{
    QByteArray out;
    append(out, value);
    return out;
}

std::optional<double> read(const char *begin, const char *end, const char *&next)
{
    const char *p = begin;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
        ++p;
    if (p < end && *p == '+')
        ++p;
    double value = 0;
    const auto result = std::from_chars(p, end, value);
    if (result.ec == std::errc::invalid_argument)
        return std::nullopt;
    if (result.ec == std::errc::result_out_of_range)
        value = std::signbit(value) ? -HUGE_VAL : HUGE_VAL;
    next = result.ptr;
    return value;
}

std::optional<double> read(QStringView text, qsizetype &pos)
{
    // Numbers are ASCII; copy the candidate characters to a small buffer.
    std::array<char, 64> buffer{};
    qsizetype length = 0;
    qsizetype i = pos;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const qsizetype start = i;
    while (i < text.size() && length < qsizetype(buffer.size())) {
        const char16_t c = text[i].unicode();
        const bool numeric = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+'
            || c == u'e' || c == u'E' || c == u'n' || c == u'a' || c == u'i' || c == u'f'
            || c == u'N' || c == u'A' || c == u'I' || c == u'F' || c == u't' || c == u'y';
        if (!numeric)
            break;
        buffer[size_t(length++)] = char(c);
        ++i;
    }
    const char *next = nullptr;
    const auto value = read(buffer.data(), buffer.data() + length, next);
    if (!value)
        return std::nullopt;
    pos = start + (next - buffer.data());
    return value;
}

} // namespace NumberText
