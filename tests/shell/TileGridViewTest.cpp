/*
 * Tests TileGridView, which lays a model's rows out as cells of a scrolling grid and shows each
 * cell through a tile widget, made by a factory and bound to its row. The fixture shows a window,
 * watches a QStringListModel with Qt's model tester in fatal mode, and builds grids from GridCase
 * rows through makeGrid(). brokenInvariants() is the shared checker: cell count, tile centring,
 * tile text, how many tiles may exist, and which tiles are visible. The tests drive the grid
 * through random model and view changes, column alignment, Tab order and scrolling, focus when a
 * tile scrolls away, a held cell, a horizontal strip, touch drags, and deletion of the model.
 */
#include "shell/TileGridView.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QStringListModel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

namespace {

// Text the trailing tile shows, and the text expected for any cell past the model's rows.
const QString kAddTile = QStringLiteral("+");

// How the grid is set up; the rest is the same for every case.
struct GridCase {
    const char *name;
    Qt::Alignment alignment;
    int spacing;
    QMargins margins;
    bool trailingTile;
    // Grids flow top to bottom unless a row says otherwise.
    TileGridView::Flow flow = TileGridView::Flow::TopToBottom;
};

// Four setups; the fourth is the only one that flows left to right.
const GridCase kGrids[] = {
    {"justified, as the authors' home", Qt::AlignJustify, 10, {}, false},
    {"centred with an add tile, as the library", Qt::AlignHCenter, 0, {}, true},
    {"from the left, as the author picker", Qt::AlignLeft, 8, {20, 0, 0, 0}, false},
    {"flowing left to right, as a sticker strip", Qt::AlignHCenter, 10, {12, 0, 12, 0}, false,
     TileGridView::Flow::LeftToRight},
};
// Refers to the fourth row, so strip tests share its settings with the random test.
const GridCase &kStrip = kGrids[3];

// A grid of button tiles over a list of names, in a shown window, its model
// checked by Qt's model tester the whole time.
class TileGridViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(420, 330);
        window.show();
        // The window must be exposed before grids are built in it, so that layout and focus work.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The tester is parented to the model and goes with it; fatal mode aborts on the first
        // model inconsistency.
        new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal, &model);
    }

    TileGridView *makeGrid(const GridCase &gridCase)
    {
        // Assigning a new grid deletes the previous one before this one is built.
        grid = std::make_unique<TileGridView>(&window);
        grid->setGeometry(0, 0, 400, 330);
        grid->setFlow(gridCase.flow);
        // Cells are 90x70 and tiles 80x60, so a centred tile sits 5 points in from each side of
        // its cell.
        grid->setCellSize({90, 70});
        grid->setSpacing(gridCase.spacing);
        grid->setGridMargins(gridCase.margins);
        grid->setColumnAlignment(gridCase.alignment);
        // The factory counts every tile it makes into made; the binder writes the row's text onto
        // a tile.
        grid->setTiles(
            [this](QWidget *parent) {
                ++made;
                auto *tile = new QPushButton(parent);
                tile->resize(80, 60);
                tile->setFocusPolicy(Qt::StrongFocus);
                return tile;
            },
            [](QWidget *tile, const QModelIndex &row) {
                static_cast<QPushButton *>(tile)->setText(row.data().toString());
            });
        if (gridCase.trailingTile)
            grid->setTrailingTile([](QWidget *tile) { static_cast<QPushButton *>(tile)->setText(kAddTile); });
        grid->setModel(&model);
        grid->show();
        // The scroll bar comes and goes once the events are handled.
        QCoreApplication::processEvents();
        return grid.get();
    }

    QString textOf(int cell) const
    {
        // Cells without a tile give an empty string.
        auto *tile = qobject_cast<QPushButton *>(grid->tileAt(cell));
        return tile ? tile->text() : QString();
    }

    QString expectedText(int cell) const
    {
        // Cells past the model's rows can only be the add tile.
        return cell < model.rowCount() ? model.index(cell).data().toString() : kAddTile;
    }

    QStringList names(int count)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list.append(QStringLiteral("row %1").arg(++named));
        return list;
    }

    // What must hold after every change: the invariants that are broken.
    QStringList brokenInvariants(bool trailing)
    {
        // The largest column count seen so far feeds the tile bound, so a narrowing resize cannot
        // tighten it below what an earlier width could justify.
        mostColumns = qMax(mostColumns, grid->columnCount());
        const std::pair<const char *, std::function<QString()>> invariants[] = {
            {"one cell per row, and the add tile",
             [&] {
                 // One cell for each row, plus one for the add tile when the grid has it.
                 const int expected = model.rowCount() + (trailing ? 1 : 0);
                 return grid->cellCount() == expected ? QString() : QStringLiteral("%1 cells").arg(grid->cellCount());
             }},
            {"every cell on screen has its tile, centred in the cell",
             [&] {
                 for (int cell = 0; cell < grid->cellCount(); ++cell) {
                     const QRect area = grid->cellRect(cell);
                     // Cells outside the viewport need no tile.
                     if (!area.intersects(grid->viewport()->rect()))
                         continue;
                     const QWidget *tile = grid->tileAt(cell);
                     if (!tile || !tile->isVisible())
                         return QStringLiteral("cell %1 has no tile").arg(cell);
                     // The centred rect is found in the cell's own coordinates and then moved to
                     // the cell: a 90x70 cell with an 80x60 tile puts the tile at the cell's
                     // top-left plus (5, 5).
                     QRect centred(QPoint(), tile->size());
                     centred.moveCenter(QRect(QPoint(), area.size()).center());
                     if (tile->geometry() != centred.translated(area.topLeft()))
                         return QStringLiteral("the tile of cell %1 is not centred in it").arg(cell);
                 }
                 return QString();
             }},
            {"tile i shows row i",
             [&] {
                 for (int cell : grid->laidOutCells()) {
                     if (textOf(cell) != expectedText(cell))
                         return QStringLiteral("cell %1 shows \"%2\", not \"%3\"").arg(cell).arg(textOf(cell), expectedText(cell));
                 }
                 return QString();
             }},
            {"the tiles made are bounded by a screenful",
             [&] {
                 // The lines of cells that can touch the viewport, and one beyond each end.
                 const bool down = grid->flow() == TileGridView::Flow::TopToBottom;
                 // The pitch along the flow is the cell's height, or its width for a strip;
                 // spacing is left out, which makes the bound looser.
                 const int pitch = down ? grid->cellSize().height() : grid->cellSize().width();
                 longestView = qMax(longestView, down ? grid->viewport()->height() : grid->viewport()->width());
                 // For example, a 330-point view with a 70-point pitch gives 330/70 = 4 lines,
                 // plus 4, times 4 columns: at most 32 tiles.
                 const int bound = (longestView / pitch + 4) * mostColumns;
                 return grid->tileCount() <= bound ? QString() : QStringLiteral("%1 tiles").arg(grid->tileCount());
             }},
            {"no tile is shown but the laid-out cells' ones",
             [&] {
                 // Tiles are children of the viewport; the number visible within the grid must
                 // equal the number of laid-out cells.
                 const QList<QPushButton *> tiles = grid->viewport()->findChildren<QPushButton *>();
                 const auto shown = std::count_if(tiles.begin(), tiles.end(),
                                                  [this](QPushButton *tile) { return tile->isVisibleTo(grid.get()); });
                 return shown == grid->laidOutCells().size() ? QString() : QStringLiteral("%1 shown").arg(shown);
             }},
        };
        QStringList broken;
        // Runs every check and gathers each failure, so one step can report several broken
        // invariants at once.
        for (const auto &[name, check] : invariants) {
            const QString what = check();
            if (!what.isEmpty())
                broken.append(QLatin1String(name) + QStringLiteral(": ") + what);
        }
        return broken;
    }

    QWidget window;
    QStringListModel model;
    // Declared after window and model, so the grid is destroyed first, before the model it watches
    // and before the window that would otherwise delete it as a child.
    std::unique_ptr<TileGridView> grid;
    int made = 0;
    int named = 0;
    int mostColumns = 0;
    int longestView = 0;
};

