// A child's whole first session on the real screens and a real store: an
// author, a book, a stroke in the editor, and the book's tile afterwards.

#include "HomeScreenFixture.h"

#include "canvas/PageCanvasWidget.h"
#include "editor/StoryCanvasViewController.h"
#include "library/StoryBookButton.h"
#include "library/StoryCreateBookViewController.h"
#include "library/StoryLibraryViewController.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace fwtest {
namespace {

class WholePathTest : public HomeScreenFixture
{
protected:
    void click(QAbstractButton *button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(waitForTransitions(&screen()));
    }

    // Returns the first visible child of type T under the screen, in findChildren order, or
    // nullptr when none is visible; hidden screens kept around after a transition are skipped.
    template <class T>
    T *shownScreen()
    {
        for (T *found : screen().findChildren<T *>()) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }

    // Columns of the picture's middle half inked near its middle row (a thin
    // stroke drawn small is grey, not black).
    static int inkedAcrossTheMiddle(const QImage &picture)
    {
        // Each column in the middle half counts once when any of the seven rows from row-3 to
        // row+3 is darker than grey 200; for a 400-pixel-wide picture that is columns 100 to 299,
        // at most 200.
        const int row = picture.height() / 2;
        int inked = 0;
        for (int x = picture.width() / 4; x < picture.width() * 3 / 4; ++x) {
            for (int y = row - 3; y <= row + 3; ++y) {
                if (qGray(picture.pixel(x, y)) < 200) {
                    ++inked;
                    break;
                }
            }
        }
        return inked;
    }
};

TEST_F(WholePathTest, NewAuthorNewBookAStrokeAndBackShowsTheStrokeInTheBooksTile)
{
    StoryHomeViewController *home = showHome();
    click(control("addAuthorButtonCell"));
    StoryCreateAuthorViewController *authorEditor = home->createController();
    ASSERT_NE(authorEditor, nullptr);
    typeText(authorEditor->findChild<QLineEdit *>(QStringLiteral("tfName")), QStringLiteral("Mia"));
    QSignalSpy authorSaved(home, &StoryHomeViewController::authorSaved);
    click(authorEditor->findChild<QAbstractButton *>(QStringLiteral("createButton")));
    ASSERT_TRUE(authorSaved.count() > 0 || authorSaved.wait());
    ASSERT_EQ(tileNames(), QStringList{QStringLiteral("Mia")});

    click(tile(0));
    StoryLibraryViewController *library = nullptr;
    // The library screen appears after the tile's transition, so this polls until a visible one
    // exists and keeps it for the rest of the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (library = shownScreen<StoryLibraryViewController>()) != nullptr; }));
    click(library->bigAddBookButton());
    StoryCreateBookViewController *bookEditor = shownScreen<StoryCreateBookViewController>();
    ASSERT_NE(bookEditor, nullptr);
    QTest::keyClicks(bookEditor->titleField(), QStringLiteral("Moon Trip"));
    click(bookEditor->createButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->presentedEditor() != nullptr; }));
    StoryCanvasViewController *editor = library->presentedEditor();
    ASSERT_TRUE(waitForTransitions(&screen()));

    // A black stroke across the middle of the page, with the mouse.
    QWidget *canvas = editor->canvas()->viewport();
    // The stroke runs from one fifth to four fifths of the width along the middle row, so it
    // covers every column that inkedAcrossTheMiddle looks at.
    const QPoint from(canvas->width() / 5, canvas->height() / 2);
    const QPoint to(canvas->width() * 4 / 5, canvas->height() / 2);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    // Ten moves end exactly on to; with i = 5 the pointer is halfway, at half the width.
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(canvas, from + (to - from) * i / 10);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    const std::shared_ptr<StoryBook> book = editor->book();
    // Exactly one line proves the press, moves and release became a single stroke on the first
    // page.
    ASSERT_EQ(book->pages().first()->lines().size(), 1);

    click(editor->findChild<QAbstractButton *>(QStringLiteral("doneButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->presentedEditor() == nullptr; }));
    ASSERT_TRUE(waitForTransitions(&screen()));

    // The picture is read straight from the page's folder, so this checks what was saved on disk,
    // not what a widget holds.
    const QImage thumbnail(book->pages().first()->basePath() + QStringLiteral("/cover.png"));
    ASSERT_FALSE(thumbnail.isNull());
    // The stroke covers all of the picture's middle half, that is half its width, so more than a
    // quarter of the width means most of those columns are inked; a 400-pixel picture needs more
    // than 100 of its 200 checked columns.
    EXPECT_GT(inkedAcrossTheMiddle(thumbnail), thumbnail.width() / 4) << "the stroke is in the page's thumbnail";

    StoryBookButton *bookTile = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The collection view and its first tile may not exist yet, and the tile's photo can be
        // filled in after the editor closes, so each poll looks them up again and accepts only a
        // photo with ink.
        bookTile = library->collectionView() ? qobject_cast<StoryBookButton *>(library->collectionView()->tileAt(0))
                                             : nullptr;
        return bookTile && !bookTile->photo().isNull() && inkedAcrossTheMiddle(bookTile->photo()) > 0;
    })) << "the book's tile shows the stroke";
    EXPECT_EQ(bookTile->name(), QStringLiteral("Moon Trip"));

    // A second start of the program finds the author, the book and the stroke.
    const auto again = reopenRoot();
    ASSERT_TRUE(again->loadUsers());
    ASSERT_EQ(again->users().size(), 1);
    const auto author = again->users().first();
    EXPECT_EQ(author->name(), QStringLiteral("Mia"));
    ASSERT_TRUE(author->loadBooks());
    ASSERT_EQ(author->books().size(), 1);
    EXPECT_EQ(author->books().first()->title(), QStringLiteral("Moon Trip"));
}

} // namespace
} // namespace fwtest
