/*
 * Checks that a second StoryPageView opened on the canvas page stays in step with the canvas's own
 * view through edits and undo. It also checks that flipping and double-tapping an item are saved
 * at once, without adding undo steps. The fixture's reread builds a fresh StoryPage from the
 * page's id and folder, so it shows only what has been stored.
 */
#include "canvas/PageCanvasWidget.h"
#include "canvas/PageRenderer.h"
#include "canvas/StoryImageView.h"
#include "canvas/StoryPageView.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "support/CanvasStore.h"

#include <QTest>

namespace {

using fwtest::CanvasStore;

class PageViewsFollowTest : public CanvasStore
{
protected:
    std::unique_ptr<StoryPage> reread()
    {
        return std::make_unique<StoryPage>(page()._id(), page().superPath());
    }
};

TEST_F(PageViewsFollowTest, TwoViewsOfOnePageBothFollowAnUndo)
{
    StoryPageView second(page());
    const auto item = addItem({60, 40}, Qt::blue);
    ASSERT_NE(second.viewForItem(*item), nullptr);
    page().setCurrentBackgroundColorWithColor(4);
    ASSERT_TRUE(page().undo());
    EXPECT_EQ(second.backgroundColor(), pageView().backgroundColor());
    // undo returns false once nothing is left to undo, which ends the loop.
    while (page().undo()) {
    }
    // Pending events run before the subviews are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(second.subviews().size(), 1);
    EXPECT_EQ(pageView().subviews().size(), 1);
    // A view made and dropped for a picture leaves the others attached.
    PageRenderer::render(page(), 1);
    // Rendering must leave the page's display pointing at the canvas view.
    EXPECT_EQ(page().display(), &pageView());
}

TEST_F(PageViewsFollowTest, DoubleTapAndMirrorAreSavedAtOnceWithoutAnUndoStep)
{
    StoryPageView second(page());
    const auto item = addItem({80, 60}, Qt::red);
    const qsizetype steps = page().history().size();
    viewOf(*item).actionFlipWithCenter();
    pageView().handleDoubleTap(pageView().boundingRect().center());
    EXPECT_EQ(second.subviews().first(), second.viewForItem(*item));
    auto saved = reread();
    ASSERT_EQ(saved->images().size(), 1);
    EXPECT_TRUE(saved->images().first()->isFlipped());
    EXPECT_FALSE(saved->images().first()->aboveDrawing());
    // The history length is the same as before the flip and the double tap.
    EXPECT_EQ(page().history().size(), steps);
}

} // namespace