TEST_F(TileGridViewTest, TheTilesFollowARandomRunOfInsertsRemovalsMovesResetsAndChanges)
{
    for (const GridCase &gridCase : kGrids) {
        SCOPED_TRACE(gridCase.name);
        // Every grid starts from 12 rows, with its counters cleared.
        model.setStringList(names(12));
        made = 0;
        mostColumns = 0;
        longestView = 0;
        makeGrid(gridCase);
        // A fixed seed makes the 300 steps the same on every run, so the failing step number is
        // reproducible.
        std::mt19937 random(20261214);
        // Returns a value in [0, end); an end below 1 is treated as 1, so the result is 0.
        const auto below = [&random](int end) { return int(random() % unsigned(qMax(1, end))); };
        const std::pair<const char *, std::function<void()>> changes[] = {
            {"insert",
             [&] {
                 // at may equal rowCount, which appends.
                 const int at = below(model.rowCount() + 1);
                 const int count = 1 + below(3);
                 // Rows are inserted empty and then named one by one, which also exercises
                 // dataChanged on new rows.
                 model.insertRows(at, count);
                 const QStringList added = names(count);
                 for (int i = 0; i < count; ++i)
                     model.setData(model.index(at + i), added[i]);
             }},
            {"remove",
             [&] {
                 if (model.rowCount() == 0)
                     return;
                 const int at = below(model.rowCount());
                 // The count is clipped to the rows from at onwards.
                 model.removeRows(at, qMin(1 + below(3), model.rowCount() - at));
             }},
            {"move",
             [&] {
                 if (model.rowCount() < 2)
                     return;
                 const int from = below(model.rowCount());
                 int to = below(model.rowCount() + 1);
                 // A target of from or from + 1 would leave the row where it is, so it is
                 // redirected to the other end: from 0 with to 1 becomes rowCount.
                 if (to == from || to == from + 1)
                     to = from == 0 ? model.rowCount() : 0;
                 ASSERT_TRUE(model.moveRows({}, from, 1, {}, to));
             }},
            {"reset", [&] { model.setStringList(names(below(40))); }},
            {"change", [&] {
                 if (model.rowCount() > 0)
                     model.setData(model.index(below(model.rowCount())), names(1).first());
             }},
            {"scroll", [&] { grid->flowScrollBar()->setValue(below(grid->flowScrollBar()->maximum() + 1)); }},
            {"narrow or widen", [&] { grid->resize(200 + below(300), grid->height()); }},
        };
        for (int step = 0; step < 300; ++step) {
            const auto &[name, change] = changes[below(int(std::size(changes)))];
            change();
            const QStringList broken = brokenInvariants(gridCase.trailingTile);
            ASSERT_TRUE(broken.isEmpty()) << "after step " << step << " (" << name << "): "
                                          << qPrintable(broken.join(QStringLiteral("; ")));
        }
        // Every tile the factory made is still held by the grid, so recycling reuses tiles rather
        // than making replacements.
        EXPECT_EQ(made, grid->tileCount()) << "every tile made is counted";
        // Destroys the grid before the next setup builds its own.
        grid.reset();
    }
}

