/*
 * Drives the page manager panel that the editor's Pages button opens, through its list, selection,
 * adding, deleting, duplicating, moving by mouse, finger and keyboard, subtitles, thumbnails, a
 * refused removal and the layout on each device. Each test builds a book with openOn, or with
 * makePages and openEditor, and then calls openManager, which stores the open panel in manager;
 * the cell, deleteRow and dragRow helpers all go through that pointer. After each change,
 * expectInStep checks one shared rule: the panel's rows, the book's page list and the page
 * identifiers in the book's file list the same pages in the same order. It also checks that the
 * book is never empty, that the selected page is one of its pages and that each page's metadata
 * file exists.
 */
#include "canvas/PageCanvasWidget.h"
#include "canvas/StoryPageView.h"
#include "editor/EditorScreen.h"
#include "editor/ReorderHandle.h"
#include "editor/StoryCanvasPagesCell.h"
#include "editor/StoryCanvasPagesViewController.h"
#include "editor/StoryPageButton.h"
#include "platform/PropertyList.h"
#include "shell/StoryTextField.h"
#include "shell/ThumbnailCache.h"
#include "shell/TileGridView.h"
#include "store/PageListModel.h"
#include "support/Eventually.h"
#include "support/ScopedImmutable.h"

#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <QPointingDevice>
#include <QScrollBar>

#include <random>

namespace {

using fwtest::EditorScreen;

// The fixture every page manager test runs in. openManager has to run before any helper that
// touches manager, and it needs the editor to be open already.
class PageManagerTest : public EditorScreen
{
protected:
    // The thumbnail cache is a process-wide object that outlives each test, so its pending
    // decoding is allowed to finish before the base teardown removes the screen and the book.
    void TearDown() override
    {
        ThumbnailCache::shared().waitForDecoding();
        EditorScreen::TearDown();
    }

    // A book of `count` pages titled "Page 1" ... with the editor open on `shown`.
    void openOn(int count, int shown = 0, const DeviceProfile &profile = DeviceProfile::tablet())
    {
        // Titles are numbered from 1, so index 0 gets "Page 1". The cover row still shows its own
        // fixed text instead.
        makePages(count);
        for (int i = 0; i < count; ++i)
            page(i).setPageTitle(QStringLiteral("Page %1").arg(i + 1));
        openEditor(profile);
        // Index 0 needs no call, because these tests rely on the editor opening on the first page.
        if (shown > 0) {
            editor->showPage(book->pages().at(shown));
            // An ASSERT in a void helper only leaves the helper. The calling test keeps running,
            // so a failed wait also shows up in later checks.
            ASSERT_TRUE(waitForPage(shown));
        }
    }

    void openManager()
    {
        // Exactly one panel must be shown after the click. Its pointer is kept for the rest of the
        // test.
        click(control("btnPages"));
        const auto open = shown<StoryCanvasPagesViewController>();
        ASSERT_EQ(open.size(), 1);
        manager = open.first();
    }

    StoryCanvasPagesCell *cell(int row)
    {
        // A row without a cell is reported together with its number, and null is still returned to
        // the caller.
        StoryCanvasPagesCell *found = manager->cellForRow(row);
        EXPECT_TRUE(found) << "row " << row;
        return found;
    }

    // Deletes the page of a row through its button and the warning.
    void deleteRow(int row, const QString &answer = QStringLiteral("Confirm"))
    {
        // Besides deleting, this checks the confirmation's title, message and button order,
        // Confirm first and Cancel second, before pressing the button named by answer.
        click(cell(row)->removeButton());
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->title(), QStringLiteral("Warning"));
        EXPECT_EQ(alert()->message(), QStringLiteral("Are you sure you want to delete this page?"));
        EXPECT_EQ(titlesOf(alert()), (QStringList{QStringLiteral("Confirm"), QStringLiteral("Cancel")}));
        answerAlert(answer);
    }

    // The identifiers of the book's pages as its file lists them.
    QStringList idsOnDisk() const { return book->listedPageIdentifiers(); }
    // The identifiers are taken in the order of book->pages(), so comparing them with idsOnDisk
    // checks both which pages are present and their order.
    QStringList idsInBook() const
    {
        QStringList ids;
        for (const auto &listed : book->pages())
            ids.append(listed->_id());
        return ids;
    }

