/*
 * Drives the author picker that the library's edit menu opens for "Move" and "Copy", and checks
 * what it offers, what it asks, and what the store and the disk hold after each answer. Every test
 * starts with Anna owning two books, Ben owning none, and Anna's library open. pick enters
 * editing, taps a tile, answers the menu and returns the single picker it expects to find. The
 * other helpers read names off the picker's cells or count book folders on disk. A parameterised
 * suite runs one confirm-and-answer path for the four pairings of action and answer.
 */
#include "LibraryScreen.h"

#include "library/AuthorsViewController.h"
#include "library/StoryBookCell.h"
#include "shell/StoryUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

using fwtest::LibraryScreen;

namespace {

class AuthorPickerTest : public LibraryScreen
{
protected:
    void SetUp() override
    {
        LibraryScreen::SetUp();
        anna = addAuthor(QStringLiteral("Anna"));
        ben = addAuthor(QStringLiteral("Ben"));
        // The tests expect the library to show "First" at tile 0 and "Second" at tile 1, so the
        // indexes passed to pick follow that order, not the order of addBook; the numbers are
        // cover colours.
        addBook(*anna, QStringLiteral("Second"), 2);
        addBook(*anna, QStringLiteral("First"), 5);
        library = openLibrary(anna);
    }

    // "Move" or "Copy" from the tablet menu for the book at index.
    AuthorsViewController *pick(const QString &action, int index)
    {
        // The edit button is pressed only when the library is not editing yet, so a second pick in
        // the same test, as in the Move-then-Copy loop, does not press it again.
        if (!library->isEditing())
            click(library->editButton());
        click(tile(library, index));
        answer(alert(), action);
        auto pickers = shown<AuthorsViewController>();
        // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
        // returning void; value(0) gives nullptr on an empty list, and callers check that with
        // ASSERT_TRUE.
        EXPECT_EQ(pickers.size(), 1);
        return pickers.value(0);
    }

    // Names come back in cell order, so comparisons are order-sensitive: Copy must list Anna
    // before Ben.
    static QStringList offered(AuthorsViewController *picker)
    {
        QStringList names;
        for (StoryBookCell *cell : picker->cells())
            names.append(cell->name());
        return names;
    }

    // The book folders in the author's folder on disk.
    static QStringList bookFolders(const StoryUser &author)
    {
        // The author's folder is taken from where the photo lives; only subdirectories are listed,
        // so the photo and other files never count as books.
        return QDir(QFileInfo(author.photoPath()).absolutePath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // Returns nullptr when no cell carries the name.
    StoryBookCell *cellOf(AuthorsViewController *picker, const QString &name)
    {
        for (StoryBookCell *cell : picker->cells()) {
            if (cell->name() == name)
                return cell;
        }
        return nullptr;
    }

    std::shared_ptr<StoryUser> anna;
    std::shared_ptr<StoryUser> ben;
    StoryLibraryViewController *library = nullptr;
};

TEST_F(AuthorPickerTest, MovingOffersEveryAuthorButTheBooksOwnAndTheButtonCancels)
{
    const struct {
        const char *action;
        QStringList offered;
    } cases[] = {
        {"Move", {QStringLiteral("Ben")}},
        {"Copy", {QStringLiteral("Anna"), QStringLiteral("Ben")}},
    };
    for (const auto &actionCase : cases) {
        SCOPED_TRACE(actionCase.action);
        // The QPointer clears itself when the picker is deleted, which is how the later
        // EXPECT_FALSE proves Cancel closed it.
        QPointer<AuthorsViewController> picker = pick(QLatin1String(actionCase.action), 0);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->titleLabel()->text(), QStringLiteral("Pick an Author"));
        EXPECT_FALSE(picker->detailLabel()->isVisible());
        EXPECT_EQ(offered(picker), actionCase.offered);
        auto *cancel = picker->outlet<StoryButton>(QStringLiteral("doneButton"));
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(cancel->accessibleName(), QStringLiteral("Cancel"));
        click(cancel);
        EXPECT_FALSE(picker);
    }
    // After both rounds were cancelled, the store must be unchanged: two books for Anna, none for
    // Ben.
    EXPECT_EQ(reread(*anna)->books().size(), 2);
    EXPECT_TRUE(reread(*ben)->books().isEmpty());
}

TEST_F(AuthorPickerTest, MovingWithoutAnotherAuthorSaysSo)
{
    // With Ben removed, Anna is the only author, so a move has no target and the picker switches
    // to its empty state with a Done button.
    ASSERT_TRUE(root().removeUserAtIndexWithAIndex(int(root().users().indexOf(ben))));
    AuthorsViewController *picker = pick(QStringLiteral("Move"), 0);
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->cells().isEmpty());
    EXPECT_EQ(picker->titleLabel()->text(), QStringLiteral("No Other Authors"));
    EXPECT_TRUE(picker->detailLabel()->isVisible());
    EXPECT_EQ(picker->outlet<StoryButton>(QStringLiteral("doneButton"))->text(), QStringLiteral("Done"));
}

// The expected book counts after the answer; a null outcome means no result alert is expected and
// the picker stays open.
struct AnswerCase {
    const char *action;
    const char *answer;
    int annaBooks;
    int benBooks;
    const char *outcome;
};

class AuthorPickerAnswerTest : public AuthorPickerTest, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(AuthorPickerAnswerTest, CopyAndMoveAskFirstAndCancelLeavesTheStoreAsItWas)
{
    const AnswerCase &answerCase = GetParam();
    const QString action = QLatin1String(answerCase.action);
    // Index 1 is "Second", the title the confirmation alert must name.
    QPointer<AuthorsViewController> picker = pick(action, 1);
    ASSERT_TRUE(picker);
    click(cellOf(picker, QStringLiteral("Ben")));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("%1 \"Second\" to Ben?").arg(action));
    EXPECT_EQ(titlesOf(alert()), (QStringList{action, QStringLiteral("Cancel")}));
    EXPECT_TRUE(bookFolders(*ben).isEmpty()) << "nothing is copied before the answer";
    answer(alert(), QLatin1String(answerCase.answer));

