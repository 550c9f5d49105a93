#include "platform/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {
// Out of range, a number is either too small (it reads as 0) or too large;
// which one follows from the decimal exponent of its first significant
// digit: the digits before the point, less the leading zeros, plus the
// written exponent.
bool overflows(const char *p, const char *end)
{
    if (p < end && *p == '-')
        ++p;
    long long exponent = 0;
    bool significant = false;
    bool fraction = false;
    for (; p < end && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            fraction = true;
            continue;
        }
        const bool zero = *p == '0';
        if (!fraction && (significant || !zero)) {
            significant = true;
            ++exponent;
        } else if (fraction && !significant) {
            significant = !zero;
            exponent -= zero ? 1 : 0;
        }
    }
    long long written = 0;
    if (p < end) {
        const char *digits = p + 1 < end && (p[1] == '+' || p[1] == '-') ? p + 2 : p + 1;
        for (const char *d = digits; d < end && written < 100000; ++d)
            written = written * 10 + (*d - '0');
        if (digits > p + 1 && p[1] == '-')
            written = -written;
    }
    return exponent + written > 0;
}
} // namespace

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
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = *p == '-';
        if (overflows(p, result.ptr))
            value = negative ? -HUGE_VAL : HUGE_VAL;
        else
            value = negative ? -0.0 : 0.0;
    }
    next = result.ptr;
    return value;
}

} // namespace NumberText