    // Rows, book and file in step, the shown and the selected page in the book.
    void expectInStep(const char *after)
    {
        // Tags every failure below with the operation that came just before it, for example "step
        // 17" in the random sequence.
        SCOPED_TRACE(after);
        PageListModel *rows = manager->pageListModel();
        // Rows and pages must match one to one and be the same objects, not just the same count.
        ASSERT_EQ(rows->rowCount(), book->pages().size());
        for (int row = 0; row < rows->rowCount(); ++row)
            ASSERT_EQ(rows->objectAt(row), book->pages().at(row)) << "row " << row;
        // The page list written in the book's file must follow the in-memory order.
        ASSERT_EQ(idsOnDisk(), idsInBook());
        // Even deleting the only page leaves a page behind, so an empty book always fails here.
        ASSERT_FALSE(book->pages().isEmpty());
        // Whatever was deleted or moved, the selection has to point at a page that is still in the
        // book.
        ASSERT_TRUE(book->pages().contains(manager->selectedPage()));
        // Each remaining page must still have its metadata file on disk.
        for (const auto &listed : book->pages())
            ASSERT_TRUE(QFileInfo::exists(listed->metaPath())) << qPrintable(listed->_id());
    }

    // Drags a row's grip with the mouse until the row is a little past the
    // middle of another row.
    void dragRow(int from, int to)
    {
        // The press starts at the middle of the grip, in the grip's own coordinates.
        ReorderHandle *grip = cell(from)->reorderHandle();
        const QPoint start = grip->rect().center();
        QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, start);
        TileGridView *grid = manager->tableView();
        // The cell rectangle is in the grid viewport's coordinates, so the end point is mapped
        // from the viewport into the grip's coordinates, which the mouse events are sent in.
        const QRect target = grid->cellRect(to);
        // The end lies 10 px past the target row's middle in the direction of travel. For
        // dragRow(2, 0), to is less than from, so y is the middle of row 0 minus 10.
        const QPoint end = grip->mapFrom(grid->viewport(), QPoint(grip->width() / 2, target.center().y() + (to < from ? -10 : 10)));
        // The pointer moves in six equal steps, each step / 6 of the way, so it reads as a drag
        // rather than a jump. Step 6 lands exactly on end.
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(grip, start + (end - start) * step / 6);
        QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, end);
    }

    // A guarded pointer, so it turns null once the panel object is destroyed.
    QPointer<StoryCanvasPagesViewController> manager;
};

// Page 1 of three is shown before the panel opens, so row 1 starts selected and no order change is
// recorded.
TEST_F(PageManagerTest, OpensFromThePagesButtonWithTheShownPageSelectedAndTheCoverRowFixed)
{
    openOn(3, 1);
    openManager();
    EXPECT_EQ(manager->book(), book);
    EXPECT_EQ(manager->selectedPage().get(), &page(1));
    EXPECT_FALSE(manager->pagesOrderChanged());
    // The default profile in openOn is the tablet, so tablet row heights apply.
    EXPECT_EQ(manager->tableView()->cellSize().height(), StoryCanvasPagesViewController::tabletRowHeight);
    ASSERT_EQ(manager->pageListModel()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        StoryCanvasPagesCell *shownCell = cell(row);
        const QString number = QString::number(row + 1);
        // The accessible names count from 1, so row 0 is "Page 1".
        EXPECT_EQ(shownCell->pageButton()->accessibleName(), QStringLiteral("Page ") + number);
        EXPECT_EQ(shownCell->duplicateButton()->accessibleName(), QStringLiteral("Duplicate page ") + number);
        EXPECT_EQ(shownCell->removeButton()->accessibleName(), QStringLiteral("Delete page ") + number);
        EXPECT_EQ(shownCell->pageButton()->isRowSelected(), row == 1);
        // Only the selected row gets the selected border. Every other row has a white one.
        EXPECT_EQ(shownCell->pageButton()->borderColor(),
                  row == 1 ? StoryPageButton::selectedBorder : QColor(Qt::white));
        EXPECT_EQ(shownCell->titleField()->placeholderText(), QStringLiteral("Enter page text here"));
    }
    // Row 0 shows the cover text and cannot be edited, even though its page is titled "Page 1".
    EXPECT_EQ(cell(0)->titleField()->text(), QStringLiteral("Cover page - no subtitle"));
    EXPECT_TRUE(cell(0)->titleField()->isReadOnly());
    EXPECT_EQ(cell(2)->titleField()->text(), QStringLiteral("Page 3"));
    EXPECT_FALSE(cell(2)->titleField()->isReadOnly());
    EXPECT_EQ(manager->outlet<QAbstractButton>(QStringLiteral("addPageButton"))->text(), QStringLiteral("Add Page"));
    EXPECT_EQ(manager->outlet<QLabel>(QStringLiteral("pageManagerLabel"))->text(), QStringLiteral("Page Manager"));
    snap(QStringLiteral("page-manager"));

    // A tap on a row shows its page and keeps the panel; a tap on a
    // thumbnail shows it and closes.
    QTest::mouseClick(cell(2), Qt::LeftButton, Qt::NoModifier, QPoint(cell(2)->width() / 2, 4));
    ASSERT_TRUE(waitForPage(2));
    EXPECT_TRUE(cell(2)->pageButton()->isRowSelected());
    EXPECT_FALSE(cell(1)->pageButton()->isRowSelected());
    // Selecting a row keeps the panel open.
    EXPECT_EQ(shown<StoryCanvasPagesViewController>().size(), 1);
    // A click on the thumbnail shows that page and closes the panel.
    click(cell(0)->pageButton());
    ASSERT_TRUE(waitForPage(0));
    EXPECT_TRUE(shown<StoryCanvasPagesViewController>().isEmpty());
}

