/*
 * Tests a strip that lays the brush palette out as square cells, one or two rows tall, filled
 * column by column and scrolled sideways in a viewport. The fixture's stripFromLayout builds each
 * strip from the shell screen's layout, sizes it, and records each colorChosen signal in chosen,
 * so a test can tell a pick from a scroll or a focus move. The cases cover cell size by width or
 * height, a selection mark that follows setColorIndexWithCIndex but not taps, and scrolling by
 * code, wheel, drag and keys.
 */
#include "canvas/BrushPalette.h"
#include "editor/StoryChooseColorView.h"
#include "shell/ColorButton.h"
#include "support/ShellScreen.h"

#include <QApplication>
#include <QLabel>
#include <QWheelEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTest>

namespace {

using fwtest::ShellScreen;

class StoryChooseColorViewTest : public ShellScreen
{
protected:
    // The height is fixed at 74, so only the width picks the arrangement unless a test later
    // resizes the strip.
    StoryChooseColorView *stripFromLayout(int width = 400)
    {
        auto *strip = StoryChooseColorView::fromLayout(&screen());
        strip->setGeometry(10, 10, width, 74);
        // With the strip as the connection's context, the lambda stops firing once that strip is
        // destroyed.
        QObject::connect(strip, &StoryChooseColorView::colorChosen, strip,
                         [this, strip](int colorIndex) { chosen.append({strip, colorIndex}); });
        strip->show();
        return strip;
    }
    // Each colour a strip said was chosen, with the strip.
    QList<QPair<StoryChooseColorView *, int>> chosen;
};

// Built with the constructor rather than fromLayout, the strip has no palette: colorIndex is -1,
// colors() is empty, cell(0) is null and the mark is hidden.
TEST_F(StoryChooseColorViewTest, MadeInCodeItHasNoColoursAndNoMark)
{
    StoryChooseColorView strip(&screen());
    EXPECT_EQ(strip.colorIndex(), -1);
    EXPECT_FALSE(strip.colors().has_value());
    EXPECT_EQ(strip.cell(0), nullptr);
    EXPECT_FALSE(strip.selectionView()->isVisibleTo(&strip));
}

// Whether the colour's cell lies whole inside the strip's visible part.
bool wholeInView(StoryChooseColorView &strip, int index)
{
    // Maps the cell's top-left corner into viewport coordinates and requires the whole rectangle
    // to fit, so a cell clipped by either edge counts as out of view.
    QWidget *viewport = strip.collectionView()->viewport();
    const QWidget *cell = strip.cell(index);
    return viewport->rect().contains(QRect(cell->mapTo(viewport, QPoint(0, 0)), cell->size()));
}

int wholeCellsInView(StoryChooseColorView &strip)
{
    int count = 0;
    for (int index = 0; index < BrushPalette::colorCount; ++index)
        count += wholeInView(strip, index) ? 1 : 0;
    return count;
}

int scrollOffset(StoryChooseColorView &strip)
{
    return strip.collectionView()->horizontalScrollBar()->value();
}

struct StripSizeCase
{
    const char *device;
    int width; // what the device's toolbar leaves to the strip
    StoryChooseColorView::Arrangement arrangement;
    int wholeCells;
};

TEST_F(StoryChooseColorViewTest, FromALayoutItShowsThePaletteInOrderWithSixOrMoreWholeCells)
{
    // Whole cells are whole columns times two rows: 310 / 37 leaves 8 columns, giving 16 cells;
    // 245 leaves 6, giving 12; 147 leaves 3, giving 6; at 90 the side drops to 30, and 90 / 30
    // leaves 3 columns, giving 6 cells.
    const StripSizeCase cases[] = {
        {"tablet", 310, {2, 37}, 16},
        {"phone", 245, {2, 37}, 12},
        {"phone-small", 147, {2, 37}, 6},
        {"narrower still", 90, {2, 30}, 6},
    };
    for (const StripSizeCase &test : cases) {
        SCOPED_TRACE(test.device);
        StoryChooseColorView *strip = stripFromLayout(test.width);
        ASSERT_TRUE(strip->colors().has_value());
        ASSERT_EQ(strip->colors()->size(), BrushPalette::colorCount);
        EXPECT_EQ(strip->arrangement(), test.arrangement);
        const int side = test.arrangement.side;
        // With side 37 the two rows fill the 74-pixel height exactly, so index 5 sits at (74, 37);
        // with side 30 they are centred 7 pixels down, so index 3 sits at (30, 37).
        for (int i = 0; i < BrushPalette::colorCount; ++i) {
            SCOPED_TRACE(i);
            ColorButton *cell = strip->cell(i);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->color(), BrushPalette::colorForIndex(i));
            // Column by column, so the strip walks the palette in its order.
            EXPECT_EQ(cell->geometry(), QRect(i / 2 * side, (74 - 2 * side) / 2 + i % 2 * side, side, side));
            EXPECT_FALSE(cell->accessibleName().isEmpty());
        }
        EXPECT_GE(wholeCellsInView(*strip), test.wholeCells);
        delete strip;
    }
}

