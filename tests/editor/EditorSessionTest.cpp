/*
 * Checks EditorSession against a real StoryBook in a temporary store, where the fixture gives an
 * author one book with its pages loaded. The long test makes seeded random inserts, removals,
 * moves and explicit shows on the book. After each step it checks a table of invariants, using
 * signal spies that count what the session announced during that step. The other tests cover a
 * book read again from disk, when the session's tool gets written into a page, and how a failed
 * save is reported and then recovered from.
 */
#include "editor/EditorSession.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/FileLimits.h"
#include "support/TempStore.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <random>

namespace {

class EditorSessionTest : public fwtest::TempStore
{
protected:
    void SetUp() override
    {
        TempStore::SetUp();
        // The author is made with an empty image, and its books must load before a book can be
        // added to it.
        auto author = root().addUserWithAName(QStringLiteral("Mia"), QImage());
        ASSERT_TRUE(author && author->loadBooks());
        book = author->addBookWithTitle(QStringLiteral("Sea"), 3);
        ASSERT_TRUE(book);
        book->loadPages();
    }

    void addPages(int count)
    {
        // Only adds pages, so a book that already has `count` or more pages is left as it is.
        while (book->pages().size() < count)
            ASSERT_TRUE(book->addPageWithTitle(QString()));
    }

    // A new page put into the book at index, as the page manager puts one.
    bool insertPage(int index)
    {
        // The new page has no id yet and lives under the book's base path. It is saved before the
        // book takes it, and the result is false if either step fails.
        auto page = std::make_shared<StoryPage>(std::nullopt, book->basePath());
        return page->save() && book->addPageWithPage(page, index);
    }