TEST_F(PageManagerTest, AddsAPageAtTheEndWithoutShowingIt)
{
    openOn(2, 1);
    openManager();
    // The new page goes at the end of the book with an empty title.
    click(manager->outlet<QAbstractButton>(QStringLiteral("addPageButton")));
    ASSERT_EQ(book->pages().size(), 3);
    EXPECT_EQ(page(2).title(), QString());
    expectInStep("add");
    // The selection and the editor both stay on the page that was shown before.
    EXPECT_EQ(manager->selectedPage().get(), &page(1));
    // Waits 50 ms so that a late page switch by the editor would be caught by the next check.
    QTest::qWait(50);
    EXPECT_EQ(editor->currentPage(), &page(1));
    // Reading the book again from disk proves the third page was saved.
    EXPECT_EQ(reread(*book)->pages().size(), 3);
}

// The page shown before and after deleting a row, and what the book holds.
struct DeleteCase {
    // Used as the test's parameter name, so it may only hold letters, digits and underscores.
    const char *name;
    // Number of pages before the deletion.
    int pages;
    // Index of the page the editor shows when the panel opens.
    int shown;
    // Index of the row whose page gets deleted.
    int deleted;
    int shownAfter; // index after the deletion
    // Number of pages the book holds afterwards.
    int pagesAfter;
};

// Runs one test for each DeleteCase listed below.
class PageManagerDeleteTest : public PageManagerTest, public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(PageManagerDeleteTest, ShowsThePageTheDeletionLeaves)
{
    const DeleteCase &c = GetParam();
    openOn(c.pages, c.shown);
    // The page's base path, which has to be gone from disk after the deletion.
    const QString deletedId = page(c.deleted).basePath();
    // Null when the shown page itself is deleted. In that case no particular editor page is
    // expected to survive.
    const StoryPage *keptShown = c.shown != c.deleted ? &page(c.shown) : nullptr;
    openManager();
    deleteRow(c.deleted);
    ASSERT_EQ(book->pages().size(), c.pagesAfter);
    // Deleting a page also removes its files from disk.
    EXPECT_FALSE(QFileInfo::exists(deletedId));
    expectInStep(c.name);
    ASSERT_TRUE(waitForPage(c.shownAfter));
    EXPECT_EQ(manager->selectedPage().get(), &page(c.shownAfter));
    // When a different page is deleted, the editor keeps the page it had. Only its index may
    // shift.
    if (keptShown) {
        EXPECT_EQ(editor->currentPage(), keptShown) << "another page's deletion keeps the editor's page";
    }
    // The row at the new index is the one drawn as selected.
    EXPECT_TRUE(cell(c.shownAfter)->pageButton()->isRowSelected());
    EXPECT_EQ(reread(*book)->pages().size(), c.pagesAfter);
}

