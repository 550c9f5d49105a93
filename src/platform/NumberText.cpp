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

} // namespace NumberText