TEST_F(StoryChooseColorViewTest, OneRowOfLargeCellsWhenTheStripIsTooLowForTwo)
{
    StoryChooseColorView *strip = stripFromLayout(400);
    // At height 60 the strip uses one row whose side equals the height: cell 3 starts at 3 * 60 =
    // 180, and 400 / 60 leaves 6 whole cells.
    strip->resize(400, 60);
    EXPECT_EQ(strip->arrangement(), (StoryChooseColorView::Arrangement{1, 60}));
    EXPECT_EQ(strip->cell(3)->geometry(), QRect(180, 0, 60, 60));
    EXPECT_EQ(wholeCellsInView(*strip), 6);
}

TEST_F(StoryChooseColorViewTest, ATapTellsTheColourAndLeavesTheMarkToTheOwner)
{
    StoryChooseColorView *strip = stripFromLayout();
    // The mark is set on colour 1 first, so the test can see that the tap on cell 4 emits 4 while
    // the mark stays on 1.
    strip->setColorIndexWithCIndex(1);
    QTest::mouseClick(strip->cell(4), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first(), qMakePair(strip, 4));
    EXPECT_EQ(strip->colorIndex(), 1);
    EXPECT_EQ(strip->selectionView()->geometry(), strip->cell(1)->geometry());
}

TEST_F(StoryChooseColorViewTest, TheMarkSitsOnItsCellDarkOnWhite)
{
    StoryChooseColorView *strip = stripFromLayout();
    // Only index 0 expects selectionHighlighted to be true.
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {12, false}, {28, false}};
    for (const auto &[index, dark] : cases) {
        SCOPED_TRACE(index);
        strip->setColorIndexWithCIndex(index);
        EXPECT_EQ(strip->colorIndex(), index);
        EXPECT_EQ(strip->selectionView()->geometry(), strip->cell(index)->geometry());
        EXPECT_TRUE(strip->selectionView()->isVisibleTo(strip));
        EXPECT_EQ(strip->selectionHighlighted(), dark);
        EXPECT_EQ(strip->cell(index)->accessibleDescription(), QStringLiteral("Chosen"));
    }
}

TEST_F(StoryChooseColorViewTest, ScrollingCentresTheMarkedColourWithinTheStrip)
{
    StoryChooseColorView *strip = stripFromLayout(296);
    QScrollBar *bar = strip->collectionView()->horizontalScrollBar();
    // Centred where possible; the ends of the strip stop it.
    const std::pair<int, int> cases[] = {{14, 7 * 37 + 19 - 148}, {0, 0}, {28, bar->maximum()}};
    for (const auto &[index, offset] : cases) {
        SCOPED_TRACE(index);
        strip->setColorIndexWithCIndex(index);
        strip->scrollToColorIndex();
        // The offset is polled for up to three seconds because the scroll may animate, and the
        // value reached is printed on failure.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == offset; }, 3000)) << bar->value();
    }
}

TEST_F(StoryChooseColorViewTest, TheMarkedColourScrollsWholeIntoViewFromEitherSide)
{
    StoryChooseColorView *strip = stripFromLayout(147);
    // Index 8 starts column 4, cut by the strip's right edge; index 2 is cut
    // by the left edge once the strip has scrolled on.
    const std::pair<int, int> cases[] = {{0, 8}, {60, 2}, {0, 28}};
    for (const auto &[offset, index] : cases) {
        SCOPED_TRACE(index);
        strip->collectionView()->horizontalScrollBar()->setValue(offset);
        // Each case must start with its cell out of view, so a pass shows that
        // setColorIndexWithCIndex scrolled the cell in.
        ASSERT_FALSE(wholeInView(*strip, index));
        strip->setColorIndexWithCIndex(index);
        EXPECT_TRUE(QTest::qWaitFor([&] { return wholeInView(*strip, index); }, 3000)) << scrollOffset(*strip);
        EXPECT_TRUE(strip->selectionView()->isVisible());
        EXPECT_EQ(strip->selectionView()->geometry(), strip->cell(index)->geometry());
    }
}