// In "AnotherBefore", deleting index 0 while showing index 2 moves the same page to index 1. In
// "ShownNotFirst", deleting the shown index 2 shows index 1, the page before it. In
// "ShownFirstWithMore", deleting the shown index 0 shows the old index 1, now at index 0. In
// "OnlyPage" the book still holds one page afterwards.
INSTANTIATE_TEST_SUITE_P(Cases, PageManagerDeleteTest,
                         ::testing::Values(DeleteCase{"OnlyPage", 1, 0, 0, 0, 1},
                                           DeleteCase{"ShownNotFirst", 4, 2, 2, 1, 3},
                                           DeleteCase{"AnotherBefore", 4, 2, 0, 1, 3},
                                           DeleteCase{"AnotherAfter", 4, 1, 3, 1, 3},
                                           DeleteCase{"ShownFirstWithMore", 3, 0, 0, 0, 2},
                                           DeleteCase{"ShownLast", 3, 2, 2, 1, 2}),
                         [](const auto &named) { return std::string(named.param.name); });

// The page left behind is a new one: different identifier, empty title, no strokes.
TEST_F(PageManagerTest, TheOnlyPageDeletedLeavesOneNewBlankPage)
{
    openOn(1);
    const QString before = page(0)._id();
    openManager();
    deleteRow(0);
    ASSERT_EQ(book->pages().size(), 1);
    EXPECT_NE(page(0)._id(), before);
    EXPECT_EQ(page(0).title(), QString());
    EXPECT_TRUE(page(0).lines().isEmpty());
    ASSERT_TRUE(waitForPage(0));
}

TEST_F(PageManagerTest, CancelKeepsThePage)
{
    openOn(2);
    openManager();
    deleteRow(1, QStringLiteral("Cancel"));
    EXPECT_EQ(book->pages().size(), 2);
    expectInStep("cancel");
}

// Showing page 1 and then page 2 makes the editor keep a canvas for page 1 even while page 2 is
// shown.
TEST_F(PageManagerTest, ARemovedPagesKeptCanvasGoesWithIt)
{
    openOn(3);
    editor->showPage(book->pages().at(1));
    ASSERT_TRUE(waitForPage(1));
    editor->showPage(book->pages().at(2));
    ASSERT_TRUE(waitForPage(2));
    StoryPage *removed = &page(1);
    // Counts the editor's canvases whose page view belongs to the given page.
    const auto canvasesOf = [&](const StoryPage *of) {
        int count = 0;
        for (PageCanvasWidget *canvas : editor->findChildren<PageCanvasWidget *>()) {
            if (canvas->pageView().page() == of)
                ++count;
        }
        return count;
    };
    // Exactly one canvas for page 1 must exist before the deletion, otherwise the later check of
    // zero would prove nothing.
    ASSERT_EQ(canvasesOf(removed), 1);
    openManager();
    deleteRow(1);
    EXPECT_EQ(canvasesOf(removed), 0);
}

// Starts on page 1 of three and drags the last row to the top.
TEST_F(PageManagerTest, AMovedPageBecomesTheCoverRowAndDoneShowsTheFirstPage)
{
    openOn(3, 1);
    const std::shared_ptr<StoryPage> moved = book->pages().at(2);
    openManager();
    // The order A, B, C becomes C, A, B.
    dragRow(2, 0);
    ASSERT_EQ(book->pages().first(), moved);
    EXPECT_TRUE(manager->pagesOrderChanged());
    expectInStep("drag to the top");
    // Row 0 always shows the cover text and is read-only, whichever page is in it.
    EXPECT_EQ(cell(0)->titleField()->text(), QStringLiteral("Cover page - no subtitle"));
    EXPECT_TRUE(cell(0)->titleField()->isReadOnly());
    EXPECT_EQ(cell(1)->titleField()->text(), QStringLiteral("Page 1"));
    // The moved page keeps its own title, in memory and in the file.
    EXPECT_EQ(moved->title(), QStringLiteral("Page 3"));
    EXPECT_EQ(reread(*book)->pages().first()->title(), QStringLiteral("Page 3"));
    // The editor's page B was at index 1 and is now at index 2, so page(2) is the same page object
    // as before.
    EXPECT_EQ(editor->currentPage(), &page(2)) << "a move alone leaves the editor's page";
    // Done after a move shows the new first page.
    click(manager->outlet<QAbstractButton>(QStringLiteral("doneButton")));
    ASSERT_TRUE(waitForPage(0));
    EXPECT_EQ(editor->currentPage(), moved.get());
}

