/*
 * Checks how LiveStroke accepts samples and how much of the screen it marks dirty. It also checks
 * how StrokePainter draws finished StoryLines into an offscreen BitmapContext. Helpers build lines
 * from a style, points, width and colour, sample polylines every two points, draw into a 200 x
 * 200-point bitmap, and read alpha at points scaled by the bitmap's pixel ratio. The tests cover
 * line widths, pencil stamps, marker opacity, the eraser clearing to transparent, and the geometry
 * of shapes.
 */
#include "canvas/BitmapContext.h"
#include "canvas/BrushPalette.h"
#include "canvas/LiveStroke.h"
#include "canvas/StrokePainter.h"
#include "canvas/StrokeStyle.h"
#include "platform/DeviceProfile.h"
#include "store/StoryLine.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The default colour 16 and width 2 are what the brush tests check against.
StoryLine lineOf(int style, const QList<QPointF> &points, int width = 2, int color = 16)
{
    StoryLine line(color, width, style);
    line.setVertexes(points);
    return line;
}

// Samples every two points along a polyline, as a finger drawing it slowly.
QList<QPointF> densely(const QList<QPointF> &corners)
{
    QList<QPointF> points{corners.first()};
    for (qsizetype i = 1; i < corners.size(); ++i) {
        const QPointF from = corners[i - 1];
        const QPointF to = corners[i];
        // One sample about every two points, and at least one per segment. A segment from (20,
        // 100) to (180, 100) is 160 long, giving 80 steps ending exactly on its end point.
        const int steps = qMax(1, int(QLineF(from, to).length() / 2));
        for (int s = 1; s <= steps; ++s)
            points.append(from + (to - from) * s / steps);
    }
    return points;
}

// The strokes drawn one after another into a transparent 200 x 200-point
// bitmap, as the page view's rebuild draws them.
QImage drawn(const QList<StoryLine> &lines, qreal scale = 1, QColor fill = Qt::transparent)
{
    BitmapContext bitmap(QSizeF(200, 200), scale);
    // Filling first lets the eraser test start from opaque red instead of transparency.
    bitmap.painter().fillRect(QRectF(0, 0, 200, 200), fill);
    for (const StoryLine &line : lines)
        StrokePainter::generatePathFromAllVertices(line);
    return bitmap.takeImage();
}

int alphaAt(const QImage &image, QPointF point)
{
    const qreal scale = image.devicePixelRatio();
    // Point coordinates are scaled by the ratio; at scale 2, (100, 106) reads pixel (200, 212).
    return image.pixelColor(int(point.x() * scale), int(point.y() * scale)).alpha();
}