TEST_F(TileGridViewTest, ColumnsAreJustifiedCentredOrPackedFromTheLeft)
{
    const struct {
        const GridCase &grid;
        QList<int> lefts;
    } cases[] = {
        // 400 points wide, cells of 90: four columns.
        {kGrids[0], {0, 103, 207, 310}},
        {kGrids[1], {20, 110, 200, 290}},
        {kGrids[2], {20, 118, 216}},
    };
    model.setStringList(names(8));
    for (const auto &layoutCase : cases) {
        SCOPED_TRACE(layoutCase.grid.name);
        makeGrid(layoutCase.grid);
        const int columns = grid->columnCount();
        QList<int> lefts;
        for (int column = 0; column < columns; ++column)
            lefts.append(grid->cellRect(column).left());
        EXPECT_EQ(lefts, layoutCase.lefts);
        EXPECT_EQ(grid->cellRect(columns).left(), lefts.first()) << "the next row starts under the first";
        // The second row starts one cell height plus the spacing down; no case has a top margin.
        EXPECT_EQ(grid->cellRect(columns).top(), 70 + layoutCase.grid.spacing);
    }
}

TEST_F(TileGridViewTest, TabGoesThroughTheTilesInOrderAndScrollsThemIntoSight)
{
    model.setStringList(names(30));
    makeGrid(kGrids[0]);
    // Recycle the tiles, so that the order they were made in is not the
    // order of the cells.
    QScrollBar *bar = grid->verticalScrollBar();
    // Scrolling to the end, the middle and back to the top recycles tiles out of creation order.
    bar->setValue(bar->maximum());
    bar->setValue(bar->maximum() / 2);
    bar->setValue(0);
    window.activateWindow();
    // Focus is given with the tab reason, and the test waits for it because window activation is
    // asynchronous.
    grid->tileAt(0)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return grid->tileAt(0)->hasFocus(); }));

    QList<int> reached{0};
    for (int press = 1; press < model.rowCount(); ++press) {
        // One Tab for each remaining cell; each focused tile must lie wholly inside the viewport,
        // so Tab scrolls it into sight.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        reached.append(grid->cellOfTile(focused));
        ASSERT_TRUE(grid->viewport()->rect().contains(focused->geometry())) << "cell " << reached.last() << " in sight";
    }
    QList<int> everyCell;
    for (int cell = 0; cell < model.rowCount(); ++cell)
        everyCell.append(cell);
    EXPECT_EQ(reached, everyCell);

    // Backtab from the last cell goes to the one before it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(grid->cellOfTile(QApplication::focusWidget()), model.rowCount() - 2);
}