// Done with the order unchanged leaves the editor on page 2, even after a 50 ms wait.
TEST_F(PageManagerTest, DoneWithoutAMoveLeavesTheEditorsPage)
{
    openOn(3, 2);
    openManager();
    click(manager->outlet<QAbstractButton>(QStringLiteral("doneButton")));
    EXPECT_TRUE(shown<StoryCanvasPagesViewController>().isEmpty());
    QTest::qWait(50);
    EXPECT_EQ(editor->currentPage(), &page(2));
}

TEST_F(PageManagerTest, RowsMoveByFingerAndByKeyboard)
{
    openOn(4);
    const auto first = book->pages().at(0);
    const auto last = book->pages().at(3);
    openManager();

    // A finger on the last row's grip, dragged above the first row.
    // Qt keeps every registered device for the life of the process.
    static QPointingDevice *const finger = QTest::createTouchDevice();
    ReorderHandle *grip = cell(3)->reorderHandle();
    QWidget *window = grip->window();
    // Touch events go to the window, so the start and end points are mapped into window
    // coordinates.
    const QPoint start = grip->mapTo(window, grip->rect().center());
    // The end point is 20 px in from the left and 10 px down from the top-left corner of row 0,
    // which is above that row's middle.
    const QPoint end = manager->tableView()->viewport()->mapTo(window, manager->tableView()->cellRect(0).topLeft() +
                                                                            QPoint(20, 10));
    QTest::touchEvent(window, finger).press(0, start, window);
    for (int step = 1; step <= 6; ++step)
        QTest::touchEvent(window, finger).move(0, start + (end - start) * step / 6, window);
    QTest::touchEvent(window, finger).release(0, end, window);
    // The reorder may finish after the touch release, so the order is polled until it changes.
    ASSERT_EVENTUALLY(book->pages().first() == last);
    expectInStep("finger");

    // Alt+Down on the row with the focus moves it one place down and the
    // focus with it.
    const int row = int(book->pages().indexOf(first));
    cell(row)->pageButton()->setFocus(Qt::TabFocusReason);
    // Alt+Down moves A from row 1 to row 2.
    QTest::keyClick(cell(row)->pageButton(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(book->pages().indexOf(first), row + 1);
    expectInStep("Alt+Down");
    ASSERT_TRUE(QApplication::focusWidget());
    // The focus moves with the row, to the tile in cell 2.
    EXPECT_EQ(manager->tableView()->cellOfTile(QApplication::focusWidget()), row + 1);
    // The key goes to whichever widget now has the focus, and moves A back to row 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(book->pages().indexOf(first), row);
    EXPECT_TRUE(manager->pagesOrderChanged());

    // The first row goes no higher.
    const QStringList order = idsInBook();
    cell(0)->pageButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cell(0)->pageButton(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(idsInBook(), order);
    // Trying to move the first row up shows no warning either.
    EXPECT_FALSE(alert());
}

TEST_F(PageManagerTest, ADuplicateGoesBelowWithThePageAsItIsNow)
{
    makePages(3);
    // Five strokes are written on page 1, and the book is reloaded so it holds them before the
    // editor opens.
    writeStrokes(1, 5);
    reloadBook();
    openEditor();
    openManager();
    const std::shared_ptr<StoryPage> original = book->pages().at(1);
    // Duplicating row 1 inserts the copy directly below it, at index 2.
    click(cell(1)->duplicateButton());
    ASSERT_EQ(book->pages().size(), 4);
    expectInStep("duplicate");
    // The original stays at index 1, and the copy gets its own identifier.
    EXPECT_EQ(book->pages().at(1), original);
    EXPECT_EQ(page(2).lines().size(), 5);
    EXPECT_NE(page(2)._id(), original->_id());
    // Duplicating changes neither the selection nor the editor's page, which both stay on page 0.
    EXPECT_EQ(manager->selectedPage().get(), &page(0));
    EXPECT_EQ(editor->currentPage(), &page(0));
    // The copy and its five strokes are also in the files on disk.
    const auto again = reread(*book);
    ASSERT_EQ(again->pages().size(), 4);
    EXPECT_EQ(again->pages().at(2)->lines().size(), 5);
}

TEST_F(PageManagerTest, SubtitlesAreStoredAsTypedAndAnEmptiedOneAsEmpty)
{
    openOn(2);
    openManager();
    StoryTextField *field = cell(1)->titleField();
    field->setFocus(Qt::MouseFocusReason);
    // The whole title is selected, so the typed text replaces "Page 2".
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("The dragon wakes"));
    // Return stores the subtitle, both in memory and in the file.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(page(1).title(), QStringLiteral("The dragon wakes"));
    EXPECT_EQ(reread(*book)->pages().at(1)->title(), QStringLiteral("The dragon wakes"));
    field->setFocus(Qt::MouseFocusReason);
    // The clear button empties the field, and Return then stores an empty title.
    QTest::mouseClick(field->clearButton(), Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(page(1).title(), QString());
    const auto file = PropertyList::readDictionaryFile(page(1).metaPath());
    ASSERT_TRUE(file);
    // The empty title is written as an empty string under the "title" key.
    EXPECT_EQ(file->value(QStringLiteral("title")), QVariant(QStringLiteral("")));

}

// The text is typed without Return, so it is still being edited when the row moves.
TEST_F(PageManagerTest, ASubtitleBeingTypedGoesWithItsPageWhenTheRowMoves)
{
    openOn(3);
    const auto typedOn = book->pages().at(2);
    openManager();
    StoryTextField *field = cell(2)->titleField();
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Night falls"));
    // Alt+Up moves page C from index 2 to index 1 while the field still has the focus.
    QTest::keyClick(field, Qt::Key_Up, Qt::AltModifier);
    ASSERT_EQ(book->pages().at(1), typedOn);
    EXPECT_EQ(typedOn->title(), QStringLiteral("Night falls"));
    // The page now at index 2 is B, titled "Page 2", and the unfinished text did not reach it.
    EXPECT_EQ(page(2).title(), QStringLiteral("Page 2"));
    EXPECT_EQ(cell(1)->titleField()->text(), QStringLiteral("Night falls"));
    EXPECT_EQ(cell(2)->titleField()->text(), QStringLiteral("Page 2"));
    // The focus follows the row to its new place.
    EXPECT_TRUE(cell(1)->titleField()->hasFocus());
}

TEST_F(PageManagerTest, AMissingOrUnreadableThumbnailShowsWhite)
{
    openOn(3);
    // Page 1 has no cover picture at all. Page 2 gets a file that is not a picture.
    QFile::remove(page(1).coverImagePath());
    QFile garbage(page(2).coverImagePath());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture at all");
    garbage.close();
    openManager();
    // After decoding ends, the queued events are processed so that the results reach the buttons.
    ThumbnailCache::shared().waitForDecoding();
    QCoreApplication::processEvents();
    for (int row : {1, 2}) {
        StoryPageButton *button = cell(row)->pageButton();
        EXPECT_TRUE(button->thumbnail().isNull()) << row;
        // The middle pixel of the drawn button is white for both failure cases.
        const QImage drawn = button->grab().toImage();
        EXPECT_EQ(drawn.pixelColor(drawn.rect().center()), QColor(Qt::white)) << row;
    }
}

TEST_F(PageManagerTest, APageWhoseFolderCannotGoStaysInTheListTheFileAndTheRows)
{
    openOn(3);
    openManager();
    // Marks page 1's metadata file as immutable so that its folder cannot be removed.
    fwtest::ScopedImmutable pinned(page(1).metaPath());
    // Skips the test when the file system or the user's rights do not allow the flag.
    if (!pinned.flagged())
        GTEST_SKIP() << "files cannot be made immutable here";
    QFile bookFile(book->metaPath());
    ASSERT_TRUE(bookFile.open(QIODevice::ReadOnly));
    // The book file's exact bytes, to prove later that the refused removal did not rewrite it.
    const QByteArray before = bookFile.readAll();
    bookFile.close();
    const QStringList ids = idsInBook();
    const auto doomed = book->pages().at(1);
    // removePage reports the failure by returning false.
    EXPECT_FALSE(manager->removePage(doomed));
    EXPECT_EQ(idsInBook(), ids);
    ASSERT_TRUE(bookFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(bookFile.readAll(), before);
    expectInStep("refused removal");
    // An alert tells the user that the removal failed.
    EXPECT_TRUE(alert()) << "the child is told";
}

// Adds, moves, duplicates and deletes in a seeded random order; after every
// operation the rows, the book's pages and its file agree, the selected page
// is in the book and the editor follows it.
TEST_F(PageManagerTest, RowsAndPagesStayInStepThroughARandomSequence)
{
    openOn(3);
    openManager();
    // A fixed seed makes the 200 steps the same on every run.
    std::mt19937 random(20261214);
    // Draws uniformly from 0 to count - 1. count is never 0 here, because expectInStep stops the
    // run if the book ever becomes empty.
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    for (int step = 0; step < 200; ++step) {
        const int count = int(book->pages().size());
        const QString name = QStringLiteral("step %1").arg(step);
        // Values 0, 1 and 2 add, move and duplicate a page. Value 3 falls to the default case and
        // removes one.
        switch (pick(4)) {
        case 0:
            manager->actionAddPage();
            break;
        case 1:
            // From and to are drawn separately and may be equal.
            manager->movePage(pick(count), pick(count));
            break;
        case 2:
            manager->duplicatePage(pick(count));
            break;
        default:
            manager->removePage(book->pages().at(pick(count)));
            break;
        }
        expectInStep(qPrintable(name));
        // The ASSERTs in expectInStep only leave that helper, so the loop checks for them here and
        // stops at the first broken step.
        if (HasFatalFailure())
            return;
    }
    // Gives the editor a moment to follow the last change before it is compared with the panel.
    QTest::qWait(20);
    // The editing session's current page must still belong to the book after every deletion.
    EXPECT_TRUE(book->pages().contains(editor->session().currentPage()));
    EXPECT_EQ(editor->currentPage(), manager->selectedPage().get());
}

TEST_F(PageManagerTest, ALongBookMakesOnlyTheRowsInSight)
{
    // With 60 pages, at most 8 tiles exist, and the cache holds at most 8 thumbnails.
    makePages(60);
    openEditor();
    openManager();
    EXPECT_LE(manager->tableView()->tileCount(), 8);
    ThumbnailCache::shared().waitForDecoding();
    EXPECT_LE(ThumbnailCache::shared().keptCount(), 8);
}

// Row heights and where the panel goes while a screen keyboard is up, by device.
TEST_F(PageManagerTest, RowsAndTheRaisedPanelFollowTheDevice)
{
    struct Case {
        DeviceProfile profile;
        int rowHeight;
        bool tablet;
    };
    // Both phone profiles use the phone row height. Only the tablet has a resting offset and its
    // own raised position.
    const Case cases[] = {{DeviceProfile::tablet(), StoryCanvasPagesViewController::tabletRowHeight, true},
                          {DeviceProfile::phone(), StoryCanvasPagesViewController::phoneRowHeight, false},
                          {DeviceProfile::phoneSmall(), StoryCanvasPagesViewController::phoneRowHeight, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rowHeight);
        openOn(2, 0, c.profile);
        openManager();
        EXPECT_EQ(manager->tableView()->cellSize().height(), c.rowHeight);
        // Each row is as wide as the list.
        EXPECT_EQ(manager->tableView()->cellSize().width(), manager->tableView()->width());
        QWidget *content = manager->contentView();
        // On phones, the content rests at y 0.
        const int resting = c.tablet ? StoryCanvasPagesViewController::tabletRestingY : 0;
        EXPECT_EQ(content->y(), resting);
        const int raised = c.tablet ? StoryCanvasPagesViewController::tabletRaisedY
                                    : StoryCanvasPagesViewController::phoneRaisedY - manager->tableView()->y();
        // Raising and lowering are animated, so the position is polled until it arrives.
        manager->setPushedUp(true);
        EXPECT_TRUE(manager->pushedUp());
        ASSERT_EVENTUALLY(content->y() == raised);
        manager->setPushedUp(false);
        ASSERT_EVENTUALLY(content->y() == resting);
        // The panel is closed before the next device reopens the editor.
        click(manager->outlet<QAbstractButton>(QStringLiteral("doneButton")));
    }
}

} // namespace