bool isEmpty(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any nonzero alpha means something was drawn.
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

class StrokeDrawingTest : public ::testing::Test
{
protected:
    // Every test runs under the tablet profile, so the widths and sizes expected below are the
    // tablet's.
    void SetUp() override { DeviceProfile::setCurrent(DeviceProfile::tablet()); }
};

TEST_F(StrokeDrawingTest, PencilDropsSamplesCloserThanAQuarterStamp)
{
    struct Case
    {
        int style;
        int width;
        QPointF previous;
        QPointF sample;
        bool kept;
    };
    // A pencil of width 1 stamps 8 points, and a quarter of that is 2, so 101.9 is dropped and 102
    // kept. Width 4 stamps 60 points, a quarter is 15, so 114.9 is dropped and 115 kept. The brush
    // keeps a half-point move, and a rectangle keeps even a repeated sample.
    const Case cases[] = {
        {StrokeStyle::Pencil, 1, {100, 100}, {101.9, 100}, false},
        {StrokeStyle::Pencil, 1, {100, 100}, {102, 100}, true},
        {StrokeStyle::Pencil, 4, {100, 100}, {100, 114.9}, false},
        {StrokeStyle::Pencil, 4, {100, 100}, {100, 115}, true},
        {StrokeStyle::Brush, 1, {100, 100}, {100.5, 100}, true},
        {StrokeStyle::Rectangle, 4, {100, 100}, {100, 100}, true},
    };
    for (const Case &c : cases) {
        LiveStroke stroke(3, c.width, c.style);
        ASSERT_TRUE(stroke.addVertex(c.previous));
        EXPECT_EQ(stroke.addVertex(c.sample), c.kept) << c.style << " width " << c.width << " " << c.sample.x();
        // A dropped sample adds no vertex, so only the first remains.
        EXPECT_EQ(stroke.line().vertexes().size(), c.kept ? 2 : 1);
    }
}

TEST_F(StrokeDrawingTest, FirstPencilSampleNearTheTopLeftCornerIsDropped)
{
    LiveStroke pencil(3, 1, StrokeStyle::Pencil);
    EXPECT_FALSE(pencil.addVertex({1, 1}));
    // The pencil drops its first sample at (1, 1) but keeps one at (2, 0). The brush keeps even
    // (0, 0).
    EXPECT_TRUE(pencil.addVertex({2, 0}));
    LiveStroke brush(3, 1, StrokeStyle::Brush);
    EXPECT_TRUE(brush.addVertex({0, 0}));
}

TEST_F(StrokeDrawingTest, ExtendPathAnswersTheNewSegmentGrownByTheStrokesReach)
{
    struct Case
    {
        int style;
        int width;
        qreal grow;
        qreal pressure = StoryLine::noPressure;
    };
    // The growth is twice the line: 16 gives 32 and 50 gives 100. At full pressure the brush grows
    // 32 × 1.6 = 51.2.
    const Case cases[] = {
        {StrokeStyle::Pencil, 1, 8},  // stamp side 8
        {StrokeStyle::Brush, 2, 32},  // line 16
        {StrokeStyle::Marker, 4, 120},
        {StrokeStyle::Eraser, 1, 100}, // line 50
        {StrokeStyle::Brush, 2, 51.2, 1}, // a pen pressing hard: 1.6 times the line
        {StrokeStyle::Marker, 2, 22.4, 0.25},
        {StrokeStyle::Pencil, 1, 8, 1}, // the pencil takes no notice of pressure
    };
    for (const Case &c : cases) {
        LiveStroke stroke(3, c.width, c.style);
        stroke.addVertex({100, 100}, c.pressure);
        EXPECT_TRUE(stroke.extendPath().isEmpty());
        stroke.addVertex({120, 100}, c.pressure);
        // Two samples give no segment yet, so nothing is answered until the third.
        EXPECT_TRUE(stroke.extendPath().isEmpty());
        stroke.addVertex({140, 120}, c.pressure);
        // The segment runs from (110, 100) to (130, 110) around (120, 100).
        const QRectF expected = QRectF(110, 100, 20, 10).adjusted(-c.grow, -c.grow, c.grow, c.grow);
        EXPECT_EQ(stroke.extendPath(), expected) << c.style;
        // The pencil, which stamps, builds no path; the other styles do.
        EXPECT_EQ(stroke.path().isEmpty(), c.style == StrokeStyle::Pencil) << c.style;
    }
    LiveStroke shape(3, 1, StrokeStyle::Ellipse);
    for (const QPointF point : {QPointF(1, 1), QPointF(2, 2), QPointF(3, 3)})
        shape.addVertex(point);
    // A shape answers the whole 1024 x 768 rectangle instead of a segment.
    EXPECT_EQ(shape.extendPath(), QRectF(0, 0, 1024, 768));
}

TEST_F(StrokeDrawingTest, EveryFreehandStyleAndShapeDraws)
{
    const QList<QPointF> points = densely({{40, 40}, {160, 160}});
    for (int style : {StrokeStyle::Pencil, StrokeStyle::Brush, StrokeStyle::Marker, StrokeStyle::Line,
                      StrokeStyle::Rectangle, StrokeStyle::FilledRectangle, StrokeStyle::Ellipse,
                      StrokeStyle::FilledEllipse, StrokeStyle::Triangle, StrokeStyle::FilledTriangle}) {
        EXPECT_FALSE(isEmpty(drawn({lineOf(style, points)}))) << style;
    }
    // Styles outside the known set, here NoShape, 4, 99, 108 and -1, draw nothing.
    for (int style : {StrokeStyle::NoShape, 4, 99, 108, -1})
        EXPECT_TRUE(isEmpty(drawn({lineOf(style, points)}))) << style;
}

TEST_F(StrokeDrawingTest, TwoSamplesDrawNothing)
{
    for (int style : {StrokeStyle::Pencil, StrokeStyle::Brush, StrokeStyle::Marker})
        EXPECT_TRUE(isEmpty(drawn({lineOf(style, {{40, 40}, {160, 160}})}))) << style;
}

TEST_F(StrokeDrawingTest, BrushIsOneOpaqueLineInItsColour)
{
    const QImage image = drawn({lineOf(StrokeStyle::Brush, densely({{20, 100}, {180, 100}}))}, 2);
    // At scale 2, pixel (200, 200) is point (100, 100) on the line, in palette colour 16 exactly.
    EXPECT_EQ(image.pixelColor(200, 200), BrushPalette::colorForIndex(16));
    EXPECT_EQ(alphaAt(image, {100, 106}), 255); // inside the 16-point line
    EXPECT_EQ(alphaAt(image, {100, 112}), 0);
}

TEST_F(StrokeDrawingTest, PencilStampsFollowTheCurve)
{
    const QImage image = drawn({lineOf(StrokeStyle::Pencil, densely({{20, 100}, {180, 100}}), 4)}, 2);
    // Stamps of 60 points sit with their corner 15 points up and left.
    int covered = 0;
    for (int x = 30; x < 170; x += 10)
        covered += alphaAt(image, {qreal(x), 110}) > 0 ? 1 : 0;
    // All 14 probes from x 30 to 160 are inked. A 60-point stamp with its corner 15 points up
    // spans y 85 to 145, which covers 110 but not 20.
    EXPECT_EQ(covered, 14);
    EXPECT_EQ(alphaAt(image, {100, 20}), 0);
}

TEST_F(StrokeDrawingTest, MarkerDoesNotDarkenWhereOneStrokeCrossesItself)
{
    const QList<QPointF> across = densely({{20, 100}, {180, 100}});
    const QList<QPointF> down = densely({{120, 20}, {120, 180}});
    // Right, down, left and up again, so the path crosses itself at (120, 100).
    const QImage crossingItself = drawn({lineOf(StrokeStyle::Marker, densely({{20, 100}, {180, 100}, {180, 160},
                                                                            {120, 160}, {120, 20}}))});
    const QImage twoStrokes = drawn({lineOf(StrokeStyle::Marker, across), lineOf(StrokeStyle::Marker, down)});
    const int core = alphaAt(crossingItself, {60, 100});
    EXPECT_NEAR(core, 191, 2);                                   // 75 %
    EXPECT_NEAR(alphaAt(crossingItself, {60, 106.5}), 128, 2);   // the 50 % rim
    EXPECT_EQ(alphaAt(crossingItself, {120, 100}), core);
    // Two separate strokes of 75 % each leave 0.25 × 0.25 uncovered: 0.9375 × 255 ≈ 239. The
    // self-crossing keeps the core's 191.
    EXPECT_NEAR(alphaAt(twoStrokes, {120, 100}), 239, 2);        // 1 - 0.25 x 0.25
}

TEST_F(StrokeDrawingTest, EraserClearsToTransparent)
{
    const QImage image = drawn({lineOf(StrokeStyle::Eraser, densely({{20, 100}, {180, 100}}), 1)}, 1, Qt::red);
    EXPECT_EQ(alphaAt(image, {100, 100}), 0);
    EXPECT_EQ(alphaAt(image, {100, 124}), 0); // inside the 50-point line
    // Half of the 50-point line is 25, so y 124 is cleared and y 130 keeps the red fill.
    EXPECT_EQ(alphaAt(image, {100, 130}), 255);
}

TEST_F(StrokeDrawingTest, RectangleDraggedUpAndLeftIsTheSameRectangle)
{
    for (int style : {StrokeStyle::Rectangle, StrokeStyle::FilledRectangle, StrokeStyle::Ellipse}) {
        // The middle sample does not count; only the two corners do, in either order.
        const QImage downRight = drawn({lineOf(style, {{50, 60}, {90, 90}, {150, 140}})});
        const QImage upLeft = drawn({lineOf(style, {{150, 140}, {90, 90}, {50, 60}})});
        EXPECT_EQ(downRight, upLeft) << style;
        EXPECT_FALSE(isEmpty(upLeft)) << style;
    }
}

TEST_F(StrokeDrawingTest, TriangleHasItsApexAboveAndItsBaseBelowTheFirstPoint)
{
    // First point (100, 100), last 20 points away: apex (100, 80), base 40
    // points wide at y = 120.
    const QImage image = drawn({lineOf(StrokeStyle::FilledTriangle, {{100, 100}, {112, 116}})});
    const struct {
        QPointF point;
        bool inside;
    } cases[] = {
        {{100, 82}, true}, {{100, 77}, false}, {{82.5, 119}, true}, {{117.5, 119}, true},
        {{78, 119}, false}, {{122, 119}, false}, {{100, 122}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(alphaAt(image, c.point) > 128, c.inside) << c.point.x() << ", " << c.point.y();
}

TEST_F(StrokeDrawingTest, ShapesUseOnlyTheFirstAndLastSample)
{
    const QImage straight = drawn({lineOf(StrokeStyle::Line, {{20, 20}, {180, 180}})});
    // Only the first and last samples count, so the wandering middle draws the same diagonal.
    const QImage wandering = drawn({lineOf(StrokeStyle::Line, {{20, 20}, {20, 180}, {180, 20}, {180, 180}})});
    EXPECT_EQ(straight, wandering);
    EXPECT_EQ(alphaAt(straight, {100, 100}), 255);
    // (100, 106) is about 4.2 points from the diagonal and stays unpainted.
    EXPECT_EQ(alphaAt(straight, {100, 106}), 0);
}

} // namespace
