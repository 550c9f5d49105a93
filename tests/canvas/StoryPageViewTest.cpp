/*
 * Drives a page view through the CanvasStore fixture with simulated finger, mouse, pen and key
 * input, then checks three things: the page's lines, history, images and selection; what it wrote
 * to disk; and pixels from rendered() or grabs of the canvas. Every test starts with a red brush
 * of width 2 chosen in SetUp. Several tests compare the screen while a stroke is live with the
 * screen once it is finished, or record which regions get repainted. Others feed oversized or
 * broken background files. The last test runs a child process, registered here, that paints one
 * stroke and kills itself. It then builds the page again from its folder to show the stroke was
 * already stored.
 */
#include "canvas/BackBufferView.h"
#include "canvas/BrushPalette.h"
#include "canvas/ItemActionButton.h"
#include "canvas/PageCanvasWidget.h"
#include "canvas/PageRenderer.h"
#include "canvas/StoryImageView.h"
#include "canvas/StoryPageView.h"
#include "canvas/StrokeStyle.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "support/CanvasStore.h"
#include "support/Eventually.h"
#include "support/ChildProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QTabletEvent>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <unistd.h>

namespace {

using fwtest::CanvasStore;

// Palette indexes passed to chooseTool and BrushPalette::colorForIndex, not colours themselves.
constexpr int black = 1;
constexpr int red = 7;

// Half of the 1024 x 678-point page, which renders at two pixels per point as 2048 x 1356. Items
// added without a transform cover this point, so taps and samples here hit them.
const QPointF pageCenter(512, 339);

// Compares all four channels, alpha included, each within the tolerance. The default of 3 absorbs
// antialiasing: (255, 0, 0) is near (252, 2, 0) but not (251, 0, 0).
bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

// Each test begins with the store's page shown and a red brush of width 2 chosen.
class StoryPageViewTest : public CanvasStore
{
protected:
    void SetUp() override
    {
        CanvasStore::SetUp();
        chooseTool(StrokeStyle::Brush, 2, red);
    }
    // A second StoryPage built from the same id and folder, so assertions on it see what the page
    // stored rather than the object in memory.
    std::unique_ptr<StoryPage> reread() { return std::make_unique<StoryPage>(page()._id(), page().superPath()); }
};

TEST_F(StoryPageViewTest, OneFingerPaintsAStrokeThatIsSavedAtOnce)
{
    const QList<QPointF> path = line({200, 200}, {400, 200});
    touchDrag(path);
    ASSERT_EQ(page().lines().size(), 1);
    const StoryLine &stroke = page().lines().first();
    EXPECT_EQ(stroke.style(), StrokeStyle::Brush);
    EXPECT_EQ(stroke.color(), red);
    EXPECT_EQ(stroke.vertexes(), path);
    // One entry for the stroke on top of the entry the page starts with; the tap test below counts
    // 3 after two strokes.
    EXPECT_EQ(page().history().size(), 2);
    EXPECT_EQ(reread()->lines().size(), 1);
    EXPECT_EQ(renderedAt({300, 200}), BrushPalette::colorForIndex(red));
    // 40 points below the stroke, beyond half of the brush's 16-point line, so the background at
    // index 0 shows.
    EXPECT_EQ(renderedAt({300, 240}), BrushPalette::colorForIndex(0));
    // Once the finger lifts, neither the view nor its back buffer keeps a line in progress.
    EXPECT_EQ(pageView().currentLine(), nullptr);
    EXPECT_EQ(pageView().backBuffer().currentLine(), nullptr);
}

TEST_F(StoryPageViewTest, TheMouseAndThePenPaintLikeAFinger)
{
    mouseDrag(line({200, 100}, {400, 100}));
    const QList<QPointF> path = line({200, 300}, {400, 300});
    // One pressure of 0.5 per sample.
    penDrag(path, QList<qreal>(path.size(), 0.5));
    ASSERT_EQ(page().lines().size(), 2);
    EXPECT_EQ(renderedAt({300, 100}), BrushPalette::colorForIndex(red));
    EXPECT_EQ(renderedAt({300, 300}), BrushPalette::colorForIndex(red));
}

// How many pixels of the column at x, within 40 points of y, differ from the
// page's background.
int inkedHeight(const QImage &page, int x, int y)
{
    // The background colour is taken at the window's top row, so that row must be free of ink. A
    // row counts as inked when any channel differs by more than 8, over the 81 rows from y - 40 to
    // y + 40.
    const QColor background = page.pixelColor(x, y - 40);
    int height = 0;
    for (int row = y - 40; row <= y + 40; ++row)
        height += near(page.pixelColor(x, row), background, 8) ? 0 : 1;
    return height;
}

// A pen pressed lightly draws the brush and the marker thinner than the
// chosen width, pressed hard thicker; the stroke looks the same once lifted,
// after undo and redo, and read again from its file. A mouse stroke's file
// is as it always was.
TEST_F(StoryPageViewTest, PenPressureVariesTheBrushAndMarkerWidth)
{
    // Rows 200 apart, so each stroke's 81-row window holds no ink from the other.
    const int rows[] = {200, 400};
    const int styles[] = {StrokeStyle::Brush, StrokeStyle::Marker};
    for (int i = 0; i < 2; ++i) {
        chooseTool(styles[i], 2, red);
        const QList<QPointF> path = line({100, qreal(rows[i])}, {700, qreal(rows[i])}, 30);
        QList<qreal> pressures;
        // The first half of the samples light, the rest hard. On a line from x 100 to 700, the
        // probe at x 200 falls in the light half and x 600 in the hard half.
        for (qsizetype p = 0; p < path.size(); ++p)
            pressures.append(p < path.size() / 2 ? 0.1 : 1.0);
        penDrag(path, pressures);
    }
    ASSERT_EQ(page().lines().size(), 2);
    // The heights at a light and at a hard point of each stroke.
    const auto heights = [&] {
        const QImage drawn = rendered();
        QList<int> found;
        for (const int row : rows)
            found << inkedHeight(drawn, 200, row) << inkedHeight(drawn, 600, row);
        return found;
    };
    // The 16-point line at the width chosen: 0.52 of it at 0.1, 1.6 at 1.
    const QList<int> drawn = heights();
    // The list alternates light and hard heights for each row: 16 × 0.52 ≈ 8 and 16 × 1.6 ≈ 26,
    // within 2 for antialiasing.
    for (qsizetype i = 0; i < drawn.size(); i += 2) {
        EXPECT_NEAR(drawn[i], 8, 2) << i;
        EXPECT_NEAR(drawn[i + 1], 26, 2) << i;
    }
    for (int i = 0; i < 2; ++i)
        page().undo();
    // With both strokes undone, no pixel in any window differs from the background.
    EXPECT_EQ(heights(), QList<int>(4, 0));
    for (int i = 0; i < 2; ++i)
        page().redo();
    EXPECT_EQ(heights(), drawn);
    const QList<qreal> stored = page().lines().first().pressures();
    // Pressures must survive the round trip through the file, and the stroke must draw as it did
    // before.
    readPageAgain();
    ASSERT_EQ(page().lines().size(), 2);
    EXPECT_EQ(page().lines().first().pressures(), stored);
    EXPECT_EQ(heights(), drawn);

    mouseDrag(line({100, 550}, {700, 550}));
    EXPECT_FALSE(page().lines().last().hasPressure());
    QFile file(page().metaPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the two pen strokes write the pressures key; the mouse stroke, which has no pressure,
    // adds none.
    EXPECT_EQ(file.readAll().count("<key>pressures</key>"), 2);
}

TEST_F(StoryPageViewTest, TapsAndTwoSampleStrokesAreStoredButInvisible)
{
    // A tap is stored as a one-vertex line, and a stroke of press and one move as two vertexes.
    // Neither draws, as the three-sample minimum in the drawing tests requires.
    const QImage before = rendered();
    touchTap({300, 300});
    QTest::touchEvent(viewport(), touchScreen).press(0, {500, 300});
    QTest::touchEvent(viewport(), touchScreen).move(0, {540, 300});
    QTest::touchEvent(viewport(), touchScreen).release(0, {560, 300});
    ASSERT_EQ(page().lines().size(), 2);
    EXPECT_EQ(page().lines()[0].vertexes().size(), 1);
    // The release point (560, 300) is not added as a vertex.
    EXPECT_EQ(page().lines()[1].vertexes(), (QList<QPointF>{{500, 300}, {540, 300}}));
    EXPECT_EQ(page().history().size(), 3);
    EXPECT_EQ(rendered(), before);
}

TEST_F(StoryPageViewTest, NothingIsPaintedWhileAnItemIsSelected)
{
    // addItem leaves the new item selected, which the assertion below depends on.
    addItem({100, 100}, Qt::blue);
    ASSERT_NE(page().currentImage(), -1);
    const qsizetype steps = page().history().size();
    // Neither the finger nor the mouse paints while the selection stands, and no history entry is
    // made.
    touchDrag(line({100, 100}, {300, 120}));
    mouseDrag(line({100, 500}, {300, 520}));
    EXPECT_TRUE(page().lines().isEmpty());
    EXPECT_EQ(page().history().size(), steps);
}

TEST_F(StoryPageViewTest, TapSelectsAnItemAndATapBesideItDeselects)
{
    const auto item = addItem({100, 100}, Qt::blue);
    // Deselects, so the tap below has to select the item itself.
    page().setCurrentImageWithACurrentImage(-1);
    EXPECT_FALSE(viewOf(*item).borderView()->isVisible());
    touchTap(pageCenter);
    // The selection is checked only after waitForSingleTap, since two quick taps act differently,
    // as the next test shows.
    waitForSingleTap();
    EXPECT_EQ(page().currentImage(), 0);
    EXPECT_TRUE(viewOf(*item).borderView()->isVisible());
    EXPECT_TRUE(viewOf(*item).touchEnabled());
    // (100, 100) lies outside the 100-point item centred on pageCenter, so this tap lands beside
    // it.
    touchTap({100, 100});
    waitForSingleTap();
    EXPECT_EQ(page().currentImage(), -1);
    EXPECT_FALSE(viewOf(*item).removeButton()->isVisible());
}

TEST_F(StoryPageViewTest, DoubleTapSendsTheTopItemBelowTheDrawingAndBringsItBack)
{
    // Shifted 300 points left, so this item stays clear of pageCenter and the stroke across it.
    const auto below = addItem({60, 60}, Qt::green, QTransform::fromTranslate(-300, 0));
    const auto item = addItem({100, 100}, Qt::blue);
    page().setCurrentImageWithACurrentImage(-1);
    chooseTool(StrokeStyle::Brush, 4, black);
    // Black ink runs under pageCenter, but the blue item above the drawing hides it.
    touchDrag(line(pageCenter - QPointF(100, 0), pageCenter + QPointF(100, 0)));
    EXPECT_EQ(renderedAt(pageCenter), QColor(Qt::blue));

    touchTap(pageCenter);
    // Two quick taps send the selected item below the drawing. It moves to the front of images,
    // stays selected at its new index 0, and sits below both the back buffer and the other item.
    touchTap(pageCenter);
    EXPECT_FALSE(item->aboveDrawing());
    EXPECT_EQ(page().images().first(), item);
    EXPECT_EQ(page().currentImage(), 0);
    EXPECT_LT(viewOf(*item).zValue(), pageView().backBuffer().zValue());
    EXPECT_LT(viewOf(*item).zValue(), viewOf(*below).zValue());
    EXPECT_EQ(renderedAt(pageCenter), BrushPalette::colorForIndex(black));

    touchTap(pageCenter);
    // A second double tap puts it back last in images, on top of the subviews, with the selection
    // following it to index 1.
    touchTap(pageCenter);
    EXPECT_TRUE(item->aboveDrawing());
    EXPECT_EQ(page().images().last(), item);
    EXPECT_EQ(page().currentImage(), 1);
    EXPECT_EQ(pageView().subviews().last(), &viewOf(*item));
    EXPECT_EQ(renderedAt(pageCenter), QColor(Qt::blue));
}

TEST_F(StoryPageViewTest, DoubleClickingWithTheMouseChangesTheLayerToo)
{
    const auto item = addItem({100, 100}, Qt::blue);
    mouseClick(pageCenter);
    mouseClick(pageCenter);
    EXPECT_FALSE(item->aboveDrawing());
    waitForSingleTap();
    // Still below once the single-tap wait has passed, so the two clicks changed the layer only
    // once.
    EXPECT_FALSE(item->aboveDrawing());
}

TEST_F(StoryPageViewTest, EraserRevealsTheBackgroundAndTheItemsBelowButNeverTouchesItemsAbove)
{
    page().setCurrentBackgroundColorWithColor(19);
    const auto below = addItem({100, 100}, Qt::blue, QTransform::fromTranslate(-200, 0));
    // reloadPage below rebuilds the view so this item is placed under the drawing.
    below->setAboveDrawing(false);
    const auto above = addItem({100, 100}, Qt::green, QTransform::fromTranslate(200, 0));
    page().setCurrentImageWithACurrentImage(-1);
    pageView().reloadPage();
    const QPointF left = pageCenter - QPointF(200, 0);
    const QPointF right = pageCenter + QPointF(200, 0);
    chooseTool(StrokeStyle::Brush, 4, black);
    // The ink runs from 100 points left of one item to 100 points right of the other. It covers
    // the blue item below, and the green item above covers it.
    touchDrag(line(left - QPointF(100, 0), right + QPointF(100, 0), 30));
    EXPECT_EQ(renderedAt(left), BrushPalette::colorForIndex(black));
    EXPECT_EQ(renderedAt(right), QColor(Qt::green));

    chooseTool(StrokeStyle::Eraser, 2, black);
    // The eraser follows the same path. It reveals the background at the centre and the blue item
    // on the left, and leaves the green item alone.
    touchDrag(line(left - QPointF(100, 0), right + QPointF(100, 0), 30));
    for (int rebuilt = 0; rebuilt < 2; ++rebuilt) {
        EXPECT_EQ(renderedAt(pageCenter), BrushPalette::colorForIndex(19)) << rebuilt;
        EXPECT_EQ(renderedAt(left), QColor(Qt::blue)) << rebuilt;
        EXPECT_EQ(renderedAt(right), QColor(Qt::green)) << rebuilt;
        // Checked once as drawn live and once after a full rebuild, so both paths must agree.
        pageView().reloadPage();
    }

    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    // A background picture replaces the background colour under the erased ink.
    page().setCurrentBgImageWithImage(picture);
    EXPECT_EQ(renderedAt(pageCenter), QColor(Qt::yellow));
}

TEST_F(StoryPageViewTest, TheLiveEraserClearsOnlyTheDrawing)
{
    page().setCurrentBackgroundColorWithColor(19);
    touchDrag(line({100, 300}, {600, 300}));
    chooseTool(StrokeStyle::Eraser, 1, black);
    // The eraser of width 1 draws a 50-point line. Moving from y 250 to 350 at x 350, it crosses
    // the red stroke at y 300 while the finger is still down.
    QTest::touchEvent(viewport(), touchScreen).press(0, {350, 250});
    for (int y = 260; y <= 350; y += 10)
        QTest::touchEvent(viewport(), touchScreen).move(0, {350, y});
    const QImage shown = canvas().grab().toImage();
    // The grab is taken before release, so it shows the eraser while it is live.
    EXPECT_TRUE(near(shown.pixelColor(350, 300), BrushPalette::colorForIndex(19))) << shown.pixelColor(350, 300).name().toStdString();
    EXPECT_TRUE(near(shown.pixelColor(200, 300), BrushPalette::colorForIndex(red)));
    QTest::touchEvent(viewport(), touchScreen).release(0, {350, 350});
}

TEST_F(StoryPageViewTest, UndoAndRedoRebuildTheDrawingAndItems)
{
    touchDrag(line({100, 100}, {300, 100}));
    chooseTool(StrokeStyle::Brush, 2, black);
    touchDrag(line({100, 200}, {300, 200}));
    addItem({50, 50}, Qt::blue);
    // Two strokes and adding the item give 5 entries.
    ASSERT_EQ(page().history().size(), 5);
    page().undo();
    page().undo();
    page().undo();
    EXPECT_TRUE(page().images().isEmpty());
    EXPECT_EQ(renderedAt({200, 100}), BrushPalette::colorForIndex(red));
    EXPECT_EQ(renderedAt({200, 200}), BrushPalette::colorForIndex(0));
    // The rebuilt back buffer is at one pixel per point.
    EXPECT_TRUE(pageView().backBuffer().imageBack().devicePixelRatio() == 1);
    page().redo();
    page().redo();
    page().redo();
    EXPECT_EQ(renderedAt({200, 200}), BrushPalette::colorForIndex(black));
    ASSERT_EQ(page().images().size(), 1);
    EXPECT_EQ(renderedAt(pageCenter), QColor(Qt::blue));
    // After redo the item is back, but not selected.
    EXPECT_FALSE(viewOf(*page().images().first()).borderView()->isVisible());
}

TEST_F(StoryPageViewTest, ASelectedItemStaysSelectedWhenTheInkIsCleared)
{
    const auto item = addItem({100, 100}, Qt::blue);
    // The drag starts on the selected item, so it moves the item 30 points instead of painting.
    touchDrag(line(pageCenter, pageCenter + QPointF(30, 0)));
    page().clearInk();
    EXPECT_EQ(page().currentImage(), 0);
    EXPECT_TRUE(viewOf(*item).borderView()->isVisible());
    EXPECT_EQ(item->transform()->dx(), 30);
}

TEST_F(StoryPageViewTest, KeyboardShortcutsUndoAndRedo)
{
    touchDrag(line({100, 100}, {300, 100}));
    // Focus is needed for the key clicks to reach the canvas.
    canvas().setFocus();
    QTest::keyClick(&canvas(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(page().lines().isEmpty());
    QTest::keyClick(&canvas(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(page().lines().size(), 1);
}

TEST_F(StoryPageViewTest, ChoosingBuiltInBackgroundFiveStoresACopyAsImg0005)
{
    // The path "5" names a built-in background. The page stores a copy as img_0005.png in its
    // images folder and records that name.
    page().setCurrentBgImagePathWithPath(QStringLiteral("5"));
    EXPECT_EQ(page().currentBgImagePath(), QStringLiteral("img_0005"));
    const QImage stored(page().imagesFolderPath() + QStringLiteral("/img_0005.png"));
    const QImage builtIn(BrushPalette::imageNameForIndex(5));
    ASSERT_FALSE(builtIn.isNull());
    EXPECT_EQ(stored.size(), builtIn.size());
    EXPECT_EQ(pageView().backgroundPicture().size(), builtIn.size());
    showCanvasAgain();
    // After the canvas is shown again, the background is loaded from the stored copy at the same
    // size.
    EXPECT_EQ(pageView().backgroundPicture().size(), builtIn.size());
}

TEST_F(StoryPageViewTest, BackgroundPictureFillsThePageKeepingItsProportions)
{
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    for (int y = 0; y < 100; ++y)
        picture.setPixelColor(0, y, Qt::blue); // the left edge
    for (int x = 0; x < 100; ++x)
        picture.setPixelColor(x, 0, Qt::blue); // the top edge, cut off
    // The 100-point square is scaled by 10.24 to 1024 x 1024 points to fill the 1024-point width.
    // That is taller than the 678-point page, so rows are cut and the top blue row does not show.
    // The left blue column becomes about 10 points wide, so x 5 is blue and x 15 yellow.
    page().setCurrentBgImageWithImage(picture);
    const QImage page = rendered();
    EXPECT_TRUE(near(page.pixelColor(5, 339), QColor(Qt::blue), 12));
    EXPECT_EQ(page.pixelColor(15, 339), QColor(Qt::yellow));
    EXPECT_EQ(page.pixelColor(512, 2), QColor(Qt::yellow));
}

// A 48-megapixel photo as background exceeds what the picture decoder may
// allocate when decoded whole; a file that is no picture is reported.
TEST_F(StoryPageViewTest, BackgroundsTooLargeToDecodeWholeShowAndUnreadableOnesAreReported)
{
    QImage small(8, 6, QImage::Format_RGB32);
    small.fill(Qt::yellow);
    page().setCurrentBgImageWithImage(small);
    const QString file = QUrl(page().getCurrentBgImagePath()).toLocalFile();
    QImage photo(8000, 6000, QImage::Format_RGB888);
    photo.fill(Qt::red);
    // The left half red and the right half blue. On the 1024-point page, x 200 falls in the red
    // half and x 800 in the blue half.
    QPainter(&photo).fillRect(4000, 0, 4000, 6000, Qt::blue);
    // The photo replaces the stored background file under the same name.
    ASSERT_TRUE(QFile::remove(file) && photo.save(file, "JPG"));
    showCanvasAgain();
    QStringList unreadable;
    const QImage shown = PageRenderer::render(page(), 1, &unreadable);
    EXPECT_TRUE(near(shown.pixelColor(200, 339), QColor(Qt::red), 12));
    EXPECT_TRUE(near(shown.pixelColor(800, 339), QColor(Qt::blue), 12));
    EXPECT_TRUE(unreadable.isEmpty());

    QFile broken(file);
    // Text overwrites the file, so decoding fails and render lists the file's path in unreadable.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate) && broken.write("no picture") > 0);
    broken.close();
    showCanvasAgain();
    PageRenderer::render(page(), 1, &unreadable);
    EXPECT_EQ(unreadable, QStringList{file});
}

TEST_F(StoryPageViewTest, RenderingShowsNoSelectionAndLeavesTheSelectionAlone)
{
    const auto item = addItem({100, 100}, Qt::blue);
    const QImage selected = rendered();
    page().setCurrentImageWithACurrentImage(-1);
    // The border of a selected item does not appear in a rendered page.
    EXPECT_EQ(selected, rendered());
    page().setCurrentImageWithACurrentImage(0);
    rendered();
    // Rendering leaves the selected item's border shown.
    EXPECT_TRUE(viewOf(*item).borderView()->isVisible());
}

TEST_F(StoryPageViewTest, PagesWithoutAViewRenderAsTheyAreShown)
{
    touchDrag(line({100, 100}, {300, 150}));
    addItem({80, 40}, Qt::blue, QTransform().rotate(30));
    page().setCurrentImageWithACurrentImage(-1);
    // Shown afresh, the strokes are rebuilt at one pixel per point.
    showCanvasAgain();
    const QImage shown = rendered();
    auto alone = reread();
    // The reread page has no display, and rendering it does not attach one.
    EXPECT_EQ(alone->display(), nullptr);
    EXPECT_EQ(PageRenderer::render(*alone, 1), shown);
    EXPECT_EQ(alone->display(), nullptr);
    // Scale 2 doubles the 1024 x 678-point page.
    EXPECT_EQ(PageRenderer::render(*alone, 2).size(), QSize(2048, 1356));
}

// Collects the regions a widget repaints.
class PaintWatcher : public QObject
{
public:
    // Adds each paint event's region to painted. Returning false lets every event still reach the
    // viewport.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
    QRegion painted;
};

TEST_F(StoryPageViewTest, LiveStrokesRepaintOnlyWhatTheNewSegmentCovers)
{
    PaintWatcher watcher;
    viewport()->installEventFilter(&watcher);
    QTest::touchEvent(viewport(), touchScreen).press(0, {200, 200});
    QTest::touchEvent(viewport(), touchScreen).move(0, {210, 200});
    QTest::touchEvent(viewport(), touchScreen).move(0, {220, 210});
    // Lets the earlier segments' repaints land before painted is cleared, so only the last move's
    // repaint is measured.
    QTest::qWait(50);
    watcher.painted = QRegion();
    QTest::touchEvent(viewport(), touchScreen).move(0, {230, 210});
    ASSERT_EVENTUALLY(!watcher.painted.isEmpty());
    // The segment from (215, 205) to (225, 210), grown by half the 16-point
    // line, and a pixel or two of antialiasing margin.
    EXPECT_TRUE(QRect(204, 194, 32, 27).contains(watcher.painted.boundingRect()))
        << watcher.painted.boundingRect().x() << " " << watcher.painted.boundingRect().y() << " "
        << watcher.painted.boundingRect().width() << " " << watcher.painted.boundingRect().height();
    QTest::touchEvent(viewport(), touchScreen).release(0, {230, 210});
    // The filter is removed before the watcher on the stack goes away.
    viewport()->removeEventFilter(&watcher);
}

// Repainting only what each new segment covers must leave the screen as the
// finished stroke shows it: no stale pixels and no seams where segments meet.
// Edges may differ by a few levels of smoothing, as the live stroke is
// stroked only along the segments near what is repainted.
TEST_F(StoryPageViewTest, TheLiveStrokeLooksAsItDoesOnceFinished)
{
    page().setCurrentBackgroundColorWithColor(19);
    chooseTool(StrokeStyle::Marker, 4, black);
    // Black marker lines every 40 points give the live strokes ink to cross and erase.
    for (int y = 150; y <= 550; y += 40)
        touchDrag(line({100, qreal(y)}, {900, qreal(y + 20)}, 20));
    for (const int style : {StrokeStyle::Eraser, StrokeStyle::Brush, StrokeStyle::Marker, StrokeStyle::Pencil}) {
        chooseTool(style, 2, red);
        QTest::touchEvent(viewport(), touchScreen).press(0, {150, 200});
        for (int i = 1; i <= 40; ++i)
            QTest::touchEvent(viewport(), touchScreen).move(0, QPoint(150 + i * 17, 300 + (i % 6) * 25 - (i % 4) * 30));
        // Lets queued repaints finish before the grab.
        QTest::qWait(20);
        const QImage live = canvas().grab().toImage();
        QTest::touchEvent(viewport(), touchScreen).release(0, {830, 400});
        QTest::qWait(20);
        const QImage finished = canvas().grab().toImage();
        int differing = 0;
        for (int y = 0; y < live.height(); ++y)
            for (int x = 0; x < live.width(); ++x)
                differing += near(live.pixelColor(x, y), finished.pixelColor(x, y), 40) ? 0 : 1;
        EXPECT_EQ(differing, 0) << "style " << style;
    }
}

// The page as the canvas shows it at two pixels per point, repainted piece
// by piece as the live stroke repaints it.
QImage shownInPieces(QWidget &canvas, QSize piece)
{
    // Twice the canvas size at a device pixel ratio of 2, so each point covers 2 x 2 pixels.
    QImage shown(canvas.size() * 2, QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(2);
    shown.fill(Qt::transparent);
    for (int y = 0; y < canvas.height(); y += piece.height()) {
        for (int x = 0; x < canvas.width(); x += piece.width())
            canvas.render(&shown, QPoint(x, y), QRegion(QRect(QPoint(x, y), piece)));
    }
    return shown;
}

int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Walks a's size and reads b at the same pixels, so b must be at least as large.
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// On a screen of two pixels per point, the eraser shown live, repainted in
// small pieces, shows what the finished page shows: its layer lands on
// whole device pixels, with no seam where the pieces meet.
TEST_F(StoryPageViewTest, TheLiveEraserShowsWhatTheFinishedPageShowsAtTwoPixelsPerPoint)
{
    page().setCurrentBackgroundColorWithColor(19);
    chooseTool(StrokeStyle::Marker, 4, black);
    for (int y = 150; y <= 450; y += 60)
        touchDrag(line({100, qreal(y)}, {900, qreal(y + 20)}, 20));
    chooseTool(StrokeStyle::Eraser, 1, black);
    QTest::touchEvent(viewport(), touchScreen).press(0, {150, 200});
    for (int i = 1; i <= 30; ++i)
        QTest::touchEvent(viewport(), touchScreen).move(0, QPoint(150 + i * 23, 250 + (i % 5) * 30 - (i % 3) * 40));
    // Pieces of 53 x 41 points put seams at many places across the eraser's path.
    const QImage live = shownInPieces(canvas(), QSize(53, 41));
    QTest::touchEvent(viewport(), touchScreen).release(0, {840, 300});
    const QImage finished = shownInPieces(canvas(), canvas().size());
    // Every channel of every pixel stays within 2 levels.
    EXPECT_LE(largestDifference(live, finished), 2);
    // The eraser went through: the background shows where ink was.
    EXPECT_EQ(finished.pixelColor(2 * 150 + 20, 2 * 210), BrushPalette::colorForIndex(19));
}

// The child: paints one stroke with the mouse on a page and is killed at once.
const fwtest::ChildRegistration paintAndDie(QStringLiteral("paint-and-die"), [](const QStringList &args) {
    // The first two arguments are the page id and the folder, in the order the test passes them.
    StoryPage page(args.value(0), args.value(1));
    page.setCurrentStyle(StrokeStyle::Marker);
    PageCanvasWidget canvas(page);
    canvas.show();
    if (!QTest::qWaitForWindowExposed(&canvas))
        return 2;
    QTest::mousePress(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, {100, 100});
    // Press and 20 moves, from x 110 to 300 in steps of 10.
    for (int x = 110; x <= 300; x += 10)
        QTest::mouseMove(canvas.viewport(), {x, 120});
    QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, {300, 120});
    ::kill(::getpid(), SIGKILL);
    return 1;
});

TEST_F(StoryPageViewTest, AStrokeIsInTheFileWhenTheProcessIsKilledRightAfterIt)
{
    QProcess child;
    child.start(fwtest::selfExecutable(),
                {QStringLiteral("--child"), QStringLiteral("paint-and-die"), page()._id(), page().superPath()});
    // Allows up to 60 seconds for the child to start, paint and die.
    ASSERT_TRUE(child.waitForFinished(60000));
    // A crash exit shows the kill ran; the return of 1 after it is never reached.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    const auto stored = reread();
    ASSERT_EQ(stored->lines().size(), 1);
    EXPECT_EQ(stored->lines().first().style(), StrokeStyle::Marker);
    // The press and the 20 moves give 21 vertexes. The release at the last move's point adds none.
    EXPECT_EQ(stored->lines().first().vertexes().size(), 21);
}

} // namespace
