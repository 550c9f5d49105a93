#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

// Numbers in the text forms of files: written in the shortest form that reads
// back to the same double, read tolerantly (leading spaces and '+',
// integers, decimals, exponents, "nan" and "inf").
namespace NumberText {

void append(QByteArray &out, double value);
QByteArray format(double value);

// Reads one number at text[pos], skipping leading white space; advances pos
// past it. Nothing when no number stands there.
std::optional<double> read(QStringView text, qsizetype &pos);
std::optional<double> read(const char *begin, const char *end, const char *&next);

} // namespace NumberText