    std::shared_ptr<StoryBook> book;
    EditorSession session;
};

// What a step did to the book and which page the session should show after it.
struct Step
{
    QString name;
    // The session's page before the step, which is compared after the step to decide whether an
    // announcement was due.
    std::shared_ptr<StoryPage> shownBefore;
    // Starts equal to shownBefore, and changes only when a step removes the shown page or shows
    // another one.
    std::shared_ptr<StoryPage> expected;
    // How many currentPageChanged signals the session sent during this one step.
    int pageChanges = 0;
};

struct Invariant
{
    const char *name;
    std::function<bool(const EditorSession &, const StoryBook &, const Step &)> holds;
};

// Every invariant is checked after every step, and a failing one prints its name.
const Invariant invariants[] = {
    {"a page is shown exactly when the book has pages, or none was left to show",
     [](const EditorSession &s, const StoryBook &, const Step &step) { return s.currentPage() == step.expected; }},
    {"the index is the shown page's place in the book",
     [](const EditorSession &s, const StoryBook &b, const Step &) {
         // With a page shown, the index must be in range and point at that very page object; with
         // none shown, the index must be -1.
         return s.currentPage() ? s.currentIndex() >= 0 && s.currentIndex() < b.pages().size()
                                      && b.pages().at(s.currentIndex()) == s.currentPage()
                                : s.currentIndex() == -1;
     }},
    {"another page is announced once, the same page never",
     [](const EditorSession &s, const StoryBook &, const Step &step) {
         // For example, a move that keeps the same page shown must send no currentPageChanged at
         // all.
         return step.pageChanges == (s.currentPage() != step.shownBefore ? 1 : 0);
     }},
    {"the page shown paints with the session's tool",
     [](const EditorSession &s, const StoryBook &, const Step &) {
         // Having no page shown passes this check; otherwise the page's own style, width and
         // colour must match the session's tool.
         const StoryPage *page = s.currentPage().get();
         return !page
                || (page->currentStyle() == s.tool().style && page->currentWidth() == s.tool().width
                    && page->currentColor() == s.tool().color);
     }},
};

TEST_F(EditorSessionTest, TheShownPageIsFollowedThroughRandomInsertsMovesAndRemovals)
{
    // Fixed seeds make every run repeat the same steps. The book is shared by all seeds: addPages
    // only tops it up to five pages, and the session is detached at the end of each seed.
    for (const unsigned seed : {1u, 7u, 42u, 2026u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // below(n) gives an int from 0 to n-1, so n must be at least 1. The switch only calls
        // below(size) when size is above zero, and inserts use size + 1.
        const auto below = [&random](qsizetype bound) {
            return int(std::uniform_int_distribution<qsizetype>(0, bound - 1)(random));
        };
        addPages(5);
        session.setBook(book);
        // The pen and colour are chosen up front, so the fourth invariant has a tool to compare
        // the shown page against.
        session.choosePen(2, 3);
        session.chooseColor(7);
        // The spies are made after setBook and cleared each step, so they count only what a single
        // step causes.
        QSignalSpy pageChanges(&session, &EditorSession::currentPageChanged);
        QSignalSpy indexChanges(&session, &EditorSession::currentIndexChanged);

        for (int stepNumber = 0; stepNumber < 80; ++stepNumber) {
            Step step;
            step.shownBefore = session.currentPage();
            step.expected = step.shownBefore;
            // This is a reference, so after the book changes it already shows the new order, which
            // the removal case relies on.
            const StoryBook::PageList &pages = book->pages();
            const int size = int(pages.size());
            pageChanges.clear();
            indexChanges.clear();
            // An empty book can only take an insert. Otherwise 0 inserts, 1 removes, 2 and 3 move
            // (so moves come twice as often) and 4 shows a page.
            switch (size == 0 ? 0 : below(5)) {
            case 0: {
                // `at` may equal size, which adds the page after the last one.
                const int at = below(size + 1);
                step.name = QStringLiteral("insert at %1").arg(at);
                ASSERT_TRUE(insertPage(at));
                break;
            }
            case 1: {
                const int at = below(size);
                step.name = QStringLiteral("remove %1").arg(at);
                // Read before the removal, because afterwards the page at `at` is a different one.
                const bool shownGoes = pages.at(at) == step.shownBefore;
                ASSERT_TRUE(book->removePageAtIndex(at));
                if (shownGoes)
                    step.expected = pages.isEmpty() ? nullptr : pages.at(std::min(at, int(pages.size()) - 1));
                break;
            }
            case 2:
            case 3: {
                const int from = below(size);
                // from and to may be the same, which leaves the order unchanged.
                const int to = below(size);
                step.name = QStringLiteral("move %1 to %2").arg(from).arg(to);
                // Inserts and moves leave expected as it was: the session must follow the same
                // page to its new index.
                ASSERT_TRUE(book->movePageFromIndex(from, to));
                break;
            }
            default: {
                const int at = below(size);
                step.name = QStringLiteral("show %1").arg(at);
                ASSERT_TRUE(session.showPage(pages.at(at)));
                step.expected = pages.at(at);
                break;
            }
            }
            // Stored in the step before the invariants read it.
            step.pageChanges = int(pageChanges.size());
            SCOPED_TRACE(QStringLiteral("step %1: %2").arg(stepNumber).arg(step.name).toStdString());
            for (const Invariant &invariant : invariants)
                EXPECT_TRUE(invariant.holds(session, *book, step)) << invariant.name;
            // When the same page stays shown, the last index signal must carry the place it ended
            // up in. For example, with page 2 shown and an insert at 0, it must carry 3.
            if (!indexChanges.isEmpty() && step.expected == step.shownBefore) {
                EXPECT_EQ(indexChanges.last().at(0).toInt(), session.currentIndex()) << "a move is told with its index";
            }
        }
        // Detaching the book lets the next seed attach it fresh, with a new round of signals.
        session.setBook(nullptr);
    }
}

TEST_F(EditorSessionTest, TheShownPageStaysShownWhenTheBookIsReadAgain)
{
    addPages(3);
    session.setBook(book);
    ASSERT_TRUE(session.showPage(book->pages().at(2)));
    // The id is kept because loadPages replaces the page objects, and the old pointer would still
    // point at the page that was left behind.
    const QString shownId = session.currentPage()->_id();
    book->loadPages();
    ASSERT_TRUE(session.currentPage());
    EXPECT_EQ(session.currentPage()->_id(), shownId);
    EXPECT_EQ(session.currentPage(), book->pages().at(2)) << "the page read again, not the one left behind";
    EXPECT_EQ(session.currentIndex(), 2);
}

TEST_F(EditorSessionTest, TheToolIsWrittenIntoAPageAsItIsShownAndNotBefore)
{
    addPages(3);
    StoryPage &third = *book->pages().at(2);
    // The page's own settings are set before the session has shown it.
    third.setCurrentStyle(1);
    third.setCurrentWidth(4);
    session.setBook(book);
    session.choosePen(2, 3);
    // The pen chosen while another page is shown must not reach this page.
    EXPECT_EQ(third.currentStyle(), 1) << "a page not shown keeps what it had";
    EXPECT_EQ(third.currentWidth(), 4);

    QSignalSpy toolChanges(&session, &EditorSession::toolChanged);
    ASSERT_TRUE(session.showPage(book->pages().at(2)));
    EXPECT_EQ(third.currentStyle(), 2);
    EXPECT_EQ(third.currentWidth(), 3);
    // No colour was ever chosen, so showing the page writes the session's starting colour index.
    EXPECT_EQ(third.currentColor(), EditorSession::startColorIndex);
    EXPECT_TRUE(toolChanges.isEmpty()) << "showing a page changes no tool";
    session.saveCurrentPage();
    // A new StoryPage built from the same id and folder reads the saved file, which shows the tool
    // reached the disk.
    EXPECT_EQ(StoryPage(third._id(), third.superPath()).currentStyle(), 2) << "the shown page's file has the tool";

    // Each text choice sends one toolChanged, so two choices give two signals.
    session.chooseTextFont(QStringLiteral("Chalkboard"));
    session.chooseTextColor(9);
    EXPECT_EQ(toolChanges.size(), 2);
    EXPECT_EQ(session.tool().textFont, QStringLiteral("Chalkboard"));
    EXPECT_EQ(session.tool().textColor, 9);
    EXPECT_EQ(session.tool().style, 2) << "the text's choices leave the pen alone";
}

TEST_F(EditorSessionTest, AFailedSaveIsToldOnceWithItsReasonUntilASaveSucceeds)
{
    addPages(1);
    session.setBook(book);
    StoryPage &page = *session.currentPage();
    QSignalSpy failures(&session, &EditorSession::saveFailed);
    {
        // The limit is the meta file's current size. A file with three more lines cannot be
        // written in full, and the limit is lifted when the block ends.
        fwtest::ScopedFileSizeLimit full(QFileInfo(page.metaPath()).size());
        for (int i = 0; i < 3; ++i)
            page.addLineWithALine(StoryLine(1, 2, 0));
        session.saveCurrentPage();
    }
    ASSERT_EQ(failures.size(), 1);
    const QString reason = failures.first().at(0).toString();
    EXPECT_FALSE(reason.trimmed().isEmpty());
    // The reason must not contain the page's base path.
    EXPECT_FALSE(reason.contains(page.basePath())) << "in plain words, the path only in the log";
    // The page stays marked as changed, so a later save will try again.
    EXPECT_TRUE(page.changedSinceSaved());

    page.addLineWithALine(StoryLine(1, 2, 0));
    session.saveCurrentPage();
    // Three lines from the failed save plus one new line give four on disk.
    EXPECT_EQ(StoryPage(page._id(), page.superPath()).lines().size(), 4) << "the next save writes everything";

    // No explicit save follows. The second failure is expected from the session saving on its own
    // as the lines are added.
    fwtest::ScopedFileSizeLimit fullAgain(QFileInfo(page.metaPath()).size());
    page.addLineWithALine(StoryLine(1, 2, 0));
    page.addLineWithALine(StoryLine(1, 2, 0));
    EXPECT_EQ(failures.size(), 2) << "a new failure after a success is told again";
}

} // namespace
