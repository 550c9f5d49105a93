#pragma once

#include <QByteArray>

#include <optional>

// Numbers in the text forms of files: written in the shortest form that reads
// back to the same double, read tolerantly (leading spaces and '+',
// integers, decimals, exponents, "nan" and "inf").
namespace NumberText {

void append(QByteArray &out, double value);
QByteArray format(double value);

// Reads one number at begin, skipping leading white space; next is set past
// it. Nothing when no number stands there. A number too small for a double
// reads as 0, one too large as an infinity of its sign (which the fields of
// the store take as their default).
std::optional<double> read(const char *begin, const char *end, const char *&next);

} // namespace NumberText
