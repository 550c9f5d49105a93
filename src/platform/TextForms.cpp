#include "platform/TextForms.h"

#include "platform/NumberText.h"

#include <array>
#include <cmath>

namespace {
// Reads "open n, n, ... close" with exactly count finite numbers.
template<size_t Count>
bool readNumberList(QStringView text, QChar open, QChar close, std::array<double, Count> &numbers)
{
    qsizetype pos = 0;
    auto skipSpace = [&] {
        while (pos < text.size() && text[pos].isSpace())
            ++pos;
    };
    auto expect = [&](QChar c) {
        skipSpace();
        if (pos >= text.size() || text[pos] != c)
            return false;
        ++pos;
        return true;
    };
    if (!expect(open))
        return false;
    for (size_t i = 0; i < Count; ++i) {
        if (i > 0 && !expect(QLatin1Char(',')))
            return false;
        const auto value = NumberText::read(text, pos);
        if (!value || !std::isfinite(*value))
            return false;
        numbers[i] = *value;
    }
    if (!expect(close))
        return false;
    skipSpace();
    return pos == text.size();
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
    if (!readNumberList(text, QLatin1Char('{'), QLatin1Char('}'), numbers))
        return false;
    point = QPointF(numbers[0], numbers[1]);
    return true;
}

QPointF toPoint(QStringView text)
{
    QPointF point;
    return parsePoint(text, point) ? point : QPointF();
}

QString fromTransform(const QTransform &transform)
{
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
    if (!readNumberList(text, QLatin1Char('['), QLatin1Char(']'), n))
        return {};
    return QTransform(n[0], n[1], n[2], n[3], n[4], n[5]);
}

} // namespace TextForms