// A focused tile scrolled away gives the focus to the grid: the focus does
// not jump to another tile and pull the grid back.
TEST_F(TileGridViewTest, ScrollingAFocusedTileAwayKeepsTheScrollWhereItWasTaken)
{
    model.setStringList(names(40));
    makeGrid(kGrids[1]);
    window.activateWindow();
    // With the first tile focused, scrolling to the end moves it out of sight.
    grid->tileAt(0)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return grid->tileAt(0)->hasFocus(); }));
    QScrollBar *bar = grid->verticalScrollBar();
    bar->setValue(bar->maximum());
    EXPECT_EQ(bar->value(), bar->maximum());
    // The focus passes to the grid itself, and the scroll position stays at the maximum.
    EXPECT_TRUE(grid->hasFocus());
}

// A row dragged by its grip keeps its tile, and with it the pointer, while
// the list scrolls it out of reach; let go, the tile is reused again.
TEST_F(TileGridViewTest, AHeldCellKeepsItsTileOutOfReach)
{
    model.setStringList(names(40));
    makeGrid(kGrids[1]);
    QWidget *held = grid->tileAt(0);
    ASSERT_TRUE(held);
    // Holding cell 0 keeps its tile alive and bound while the cell is scrolled out of reach.
    grid->holdCell(0);
    QScrollBar *bar = grid->verticalScrollBar();
    bar->setValue(bar->maximum());
    EXPECT_EQ(grid->tileAt(0), held);
    EXPECT_TRUE(held->isVisibleTo(grid.get()));
    // Placed where its cell is: (70 - 60) / 2 = 5 points below the cell's top.
    EXPECT_EQ(held->geometry().top() - grid->cellRect(0).top(), (grid->cellSize().height() - held->height()) / 2)
        << "placed where its cell is, out of sight";
    EXPECT_EQ(textOf(0), expectedText(0));
    // -1 releases the hold, so the tile can be recycled and cell 0 has no tile any more.
    grid->holdCell(-1);
    EXPECT_FALSE(grid->tileAt(0));
    EXPECT_FALSE(held->isVisibleTo(grid.get()));
}

