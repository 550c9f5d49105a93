#include "canvas/StrokeLayerArchive.h"
#include "canvas/StrokeLayerCache.h"
#include "canvas/StrokeStyle.h"
#include "platform/DeviceProfile.h"

#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QSizeF pageSize(300, 200);

// Short strokes of every freehand style and a shape, scattered on the page.
QList<StoryLine> strokes(int count, quint32 seed)
{
    static constexpr int styles[] = {StrokeStyle::Pencil, StrokeStyle::Brush, StrokeStyle::Marker,
                                     StrokeStyle::Eraser, StrokeStyle::FilledEllipse};
    QRandomGenerator random(seed);
    QList<StoryLine> lines;
    for (int i = 0; i < count; ++i) {
        StoryLine line(i % 29, 1 + i % 2, styles[i % 5]);
        QList<QPointF> points;
        QPointF at(random.bounded(300.0), random.bounded(200.0));
        for (int p = 0; p < 8; ++p) {
            points.append(at);
            at += QPointF(random.bounded(12.0) - 6, random.bounded(12.0) - 6);
        }
        line.setVertexes(points);
        lines.append(line);
    }
    return lines;
}

// What drawing every stroke afresh gives.
QImage drawnAfresh(const QList<StoryLine> &lines, qreal scale = 1)
{
    return StrokeLayerCache().render(lines, pageSize, scale);
}

class StrokeLayerCacheTest : public ::testing::Test
{
protected:
    void SetUp() override { DeviceProfile::setCurrent(DeviceProfile::tablet()); }
    StrokeLayerCache cache;
    const QList<StoryLine> page = strokes(250, 3);
};

TEST_F(StrokeLayerCacheTest, PicturesBuiltOnKeptOnesAreThoseDrawnAfresh)
{
    EXPECT_EQ(cache.render(page, pageSize, 1), drawnAfresh(page));
    // Undo, undo again, redo, then a new stroke after an undo.
    const QList<QList<StoryLine>> steps = {page.first(249), page.first(248), page.first(249),
                                           page.first(248) + strokes(1, 9), page, page.first(120), page};
    for (qsizetype i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(cache.render(steps[i], pageSize, 1), drawnAfresh(steps[i])) << "step " << i;
        EXPECT_LE(cache.keptCount(), 2 * StrokeLayerCache::keptOfEachKind);
    }
}

TEST_F(StrokeLayerCacheTest, OnlyTheSameStrokesInTheSameOrderAreReused)
{
    cache.render(page, pageSize, 1);
    QList<StoryLine> changed = page;
    changed[10] = strokes(1, 77).first(); // a copy of the page, one stroke replaced
    EXPECT_EQ(cache.render(changed, pageSize, 1), drawnAfresh(changed));
    QList<StoryLine> sameLooking;
    for (const StoryLine &line : page) {
        StoryLine copy(line.color(), line.width(), line.style());
        copy.setVertexes(line.vertexes());
        sameLooking.append(copy);
    }
    EXPECT_EQ(cache.render(sameLooking, pageSize, 1), drawnAfresh(sameLooking));
}

TEST_F(StrokeLayerCacheTest, PicturesOfAnotherScaleAreNotReused)
{
    cache.render(page, pageSize, 1);
    const QImage sharp = cache.render(page, pageSize, 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    EXPECT_EQ(sharp, drawnAfresh(page, 2));
    EXPECT_TRUE(cache.render({}, pageSize, 1).size() == QSize(300, 200));
}

// A page shown again starts from the layer its last canvas left, as long as
// its strokes still begin with that layer's very strokes.
TEST_F(StrokeLayerCacheTest, ACanvasGoneLeavesItsLayerForThePageShownAgain)
{
    StrokeLayerArchive &archive = StrokeLayerArchive::shared();
    archive.clear();
    const int pageKey = 0;
    {
        StrokeLayerCache left;
        left.archiveAs(&pageKey);
        left.render(page, pageSize, 1);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return archive.keptCount() == 1; }, 5000));
    EXPECT_LT(archive.keptBytes(), 300 * 200 * 4) << "kept packed";

    const QList<StoryLine> oneMore = page + strokes(1, 11);
    StrokeLayerCache shownAgain;
    shownAgain.archiveAs(&pageKey);
    EXPECT_EQ(shownAgain.render(oneMore, pageSize, 1), drawnAfresh(oneMore));

    // A layer is taken as it was kept: one painted red stands for the page's
    // strokes only while they are the very same strokes.
    QImage red(300, 200, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    const qsizetype before = archive.keptBytes();
    archive.keep(&pageKey, {page, red});
    ASSERT_TRUE(QTest::qWaitFor([&] { return archive.keptBytes() != before; }, 5000));
    StrokeLayerCache probe;
    probe.archiveAs(&pageKey);
    EXPECT_EQ(probe.render(page, pageSize, 1), red);
    QList<StoryLine> changed = page;
    changed[10] = strokes(1, 77).first();
    StrokeLayerCache other;
    other.archiveAs(&pageKey);
    EXPECT_EQ(other.render(changed, pageSize, 1), drawnAfresh(changed));
    const int otherPage = 0;
    StrokeLayerCache elsewhere;
    elsewhere.archiveAs(&otherPage);
    EXPECT_EQ(elsewhere.render(page, pageSize, 1), drawnAfresh(page));
    archive.clear();
}

} // namespace
