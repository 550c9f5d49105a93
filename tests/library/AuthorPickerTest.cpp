#include "LibraryScreen.h"

#include "library/AuthorsViewController.h"
#include "library/StoryBookCell.h"
#include "shell/StoryUtils.h"

#include <QLabel>

using fwtest::LibraryScreen;

namespace {

class AuthorPickerTest : public LibraryScreen
{
protected:
    void SetUp() override
    {
        LibraryScreen::SetUp();
        anna = makeAuthor(QStringLiteral("Anna"));
        ben = makeAuthor(QStringLiteral("Ben"));
        addBook(*anna, QStringLiteral("Second"), 2);
        addBook(*anna, QStringLiteral("First"), 5);
        library = openLibrary(anna);
    }

    // "Move" or "Copy" from the tablet menu for the book at index.
    AuthorsViewController *pick(const QString &action, int index)
    {
        if (!library->isEditing())
            click(library->editButton());
        click(tile(library, index));
        press(alert(), action);
        auto pickers = shown<AuthorsViewController>();
        EXPECT_EQ(pickers.size(), 1);
        return pickers.value(0);
    }

    StoryBookCell *cellOf(AuthorsViewController *picker, const QString &name)
    {
        for (StoryBookCell *cell : picker->cells()) {
            if (cell->currentStoryUser()->name() == name)
                return cell;
        }
        return nullptr;
    }

    std::shared_ptr<StoryUser> anna;
    std::shared_ptr<StoryUser> ben;
    StoryLibraryViewController *library = nullptr;
};

TEST_F(AuthorPickerTest, CopyingToAnotherAuthorGivesAnIndependentCopy)
{
    const QString original = anna->books().at(0)->_id();
    AuthorsViewController *picker = pick(QStringLiteral("Copy"), 0);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->titleLabel()->text(), QStringLiteral("Pick an Author"));
    EXPECT_FALSE(picker->detailLabel()->isVisible());
    EXPECT_EQ(picker->cells().size(), 2) << "every author is offered, the book's own too";
    snap(QStringLiteral("author-picker-tablet"));
    click(cellOf(picker, QStringLiteral("Ben")));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Story Copied!"));
    press(alert(), QStringLiteral("OK"));
    EXPECT_TRUE(shown<AuthorsViewController>().isEmpty());

    EXPECT_EQ(tile(library, 0)->name(), QStringLiteral("First")) << "the copy leaves the book here";
    auto benAgain = reread(*ben);
    ASSERT_EQ(benAgain->books().size(), 1);
    auto copy = benAgain->books().first();
    EXPECT_NE(copy->_id(), original);
    EXPECT_EQ(copy->title(), QStringLiteral("First"));
    EXPECT_EQ(copy->coverColor(), 5);

    // Changing the copy leaves the original as it was.
    ASSERT_TRUE(copy->setBookTitleWithTitle(QStringLiteral("Ben's First")));
    copy->loadPages();
    ASSERT_TRUE(copy->removePageAtIndex(0));
    auto annaAgain = reread(*anna);
    EXPECT_EQ(annaAgain->books().at(0)->title(), QStringLiteral("First"));
    annaAgain->books().at(0)->loadPages();
    EXPECT_EQ(annaAgain->books().at(0)->pages().size(), 1);
}

TEST_F(AuthorPickerTest, MovingTakesTheBookAwayAndMovingToItsOwnAuthorSaysWhy)
{
    AuthorsViewController *picker = pick(QStringLiteral("Move"), 1);
    ASSERT_TRUE(picker);
    click(cellOf(picker, QStringLiteral("Anna")));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Couldn't move the story"));
    press(alert(), QStringLiteral("OK"));
    EXPECT_EQ(anna->books().size(), 2);
    picker->onDone();
    EXPECT_TRUE(waitForTransitions(&screen()));

    picker = pick(QStringLiteral("Move"), 1);
    ASSERT_TRUE(picker);
    click(cellOf(picker, QStringLiteral("Ben")));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Story Moved!"));
    press(alert(), QStringLiteral("OK"));
    EXPECT_EQ(library->collectionView()->itemCount(), 2) << "one book and the add tile";
    EXPECT_EQ(tile(library, 0)->name(), QStringLiteral("First"));
    auto benAgain = reread(*ben);
    ASSERT_EQ(benAgain->books().size(), 1);
    EXPECT_EQ(benAgain->books().first()->title(), QStringLiteral("Second"));
    EXPECT_EQ(reread(*anna)->books().size(), 1);
}

TEST_F(AuthorPickerTest, WithoutAuthorsThePickerSaysSoAndDoneClosesIt)
{
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone()}) {
        useDevice(profile);
        StoryDataManager::setSharedStoryDataManager(
            std::make_shared<StoryDataManager>(QStringLiteral("Empty"), documents()));
        QPointer<AuthorsViewController> picker = AuthorsViewController::viewControllerItself();
        picker->setBookAction(BookAction::Copy);
        picker->presentPopupFromViewController(library);
        EXPECT_TRUE(waitForTransitions(&screen()));
        EXPECT_EQ(picker->titleLabel()->text(), QStringLiteral("No Authors"));
        EXPECT_TRUE(picker->detailLabel()->isVisible());
        EXPECT_TRUE(picker->cells().isEmpty());
        click(picker->outlet<StoryButton>(QStringLiteral("doneButton")));
        EXPECT_FALSE(picker);
    }
}

} // namespace