    EXPECT_EQ(reread(*anna)->books().size(), answerCase.annaBooks);
    EXPECT_EQ(reread(*ben)->books().size(), answerCase.benBooks);
    // Counting folders on disk as well as books in the reread store means a move must also remove
    // Anna's folder, not just add Ben's.
    EXPECT_EQ(bookFolders(*anna).size(), answerCase.annaBooks);
    EXPECT_EQ(bookFolders(*ben).size(), answerCase.benBooks);
    if (!answerCase.outcome) {
        EXPECT_TRUE(picker) << "the picker stays for another choice";
        EXPECT_EQ(alert(), nullptr);
        return;
    }
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QLatin1String(answerCase.outcome));
    answer(alert(), QStringLiteral("OK"));
    EXPECT_TRUE(shown<AuthorsViewController>().isEmpty());
    // One tile per book plus the add tile: after a move Anna has one book, so two cells.
    EXPECT_EQ(library->collectionView()->cellCount(), answerCase.annaBooks + 1) << "the books and the add tile";
}

// Book 1 is "Second"; Anna keeps both books unless one moves.
INSTANTIATE_TEST_SUITE_P(Answers, AuthorPickerAnswerTest,
                         ::testing::Values(AnswerCase{"Copy", "Cancel", 2, 0, nullptr},
                                           AnswerCase{"Move", "Cancel", 2, 0, nullptr},
                                           AnswerCase{"Copy", "Copy", 2, 1, "Book Copied!"},
                                           AnswerCase{"Move", "Move", 1, 1, "Book Moved!"}));

TEST_F(AuthorPickerTest, CopyingToAnotherAuthorGivesAnIndependentCopy)
{
    // The id of tile 0's book, "First" with colour 5, so the copy can be shown to carry a new id.
    const QString original = anna->books().at(0)->_id();
    AuthorsViewController *picker = pick(QStringLiteral("Copy"), 0);
    ASSERT_TRUE(picker);
    snap(QStringLiteral("author-picker-tablet"));
    click(cellOf(picker, QStringLiteral("Ben")));
    answer(alert(), QStringLiteral("Copy"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Book Copied!"));
    answer(alert(), QStringLiteral("OK"));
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
    // Pages are loaded before one is removed; the original's pages are loaded the same way before
    // being counted.
    copy->loadPages();
    ASSERT_TRUE(copy->removePageAtIndex(0));
    auto annaAgain = reread(*anna);
    EXPECT_EQ(annaAgain->books().at(0)->title(), QStringLiteral("First"));
    annaAgain->books().at(0)->loadPages();
    EXPECT_EQ(annaAgain->books().at(0)->pages().size(), 1);
}

TEST_F(AuthorPickerTest, WithoutAuthorsThePickerSaysSoAndDoneClosesIt)
{
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone()}) {
        useDevice(profile);
        // An "Empty" store under the documents folder has no authors at all; the picker is built
        // and presented directly from the library, not through pick, once per device.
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
