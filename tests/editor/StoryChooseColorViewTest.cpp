#include "canvas/BrushPalette.h"
#include "editor/StoryChooseColorView.h"
#include "editor/StoryChooseColorViewDelegate.h"
#include "shell/ColorButton.h"
#include "support/ShellScreen.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

using fwtest::ShellScreen;

class ChosenColors : public StoryChooseColorViewDelegate
{
public:
    void colorPanelWithColorView(StoryChooseColorView *colorView, int colorIndex) override
    {
        chosen.append({colorView, colorIndex});
    }
    QList<QPair<StoryChooseColorView *, int>> chosen;
};

class StoryChooseColorViewTest : public ShellScreen
{
protected:
    StoryChooseColorView *stripFromLayout(int width = 400)
    {
        auto *strip = StoryChooseColorView::fromLayout(&screen());
        strip->setGeometry(10, 10, width, 74);
        strip->setDelegate(&delegate);
        strip->show();
        return strip;
    }
    ChosenColors delegate;
};

TEST_F(StoryChooseColorViewTest, MadeInCodeItHasNoColoursAndNoMark)
{
    StoryChooseColorView strip(&screen());
    EXPECT_EQ(strip.colorIndex(), -1);
    EXPECT_FALSE(strip.colors().has_value());
    EXPECT_EQ(strip.cell(0), nullptr);
    EXPECT_FALSE(strip.selectionView()->isVisibleTo(&strip));
}

TEST_F(StoryChooseColorViewTest, FromALayoutItShowsThePaletteInCellsOf74Points)
{
    StoryChooseColorView *strip = stripFromLayout();
    ASSERT_TRUE(strip->colors().has_value());
    ASSERT_EQ(strip->colors()->size(), BrushPalette::colorCount);
    for (int i = 0; i < BrushPalette::colorCount; ++i) {
        SCOPED_TRACE(i);
        ColorButton *cell = strip->cell(i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->color(), BrushPalette::colorForIndex(i));
        EXPECT_EQ(cell->geometry(), QRect(i * 74, 0, 74, 74));
        EXPECT_FALSE(cell->accessibleName().isEmpty());
    }
    EXPECT_EQ(strip->collectionView()->geometry(), QRect(0, 0, 400, 74));
}

TEST_F(StoryChooseColorViewTest, ATapTellsTheDelegateAndLeavesTheMarkToTheOwner)
{
    StoryChooseColorView *strip = stripFromLayout();
    strip->setColorIndexWithCIndex(1);
    QTest::mouseClick(strip->cell(4), Qt::LeftButton);
    ASSERT_EQ(delegate.chosen.size(), 1);
    EXPECT_EQ(delegate.chosen.first(), qMakePair(strip, 4));
    EXPECT_EQ(strip->colorIndex(), 1);
    EXPECT_EQ(strip->selectionView()->x(), 74);
}

TEST_F(StoryChooseColorViewTest, TheMarkSitsOnItsCellDarkOnWhite)
{
    StoryChooseColorView *strip = stripFromLayout();
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {12, false}, {28, false}};
    for (const auto &[index, dark] : cases) {
        SCOPED_TRACE(index);
        strip->setColorIndexWithCIndex(index);
        EXPECT_EQ(strip->colorIndex(), index);
        EXPECT_EQ(strip->selectionView()->geometry(), QRect(index * 74, 0, 74, 74));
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
    const std::pair<int, int> cases[] = {{14, 14 * 74 + 37 - 148}, {0, 0}, {28, bar->maximum()}};
    for (const auto &[index, offset] : cases) {
        SCOPED_TRACE(index);
        strip->setColorIndexWithCIndex(index);
        strip->scrollToColorIndex();
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == offset; }, 3000)) << bar->value();
    }
}

} // namespace
