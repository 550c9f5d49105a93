/*
 * Checks the text forms for points, written as {x, y}, and for transforms, written as [m11, m12,
 * m21, m22, dx, dy]. They must read back exactly and read with loose spacing. Malformed or
 * non-finite text falls back to the origin or to the identity.
 */
#include "platform/TextForms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(TextForms, PointsReadBackExactly)
{
    // 0.1 + 0.2, one third and the extreme exponents need every significant digit, so exact
    // equality shows the written text loses no precision.
    const QPointF points[] = {{0, 0}, {100, 40}, {-3.25, 1e-7}, {0.1 + 0.2, 1.0 / 3.0}, {1e300, -2.5e-300}};
    for (const QPointF &point : points) {
        QPointF back;
        ASSERT_TRUE(TextForms::parsePoint(TextForms::fromPoint(point), back));
        EXPECT_EQ(back.x(), point.x());
        EXPECT_EQ(back.y(), point.y());
    }
    EXPECT_EQ(TextForms::fromPoint({100, 40}), QStringLiteral("{100, 40}"));
    // Negative zero is written as plain 0.
    EXPECT_EQ(TextForms::fromPoint({-0.0, 2.5}), QStringLiteral("{0, 2.5}"));
}

TEST(TextForms, PointsReadTolerantly)
{
    const struct {
        const char *text;
        QPointF expected;
    } cases[] = {
        {"{1,2}", {1, 2}},
        {" { 1.5 ,  -2 } ", {1.5, -2}},
        {"{1e2, +3E-1}", {100, 0.3}},
        {"{.5, 7.}", {0.5, 7}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextForms::toPoint(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(TextForms, MalformedPointsReadAsOrigin)
{
    const char *cases[] = {"", "{}", "{1}", "{1, 2, 3}", "(1, 2)", "{a, b}", "{1, 2", "{nan, 1}",
                           "{inf, 2}", "{1e999, 0}", "{1, 2}x"};
    for (const char *text : cases) {
        QPointF point(9, 9);
        EXPECT_FALSE(TextForms::parsePoint(QString::fromLatin1(text), point)) << text;
        // For each of these texts, including trailing characters and a value that overflows to
        // infinity, toPoint falls back to the origin.
        EXPECT_EQ(TextForms::toPoint(QString::fromLatin1(text)), QPointF()) << text;
    }
}

TEST(TextForms, TransformsRoundTrip)
{
    QTransform t;
    t.translate(12.5, -3).rotate(33).scale(0.64, 0.64);
    const QTransform back = TextForms::toTransform(TextForms::fromTransform(t));
    // Exact equality after a 33-degree rotation and a scale also depends on the written numbers
    // keeping full precision.
    EXPECT_EQ(back, t);
    EXPECT_EQ(TextForms::fromTransform(QTransform(1, 0, 0, 1, 10, 20)),
              QStringLiteral("[1, 0, 0, 1, 10, 20]"));
    // Spaces after the commas are optional when reading.
    EXPECT_EQ(TextForms::toTransform(u"[2,0,0,2,5,6]"), QTransform(2, 0, 0, 2, 5, 6));
}

TEST(TextForms, MalformedTransformsReadAsIdentity)
{
    const char *cases[] = {"", "[]", "[1, 0, 0, 1, 0]", "[1, 0, 0, 1, 0, 0, 0]", "{1, 0, 0, 1, 0, 0}",
                           "[nan, 0, 0, 1, 0, 0]", "[1, 0, 0, 1, inf, 0]", "[1, 0, 0, 1, 1e400, 0]",
                           "[x, 0, 0, 1, 0, 0]"};
    for (const char *text : cases)
        EXPECT_TRUE(TextForms::toTransform(QString::fromLatin1(text)).isIdentity()) << text;
}

} // namespace