TEST_F(StoryChooseColorViewTest, TheWheelUpAndDownAndADragScrollTheStripWithoutChoosing)
{
    StoryChooseColorView *strip = stripFromLayout(147);
    QWidget *viewport = strip->collectionView()->viewport();
    const QPoint middle = viewport->rect().center();
    auto wheel = [&](QPoint angle) {
        // Only an angle delta is given, with no pixel delta, and the event goes straight to the
        // viewport.
        QWheelEvent event(middle, viewport->mapToGlobal(middle), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    // Each 120 of angle moves one 37-pixel column: -120 gives 37, -240 adds two columns to reach
    // 111, +120 goes back to 74, and a sideways +120 goes back to 37.
    wheel(QPoint(0, -120));
    EXPECT_EQ(scrollOffset(*strip), 37) << "one notch down: one column on";
    wheel(QPoint(0, -240));
    EXPECT_EQ(scrollOffset(*strip), 3 * 37);
    wheel(QPoint(0, 120));
    EXPECT_EQ(scrollOffset(*strip), 2 * 37) << "up: back";
    wheel(QPoint(120, 0));
    EXPECT_EQ(scrollOffset(*strip), 37) << "sideways as before";

    // A drag to the left, started on a swatch, moves the strip on.
    const int before = scrollOffset(*strip);
    QWidget *swatch = strip->cell(6);
    const QPoint from = swatch->rect().center();
    const QPoint start = swatch->mapTo(viewport, from);
    // The press lands on swatch 6, but the moves go to the viewport, each 10 pixels further left
    // with pauses, so the drag covers 100 pixels over about 300 ms.
    QTest::mousePress(swatch, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step) {
        // As a hand moves: the strip follows between one event and the next.
        QTest::mouseMove(viewport, start - QPoint(step * 10, 0), 10);
        QTest::qWait(20);
    }
    EXPECT_GE(scrollOffset(*strip), before + 80);
    const int letGo = scrollOffset(*strip);
    // The release comes where the last move ended; after the scroller goes inactive, the offset
    // must lie on a column boundary or at the maximum.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start - QPoint(100, 0), 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return scrollOffset(*strip) > letGo; }, 3000)) << "it glides on";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QScroller::scroller(viewport)->state() == QScroller::Inactive; }, 5000));
    const int rest = scrollOffset(*strip);
    EXPECT_TRUE(rest % 37 == 0 || rest == strip->collectionView()->horizontalScrollBar()->maximum())
        << rest << ": it comes to rest on a whole column";
    EXPECT_TRUE(chosen.isEmpty()) << "a drag picks no colour";
}

TEST_F(StoryChooseColorViewTest, ArrowKeysWalkTheSwatchesInViewAndEnterOrSpacePicks)
{
    StoryChooseColorView *strip = stripFromLayout(147);
    strip->cell(0)->setFocus();
    struct Step
    {
        Qt::Key key;
        int focused;
    };
    // Two rows: Right goes a column on, Down to the colour under it.
    const Step steps[] = {{Qt::Key_Right, 2}, {Qt::Key_Down, 3}, {Qt::Key_Right, 5}, {Qt::Key_Right, 7},
                          {Qt::Key_Right, 9}, {Qt::Key_Right, 11}, {Qt::Key_Up, 10}, {Qt::Key_Left, 8}};
    // At width 147 only 3 columns show whole, so reaching 9 and 11 in columns 4 and 5 needs
    // scrolling, which the wholeInView check on each step catches.
    for (const Step &step : steps) {
        SCOPED_TRACE(step.focused);
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), strip->cell(step.focused));
        EXPECT_TRUE(wholeInView(*strip, step.focused)) << scrollOffset(*strip);
    }
    // Return picks 8, and Left moves focus to 6 without picking. Space and Enter then both pick 6,
    // so the arrow moves add nothing to chosen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(chosen, (QList<QPair<StoryChooseColorView *, int>>{{strip, 8}, {strip, 6}, {strip, 6}}));
}

} // namespace
