/*
 * Writes and reads the "{x, y}" and "[a, b, c, d, tx, ty]" text forms. Writing appends numbers
 * through NumberText into a byte array, which is ASCII and becomes a QString through Latin-1.
 * Reading goes through readNumberList, which demands the opening character, exactly Count
 * comma-separated finite numbers, the closing character and nothing but white space after it. The
 * QStringView overload first narrows the text to ASCII bytes.
 */
#include "platform/TextForms.h"

#include "platform/NumberText.h"

#include <QVarLengthArray>

#include <array>
#include <cmath>

namespace {
const char *skipSpace(const char *p, const char *end)
{
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
        ++p;
    return p;
}

// Reads "open n, n, ... close" with exactly Count finite numbers.
template<size_t Count>
bool readNumberList(const char *p, const char *end, char open, char close, std::array<double, Count> &numbers)
{
    // Each expect skips white space before its character, so "{ 1 ,2 }" reads the same as "{1,
    // 2}".
    auto expect = [&](char c) {
        p = skipSpace(p, end);
        if (p >= end || *p != c)
            return false;
        ++p;
        return true;
    };
    if (!expect(open))
        return false;
    for (size_t i = 0; i < Count; ++i) {
        if (i > 0 && !expect(','))
            return false;
        // NumberText::read skips its own leading white space and moves p past the number it read.
        const auto value = NumberText::read(p, end, p);
        // Rejects nan, infinities and overflowing values that read as infinity, so "{1e400, 0}"
        // fails.
        if (!value || !std::isfinite(*value))
            return false;
        numbers[i] = *value;
    }
    // Any text after the closing character invalidates the whole form, as in "{1, 2}x".
    return expect(close) && skipSpace(p, end) == end;
}

template<size_t Count>
bool readNumberList(QStringView text, char open, char close, std::array<double, Count> &numbers)
{
    // Up to 96 characters stay on the stack; longer texts allocate.
    QVarLengthArray<char, 96> latin1(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Numbers and punctuation are all ASCII, so any other character makes the text malformed.
        if (text[i].unicode() > 0x7f)
            return false;
        latin1[i] = char(text[i].unicode());
    }
    return readNumberList(latin1.data(), latin1.data() + latin1.size(), open, close, numbers);
}
} // namespace

namespace TextForms {

void appendPoint(QByteArray &out, QPointF point)
{
    out.append('{');
    NumberText::append(out, point.x());
    out.append(", ");
    NumberText::append(out, point.y());
    out.append('}');
}

QString fromPoint(QPointF point)
{
    QByteArray out;
    out.reserve(24);
    appendPoint(out, point);
    return QString::fromLatin1(out);
}

bool parsePoint(QStringView text, QPointF &point)
{
    std::array<double, 2> numbers{};
    if (!readNumberList(text, '{', '}', numbers))
        return false;
    point = QPointF(numbers[0], numbers[1]);
    return true;
}

bool parsePoint(QByteArrayView text, QPointF &point)
{
    std::array<double, 2> numbers{};
    if (!readNumberList(text.data(), text.data() + text.size(), '{', '}', numbers))
        return false;
    point = QPointF(numbers[0], numbers[1]);
    return true;
}

QPointF toPoint(QStringView text)
{
    QPointF point;
    // A malformed text and "{0, 0}" both give (0, 0); parsePoint tells them apart.
    return parsePoint(text, point) ? point : QPointF();
}

QString fromTransform(const QTransform &transform)
{
    // The order matches the QTransform constructor used in toTransform (m11, m12, m21, m22, dx,
    // dy), so a written transform reads back the same.
    const std::array<double, 6> numbers{transform.m11(), transform.m12(), transform.m21(),
                                        transform.m22(), transform.dx(),  transform.dy()};
    QByteArray out;
    out.reserve(64);
    out.append('[');
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            out.append(", ");
        NumberText::append(out, numbers[i]);
    }
    out.append(']');
    return QString::fromLatin1(out);
}

QTransform toTransform(QStringView text)
{
    std::array<double, 6> n{};
    // A failed read returns a default QTransform, which is the identity.
    if (!readNumberList(text, '[', ']', n))
        return {};
    return QTransform(n[0], n[1], n[2], n[3], n[4], n[5]);
}

} // namespace TextForms