// A strip one cell high: the cells side by side, scrolled horizontally, the
// focused one brought into sight.
TEST_F(TileGridViewTest, AStripFlowsLeftToRightAndScrollsTheFocusedTileIntoSight)
{
    model.setStringList(names(20));
    makeGrid(kStrip);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An 80-point height with 70-point cells fits a single line of cells.
    grid->resize(400, 80);
    ASSERT_EQ(grid->columnCount(), 1) << "one cell across the height";
    // The left margin is 12, and (80 - 70) / 2 = 5 centres the line vertically.
    EXPECT_EQ(grid->cellRect(0), QRect(12, 5, 90, 70)) << "centred across the height, after the margin";
    // 12 + 90 + 10 spacing = 112.
    EXPECT_EQ(grid->cellRect(1).topLeft(), QPoint(112, 5)) << "the next cell beside it";
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    // The content length is both margins, 20 cells and 19 gaps: 12 + 1800 + 190 + 12 = 2014
    // points, minus the visible width.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 12 + 20 * 90 + 19 * 10 + 12 - grid->viewport()->width());

    window.activateWindow();
    grid->tileAt(0)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return grid->tileAt(0)->hasFocus(); }));
    for (int press = 1; press < model.rowCount(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        ASSERT_EQ(grid->cellOfTile(focused), press);
        ASSERT_TRUE(grid->viewport()->rect().contains(focused->geometry())) << "cell " << press << " in sight";
    }
    // A 100-point pitch (90 + 10) gives 4 cells in a 400-point view, plus one beyond each end.
    EXPECT_LE(grid->laidOutCells().size(), 400 / 100 + 2) << "the cells in sight and one beyond each end";
}

// A finger's drag that starts on a tile scrolls the grid and clicks nothing;
// a tap still clicks.
TEST_F(TileGridViewTest, AFingersDragScrollsWithoutClickingTheTileItStartedOn)
{
    // Static, so the touch device is created once for the process and reused.
    static QPointingDevice *const finger = QTest::createTouchDevice();
    model.setStringList(names(40));
    makeGrid(kGrids[0]);
    int clicks = 0;
    // Presses at the tile's centre in window coordinates, moves by `by` in ten steps 20 ms apart,
    // then releases; counts the tile's clicks only for the duration of the gesture.
    const auto touch = [&](QWidget *tile, QPoint by) {
        const QMetaObject::Connection counting =
            QObject::connect(qobject_cast<QPushButton *>(tile), &QPushButton::clicked, [&clicks] { ++clicks; });
        const QPoint from = tile->mapTo(&window, tile->rect().center());
        QTest::touchEvent(&window, finger).press(0, from, &window);
        // A null offset sends no moves at all, which makes the gesture a plain tap.
        for (int step = 1; step <= 10 && !by.isNull(); ++step) {
            QTest::touchEvent(&window, finger).move(0, from + by * step / 10, &window);
            QTest::qWait(20);
        }
        QTest::touchEvent(&window, finger).release(0, from + by, &window);
        QObject::disconnect(counting);
    };
    touch(grid->tileAt(5), QPoint(0, -150));
    // A 150-point drag upward must scroll the grid by at least 100.
    EXPECT_GE(grid->verticalScrollBar()->value(), 100);
    EXPECT_EQ(clicks, 0);
    QScroller *scroller = QScroller::scroller(grid->viewport());
    // Waits, for up to five seconds, until the scroller has come to rest before the tap.
    ASSERT_TRUE(QTest::qWaitFor([scroller] { return scroller->state() == QScroller::Inactive; }, 5000));
    // Taps the tile of the ninth laid-out cell, or of cell 0 if fewer cells are laid out.
    touch(grid->tileAt(grid->laidOutCells().value(8)), QPoint());
    EXPECT_EQ(clicks, 1);
}

TEST_F(TileGridViewTest, AModelThatGoesLeavesAnEmptyGrid)
{
    auto owned = std::make_unique<QStringListModel>(names(5));
    makeGrid(kGrids[0]);
    // A model owned by the test replaces the fixture's model.
    grid->setModel(owned.get());
    EXPECT_EQ(grid->laidOutCells().size(), 5);
    // Deleting the model must empty the grid: no cells and no laid-out cells.
    owned.reset();
    EXPECT_EQ(grid->cellCount(), 0);
    EXPECT_TRUE(grid->laidOutCells().isEmpty());
}

} // namespace
