/*
 * Drives the story canvas editor through its widgets, keys and files. Each test builds a fresh
 * book with makePages and opens the editor through the EditorScreen fixture, or in one case a real
 * StoryWindow. It then presses named controls, draws strokes, sends keys and opens tool panels.
 * Checks cover three places: the live page objects, the page files reread through reloadBook or a
 * fresh StoryPage, and the controls' state. Several tests run a table of cases in a loop,
 * rebuilding the book and reopening the editor for each case so that no case sees another's
 * changes. File writes are detected by comparing fileIdentities snapshots taken before and after
 * an action.
 */
#include "canvas/BrushPalette.h"
#include "canvas/PageCanvasWidget.h"
#include "canvas/StoryImageView.h"
#include "canvas/StoryPageView.h"
#include "editor/BrushesButton.h"
#include "editor/CanvasToolsViewController.h"
#include "editor/StoryChooseColorView.h"
#include "editor/ToolGridView.h"
#include "shell/CameraAvailability.h"
#include "shell/FeedbackButton.h"
#include "shell/ColorButton.h"
#include "shell/PictureChooser.h"
#include "shell/ReviewActivity.h"
#include "shell/ReviewActivitySink.h"
#include "shell/StoryImageButton.h"
#include "shell/StoryUtils.h"
#include "shell/StoryVerticalPopoverView.h"
#include "shell/StoryWindow.h"
#include "shell/LayoutLoader.h"
#include "support/FileLimits.h"
#include "editor/EditorScreen.h"
#include "shell/Preferences.h"
#include "support/TempStore.h"

#include <QApplication>
#include <QDirIterator>
#include <QBuffer>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QLabel>
#include <QSignalSpy>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using fwtest::EditorScreen;

// Where every file of a folder is and when it was written: a file written
// again, even with the same bytes, gets a new inode or modification time.
QStringList fileIdentities(const QString &folder)
{
    // The inode and nanosecond modification time are both recorded, so a rewrite within the same
    // second, or a replace by a new file, still changes the identity.
    QStringList identities;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The struct is zero-initialised, so if stat fails (for example, the file vanished after
        // being listed) the entry gets zeros rather than leftover stack bytes.
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        identities.append(QStringLiteral("%1 %2 %3.%4")
                              .arg(path)
                              .arg(info.st_ino)
                              .arg(info.st_mtim.tv_sec)
                              .arg(info.st_mtim.tv_nsec));
    }
    // Directory iteration order is not fixed, so the list is sorted to make two snapshots of the
    // same folder compare equal.
    identities.sort();
    return identities;
}

// Opaque 80 by 80 square of one colour, used as sticker content and, scaled, as PNG test data.
QImage squarePicture(QColor color)
{
    QImage picture(80, 80, QImage::Format_ARGB32_Premultiplied);
    picture.fill(color);
    return picture;
}

// A visible QGraphicsRectItem among the view's direct children is taken as its selection frame;
// with no such child, or only hidden ones, the result is false.
bool frameShown(const StoryImageView &view)
{
    for (QGraphicsItem *child : view.childItems()) {
        if (dynamic_cast<QGraphicsRectItem *>(child) && child->isVisible())
            return true;
    }
    return false;
}

// Fixture adding typed lookups of the editor's named controls and two helpers on top of
// EditorScreen.
class StoryCanvasViewControllerTest : public EditorScreen
{
protected:
    StoryImageButton *nextButton() { return control<StoryImageButton>("nextPageButton"); }
    StoryImageButton *previousButton() { return control<StoryImageButton>("previousPageButton"); }
    BrushesButton *brushesButton() { return control<BrushesButton>("btnBrushes"); }
    StoryChooseColorView *colorStrip() { return control<StoryChooseColorView>("colorPanel"); }

    // Only moves forward: an index at or before the current page does nothing. On the last page
    // the next button adds a page (see the plus test), so an index past the end creates pages. The
    // ASSERT returns from this helper only, so callers keep running after a failed wait.
    void goToPage(int index)
    {
        while (editor->selectedPageIndex() < index) {
            press("nextPageButton");
            ASSERT_TRUE(waitForPage(editor->selectedPageIndex()));
        }
    }

    // Rereads the book from its files first, so the count is what was saved, not what is held in
    // memory.
    int linesOnDisk(int index)
    {
        reloadBook();
        return int(page(index).lines().size());
    }
};

// The start colour is checked in four places that must agree: the page, the strip's index and
// selection frame, and the brushes button's paint colour. The selection is not highlighted because
// only white shows the dark mark. The closing loop shows that pages reached later also start with
// colour 1.
TEST_F(StoryCanvasViewControllerTest, OpensOnTheFirstPageInBlackWithItsButtonsSet)
{
    makePages(3);
    openEditor();
    EXPECT_EQ(editor->currentPage(), &page(0));
    EXPECT_EQ(editor->selectedPageIndex(), 0);
    EXPECT_EQ(editor->selectedColorIndex(), StoryCanvasViewController::startColorIndex);
    EXPECT_EQ(page(0).currentColor(), 1);
    EXPECT_EQ(colorStrip()->colorIndex(), 1);
    EXPECT_EQ(colorStrip()->selectionView()->geometry(), colorStrip()->cell(1)->geometry());
    EXPECT_FALSE(colorStrip()->selectionHighlighted());
    EXPECT_EQ(brushesButton()->paintColor(), BrushPalette::colorForIndex(1));
    EXPECT_EQ(control("doneButton")->text(), QStringLiteral("Done"));
    EXPECT_FALSE(control<QWidget>("wavFormView")->isVisible());
    EXPECT_FALSE(control("btnPlayAudio")->isVisible()) << "no narration on the page";
    EXPECT_FALSE(control("btnRemoveAudio")->isVisible());
    EXPECT_EQ(editor->canvas()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(editor->canvas()->size(), StoryPage::pageRect().size().toSize());
    for (int i = 1; i < 3; ++i) {
        goToPage(i);
        EXPECT_EQ(page(i).currentColor(), 1) << "page " << i;
    }
}

// One page position: how many pages the book has, which page is shown, whether previous is
// enabled, and the picture name expected on the next button.
struct NavigationCase {
    const char *name;
    int pages;
    int shownIndex;
    bool previousEnabled;
    const char *nextPicture;
};

// The next button is expected to be enabled in every case, including the last page, where its
// picture becomes "plus" because pressing it adds a page.
TEST_F(StoryCanvasViewControllerTest, PageButtonsFollowThePosition)
{
    const NavigationCase cases[] = {
        {"only page", 1, 0, false, "plus"},
        {"first of three", 3, 0, false, "arrow_right"},
        {"middle of three", 3, 1, true, "arrow_right"},
        {"last of three", 3, 2, true, "plus"},
    };
    for (const NavigationCase &navigation : cases) {
        SCOPED_TRACE(navigation.name);
        makePages(navigation.pages);
        openEditor();
        goToPage(navigation.shownIndex);
        EXPECT_EQ(editor->selectedPageIndex(), navigation.shownIndex);
        EXPECT_EQ(previousButton()->isEnabled(), navigation.previousEnabled);
        EXPECT_TRUE(nextButton()->isEnabled());
        EXPECT_EQ(nextButton()->imageName(), QLatin1String(navigation.nextPicture));
        EXPECT_FALSE(nextButton()->accessibleName().isEmpty());
    }
}

// A pen (style 2, width 3) and colour cell 5 are chosen on the only page. Pressing next then adds
// page 1, and both pages are expected to carry that tool. The final reload shows the added page
// reached the book's file, not just memory.
TEST_F(StoryCanvasViewControllerTest, PlusOnTheLastPageAddsAPageWithTheCurrentTool)
{
    makePages(1);
    openEditor();
    editor->session().choosePen(2, 3);
    QTest::mouseClick(colorStrip()->cell(5), Qt::LeftButton);
    press("nextPageButton");
    ASSERT_TRUE(waitForPage(1));
    ASSERT_EQ(book->pages().size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page(i).currentStyle(), 2);
        EXPECT_EQ(page(i).currentWidth(), 3);
        EXPECT_EQ(page(i).currentColor(), 5);
    }
    EXPECT_TRUE(previousButton()->isEnabled());
    EXPECT_EQ(nextButton()->imageName(), QStringLiteral("plus"));
    reloadBook();
    EXPECT_EQ(book->pages().size(), 2) << "the new page is in the book's file";
}

// Stale cached_image.png and video_frame.png files are planted in page 1's folder before the
// editor opens. Saving the changed page must remove both.
TEST_F(StoryCanvasViewControllerTest, StrokeOnPageTwoIsInItsFileAndThumbnailAfterTurningPagesAndLeaving)
{
    makePages(3);
    for (const char *stale : {"cached_image.png", "video_frame.png"})
        fwtest::TempStore::writeText(page(1).basePath() + QLatin1Char('/') + QLatin1String(stale), "old picture");
    openEditor();
    goToPage(1);
    drawStroke({200, 340}, {800, 340});
    ASSERT_EQ(page(1).lines().size(), 1);
    press("nextPageButton");
    ASSERT_TRUE(waitForPage(2));
    press("previousPageButton");
    ASSERT_TRUE(waitForPage(1));
    EXPECT_EQ(page(1).lines().size(), 1);
    const QString pageFolder = page(1).basePath();
    // The spy is made before Done is pressed, so the single didLeave emission is counted.
    QSignalSpy left(editor.data(), &StoryCanvasViewController::didLeave);
    press("doneButton");
    EXPECT_EQ(left.count(), 1);

    EXPECT_FALSE(QFile::exists(pageFolder + QStringLiteral("/cached_image.png")));
    EXPECT_FALSE(QFile::exists(pageFolder + QStringLiteral("/video_frame.png")));
    EXPECT_EQ(linesOnDisk(1), 1);
    EXPECT_EQ(linesOnDisk(2), 0);
    const QImage thumbnail(pageFolder + QStringLiteral("/cover.png"));
    ASSERT_FALSE(thumbnail.isNull());
    // The stroke crosses the middle of the page: the thumbnail's middle rows are inked there.
    const int row = thumbnail.height() / 2;
    // A pixel counts as dark when its grey value is under 200 of 255.
    const auto dark = [&](int x, int y) { return qGray(thumbnail.pixel(x, y)) < 200; };
    // Scans the middle half of the thumbnail's columns in a five-row band around the middle row,
    // so rounding in the downscale cannot miss the line. For a 400-wide thumbnail, columns 100 to
    // 299 are scanned and more than 100 of those 200 must be inked.
    int inked = 0;
    for (int x = thumbnail.width() / 4; x < thumbnail.width() * 3 / 4; ++x)
        inked += dark(x, row - 2) || dark(x, row - 1) || dark(x, row) || dark(x, row + 1) || dark(x, row + 2);
    EXPECT_GT(inked, thumbnail.width() / 4) << "black stroke in the thumbnail";
}

// Leaving a page untouched must write and remove nothing, while leaving a changed page must
// rewrite its file and cover, drop its cached image and clear its changed flag. The canvas widget
// of the first page is also expected to be reused when turning back.
TEST_F(StoryCanvasViewControllerTest, AnUnchangedPageIsLeftAsItIsAndTurningBackShowsItsCanvasAgain)
{
    makePages(3);
    openEditor();
    press("nextPageButton");
    ASSERT_TRUE(waitForPage(1));
    // The first turn away gives page 0 a cover even though nothing was drawn on it.
    EXPECT_TRUE(QFile::exists(page(0).coverImagePath())) << "a page without thumbnail gets one";
    press("previousPageButton");
    ASSERT_TRUE(waitForPage(0));
    PageCanvasWidget *firstCanvas = editor->canvas();
    // A marker cached image is planted. If leaving the page again removed or rewrote anything, the
    // identity list would differ.
    fwtest::TempStore::writeText(page(0).cachedImagePath(), "the page as it is");
    const QStringList unchanged = fileIdentities(page(0).basePath());

    press("nextPageButton");
    ASSERT_TRUE(waitForPage(1));
    EXPECT_EQ(fileIdentities(page(0).basePath()), unchanged) << "nothing written, nothing removed";

    fwtest::TempStore::writeText(page(1).cachedImagePath(), "the page as it was");
    const QImage thumbnailBefore = page(1).coverImage();
    drawStroke({200, 340}, {800, 340});
    press("previousPageButton");
    ASSERT_TRUE(waitForPage(0));
    EXPECT_EQ(editor->canvas(), firstCanvas) << "the page left is shown again as it was";
    EXPECT_FALSE(QFile::exists(page(1).cachedImagePath()));
    EXPECT_NE(page(1).coverImage(), thumbnailBefore);
    // A StoryPage built directly from the id and folder reads the saved file without going through
    // the book's objects.
    EXPECT_EQ(StoryPage(page(1)._id(), page(1).superPath()).lines().size(), 1);
    EXPECT_FALSE(page(1).changedSinceSaved());
}

// Choosing a colour while a sticker is selected clears the page's current image, so the next touch
// paints in that colour. The sticker's frame stays, though, and a drag that starts on it still
// moves it.
TEST_F(StoryCanvasViewControllerTest, ColourChosenWhileAStickerIsSelectedLetsTheNextTouchPaint)
{
    makePages(2);
    openEditor();
    const auto sticker = editor->currentPage()->addImageWithAImage(squarePicture(Qt::red));
    ASSERT_TRUE(sticker);
    ASSERT_EQ(editor->currentPage()->currentImage(), 0);
    StoryImageView *view = editor->canvas()->pageView().viewForItem(*sticker);
    ASSERT_TRUE(view);

    QTest::mouseClick(colorStrip()->cell(3), Qt::LeftButton);
    EXPECT_EQ(editor->currentPage()->currentColor(), 3);
    EXPECT_EQ(editor->currentPage()->currentImage(), -1);
    EXPECT_TRUE(frameShown(*view)) << "the sticker keeps its frame";
    EXPECT_EQ(colorStrip()->selectionView()->geometry(), colorStrip()->cell(3)->geometry());
    EXPECT_EQ(brushesButton()->paintColor(), BrushPalette::colorForIndex(3));

    drawStroke({100, 100}, {300, 120});
    ASSERT_EQ(editor->currentPage()->lines().size(), 1);
    EXPECT_EQ(editor->currentPage()->lines().first().color(), 3);

    // The framed sticker moves with the first drag that starts on it.
    const QPointF before = sticker->transform().value_or(QTransform()).map(QPointF());
    drawStroke(view->sceneBoundingRect().center().toPoint(), view->sceneBoundingRect().center().toPoint() + QPoint(100, 50));
    // The stroke count staying at 1 tells a move apart from a second stroke.
    EXPECT_EQ(editor->currentPage()->lines().size(), 1) << "the drag moved the sticker, it did not paint";
    const QPointF moved = sticker->transform().value_or(QTransform()).map(QPointF()) - before;
    EXPECT_NEAR(moved.x(), 100, 1);
    EXPECT_NEAR(moved.y(), 50, 1);
    EXPECT_TRUE(frameShown(*view));

    QTest::keyClick(editor->canvas(), Qt::Key_Escape);
    EXPECT_FALSE(frameShown(*view)) << "Esc takes the frame away";

    // A frame kept while the page paints does not outlast a page turn.
    QTest::mouseClick(colorStrip()->cell(4), Qt::LeftButton);
    // The frame is forced on while the page has no current image, the state a colour choice
    // leaves. The page turn there and back must then clear it.
    editor->currentPage()->setCurrentImageWithACurrentImage(-1);
    view->setSelected(true);
    press("nextPageButton");
    ASSERT_TRUE(waitForPage(1));
    press("previousPageButton");
    ASSERT_TRUE(waitForPage(0));
    EXPECT_EQ(editor->canvas()->pageView().viewForItem(*sticker), view) << "the page's canvas was kept";
    EXPECT_FALSE(frameShown(*view));
}

// Each case is a colour index and whether the strip's selection should show the dark mark. Only
// index 0 does, and the selection frame has to follow the chosen cell in every case.
TEST_F(StoryCanvasViewControllerTest, WhiteShowsTheDarkMarkOnTheStrip)
{
    makePages(1);
    openEditor();
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {28, false}};
    for (const auto &[index, dark] : cases) {
        SCOPED_TRACE(index);
        editor->session().chooseColor(index);
        EXPECT_EQ(colorStrip()->selectionHighlighted(), dark);
        EXPECT_EQ(colorStrip()->selectionView()->geometry(), colorStrip()->cell(index)->geometry());
    }
}

// A tool choice to apply, the style and width every page should then hold, and the picture the
// brushes button should show.
struct ToolCase {
    const char *name;
    std::function<void(StoryCanvasViewController &)> choose;
    int style;
    int width;
    const char *picture;
};

// Each case starts from the pencil on a fresh three-page book. The tool is applied once on page 0,
// then every page is visited, checking that the choice reached pages not shown when it was made.
TEST_F(StoryCanvasViewControllerTest, PenAndShapeChoicesReachEveryPageAndTheBrushesPicture)
{
    const ToolCase cases[] = {
        {"pencil", [](auto &e) { e.session().choosePen(0, 1); }, 0, 1, "btn_pencil"},
        {"brush", [](auto &e) { e.session().choosePen(1, 4); }, 1, 4, "btn_brush"},
        {"marker width 3", [](auto &e) { e.session().choosePen(2, 3); }, 2, 3, "btn_marker"},
        {"eraser", [](auto &e) { e.session().choosePen(3, 1); }, 3, 1, "btn_eraser"},
        {"filled ellipse", [](auto &e) { e.session().chooseShape(105); }, 105, 1, "tool_shapes"},
    };
    for (const ToolCase &tool : cases) {
        SCOPED_TRACE(tool.name);
        makePages(3);
        openEditor();
        editor->session().choosePen(0, 1);
        tool.choose(*editor);
        EXPECT_EQ(brushesButton()->imageName(), QLatin1String(tool.picture));
        for (int i = 0; i < 3; ++i) {
            goToPage(i);
            EXPECT_EQ(page(i).currentStyle(), tool.style) << "page " << i;
            EXPECT_EQ(page(i).currentWidth(), tool.width) << "page " << i;
        }
        EXPECT_EQ(brushesButton()->imageName(), QLatin1String(tool.picture)) << "the tool stays across pages";
    }
}

// Checks the edges of the rule: styles 0 and 3 map to their own pictures, 4 and 100 to none, and
// 101 and 107 to the shapes picture.
TEST_F(StoryCanvasViewControllerTest, BrushesPictureRule)
{
    const std::pair<int, std::optional<QString>> cases[] = {
        {0, QStringLiteral("btn_pencil")}, {3, QStringLiteral("btn_eraser")}, {4, std::nullopt},
        {100, std::nullopt}, {101, QStringLiteral("tool_shapes")}, {107, QStringLiteral("tool_shapes")},
    };
    for (const auto &[style, picture] : cases)
        EXPECT_EQ(StoryCanvasViewController::brushesPictureForStyle(style), picture) << style;
}

// The background colour has to show on the page view at once, survive a reload from the file, and
// be undoable.
TEST_F(StoryCanvasViewControllerTest, BackgroundColourIsSavedAndUndone)
{
    makePages(1);
    openEditor();
    editor->session().chooseBackgroundColor(5);
    EXPECT_EQ(editor->canvas()->pageView().backgroundColor(), BrushPalette::colorForIndex(5));
    reloadBook();
    EXPECT_EQ(page(0).currentBackgroundColor(), 5);
    EXPECT_TRUE(editor->currentPage()->canUndo());
    press("undoButton");
    EXPECT_NE(editor->currentPage()->currentBackgroundColor(), 5);
}

// Cancel leaves the two strokes and the sticker alone. Delete All clears both and saves, and a
// single undo brings back both the strokes and the sticker, in memory and in the file.
TEST_F(StoryCanvasViewControllerTest, DeleteAllAsksFirstAndOneUndoRestores)
{
    const std::pair<const char *, bool> answers[] = {{"Cancel", false}, {"Delete All", true}};
    for (const auto &[answer, clears] : answers) {
        SCOPED_TRACE(answer);
        makePages(1);
        openEditor();
        drawStroke({100, 100}, {300, 100});
        drawStroke({100, 200}, {300, 200});
        editor->currentPage()->addImageWithAImage(squarePicture(Qt::blue));
        editor->confirmDeleteAll();
        StoryAlertController *asked = alert();
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->title(), QStringLiteral("Delete Canvas"));
        EXPECT_EQ(asked->message(), QStringLiteral("Are you sure you want to delete everything on the canvas?"));
        // The alert is answered by its button title, so the loop's answer strings must match those
        // titles exactly.
        StoreScreenFixture::answer(asked, QLatin1String(answer));
        StoryPage &shown = *editor->currentPage();
        EXPECT_EQ(shown.lines().size(), clears ? 0 : 2);
        EXPECT_EQ(shown.images().size(), clears ? 0 : 1);
        if (clears) {
            EXPECT_EQ(linesOnDisk(0), 0);
            press("undoButton");
            EXPECT_EQ(shown.lines().size(), 2);
            EXPECT_EQ(shown.images().size(), 1);
            EXPECT_EQ(linesOnDisk(0), 2);
        }
    }
}

// Undo and redo stay enabled even with nothing to step. Pressing them then must leave every file
// in the data folder as it was, compared by identity so that a rewrite with equal bytes also
// shows.
TEST_F(StoryCanvasViewControllerTest, UndoAndRedoStayEnabledAndAnImpossibleStepWritesNothing)
{
    makePages(1);
    openEditor();
    EXPECT_TRUE(control("undoButton")->isEnabled());
    EXPECT_TRUE(control("redoButton")->isEnabled());
    const auto before = fileIdentities(dataFolder());
    press("undoButton");
    press("redoButton");
    EXPECT_EQ(fileIdentities(dataFolder()), before);

    drawStroke({100, 100}, {300, 100});
    press("undoButton");
    EXPECT_EQ(editor->currentPage()->lines().size(), 0);
    const auto afterUndo = fileIdentities(dataFolder());
    press("undoButton");
    EXPECT_EQ(fileIdentities(dataFolder()), afterUndo) << "nothing more to undo";
    press("redoButton");
    EXPECT_EQ(editor->currentPage()->lines().size(), 1);
    EXPECT_TRUE(control("undoButton")->isEnabled());
    EXPECT_TRUE(control("redoButton")->isEnabled());
}

// Records every report as a pair of section and alert flag, in call order, for the test to count
// and compare.
class RecordingSink : public ReviewActivitySink
{
public:
    void updateAndShowRatingIfNeedWithItem(ReviewSection item, bool shouldShowAlert) override
    {
        reports.append({item, shouldShowAlert});
    }
    QList<QPair<ReviewSection, bool>> reports;
};

// Before Done, the session font and sticker filter are set and a selected sticker is added. After
// leaving, the font is expected back at "Montserrat" and the filter to hold an empty string rather
// than no value.
TEST_F(StoryCanvasViewControllerTest, LeavingDeselectsStoresTheFontReportsAndSaysSo)
{
    makePages(1);
    openEditor();
    Preferences::shared().setSessionFont(QStringLiteral("Chalkboard"));
    StoryUtils::sharedUtils().setStickersFilter(QStringLiteral("cat"));
    editor->currentPage()->addImageWithAImage(squarePicture(Qt::green));
    RecordingSink sink;
    ReviewActivity::setSink(&sink);
    QSignalSpy left(editor.data(), &StoryCanvasViewController::didLeave);
    StoryPage &shown = *editor->currentPage();

    press("doneButton");
    // The stack sink is unhooked straight after the press, before any assertion can return early
    // and leave a pointer to it behind.
    ReviewActivity::setSink(nullptr);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(shown.currentImage(), -1);
    EXPECT_EQ(Preferences::shared().sessionFont(), QStringLiteral("Montserrat"));
    EXPECT_EQ(StoryUtils::sharedUtils().stickersFilter(), std::optional<QString>(QString()));
    ASSERT_EQ(sink.reports.size(), 1);
    EXPECT_EQ(sink.reports.first(), qMakePair(ReviewSection::bookSaved, true));
    EXPECT_TRUE(QFile::exists(shown.coverImagePath()));
}

// A key sequence, a step run after the editor opens, and a check run on the controller and book
// after the keys are sent to the canvas.
struct KeyCase {
    const char *name;
    QKeySequence keys;
    std::function<void(StoryCanvasViewController &)> prepare;
    std::function<void(StoryCanvasViewController &, StoryBook &)> check;
};

TEST_F(StoryCanvasViewControllerTest, KeyboardUndoesTurnsPagesDeletesAndDeselects)
{
    // Leaves one undone stroke so the redo keys have something to redo.
    const auto withStrokeUndone = [this](StoryCanvasViewController &e) {
        drawStroke({100, 100}, {300, 100});
        e.actionUndo();
    };
    const auto withSticker = [](StoryCanvasViewController &e) { e.currentPage()->addImageWithAImage(squarePicture(Qt::red)); };
    const auto onSecondPage = [this](StoryCanvasViewController &) { goToPage(1); };
    // Builds a check that waits for the page at the given index and then confirms it is the
    // selected one.
    const auto shows = [this](int index) {
        return [this, index](StoryCanvasViewController &e, StoryBook &) {
            EXPECT_TRUE(waitForPage(index));
            EXPECT_EQ(e.selectedPageIndex(), index);
        };
    };
    // Both Ctrl+Shift+Z and Ctrl+Y redo. Page Down and Alt+Right turn forward; Page Up and
    // Alt+Left turn back from the second page. Delete removes the selected sticker, while Esc only
    // deselects it.
    const KeyCase cases[] = {
        {"Ctrl+Z", QKeySequence(Qt::CTRL | Qt::Key_Z),
         [this](StoryCanvasViewController &) { drawStroke({100, 100}, {300, 100}); },
         [](auto &e, auto &) { EXPECT_EQ(e.currentPage()->lines().size(), 0); }},
        {"Ctrl+Shift+Z", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), withStrokeUndone,
         [](auto &e, auto &) { EXPECT_EQ(e.currentPage()->lines().size(), 1); }},
        {"Ctrl+Y", QKeySequence(Qt::CTRL | Qt::Key_Y), withStrokeUndone,
         [](auto &e, auto &) { EXPECT_EQ(e.currentPage()->lines().size(), 1); }},
        {"Page Down", QKeySequence(Qt::Key_PageDown), [](auto &) {}, shows(1)},
        {"Alt+Right", QKeySequence(Qt::ALT | Qt::Key_Right), [](auto &) {}, shows(1)},
        {"Page Up", QKeySequence(Qt::Key_PageUp), onSecondPage, shows(0)},
        {"Alt+Left", QKeySequence(Qt::ALT | Qt::Key_Left), onSecondPage, shows(0)},
        {"Delete", QKeySequence(Qt::Key_Delete), withSticker,
         [](auto &e, auto &) { EXPECT_TRUE(e.currentPage()->images().isEmpty()); }},
        {"Esc", QKeySequence(Qt::Key_Escape), withSticker,
         [](auto &e, auto &) {
             EXPECT_EQ(e.currentPage()->images().size(), 1);
             EXPECT_EQ(e.currentPage()->currentImage(), -1);
         }},
    };
    for (const KeyCase &key : cases) {
        SCOPED_TRACE(key.name);
        makePages(2);
        openEditor();
        key.prepare(*editor);
        // Focus is set after prepare, so the keys reach the canvas whatever prepare's button
        // presses left focused.
        editor->canvas()->setFocus();
        QTest::keySequence(editor->canvas(), key.keys);
        key.check(*editor, *book);
    }
}

TEST_F(StoryCanvasViewControllerTest, KeysReachTheEditorInTheApplicationsScaledWindow)
{
    // The window shows the screens through a graphics view: keys arrive at
    // the view, not at the editor's own window.
    makePages(2);
    StoryWindow window(DeviceProfile::tablet());
    // Held in a QPointer so a controller destroyed by the window reads as null rather than
    // dangling.
    QPointer<StoryCanvasViewController> shown = StoryCanvasViewController::viewControllerItself();
    window.setRootViewController(shown);
    shown->setBook(book);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    shown->canvas()->setFocus();
    // Used only in failure messages to show which page the controller reached.
    const auto currentIndex = [&] { return shown->selectedPageIndex(); };

    QTest::keyClick(&window, Qt::Key_PageDown);
    // The page turn is waited for with a 3000 ms limit rather than checked at once, since it may
    // complete after the key event returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown->currentPage() == &page(1); }, 3000)) << currentIndex();
    QTest::keyClick(&window, Qt::Key_PageUp);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown->currentPage() == &page(0); }, 3000)) << currentIndex();

    // Choosing the pencil opens the tools panel as a child of the controller. While it is open,
    // Page Down must not turn the page.
    shown->actionChoosePencil();
    QPointer<CanvasToolsViewController> panel = shown->findChild<CanvasToolsViewController *>();
    ASSERT_TRUE(panel);
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_EQ(currentIndex(), 0) << "keys belong to the open panel";
    QTest::keyClick(&window, Qt::Key_Escape);
    // After Esc the panel is either already deleted, leaving the QPointer null, or marked as
    // closing.
    EXPECT_TRUE(!panel || panel->isClosing());

    // A newly added sticker is current (index 0); focus returns to the canvas so Esc reaches the
    // editor.
    const auto sticker = shown->currentPage()->addImageWithAImage(squarePicture(Qt::red));
    ASSERT_EQ(shown->currentPage()->currentImage(), 0);
    shown->canvas()->setFocus();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(shown->currentPage()->currentImage(), -1) << "with no panel open, Esc deselects";

    // Keys typed into another, active window are not the editor's.
    QWidget elsewhere;
    auto *field = new QLineEdit(&elsewhere);
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_PageDown);
    // The short wait lets any queued handling of the key run before the page index is checked.
    QTest::qWait(50);
    EXPECT_EQ(currentIndex(), 0);
}

// A toolbar button holding focus must not swallow page keys; they still turn the page.
TEST_F(StoryCanvasViewControllerTest, KeysFromAToolbarButtonReachTheEditorToo)
{
    makePages(2);
    openEditor();
    QWidget *button = control<QWidget>("btnPages");
    button->setFocus();
    QTest::keySequence(button, QKeySequence(Qt::Key_PageDown));
    EXPECT_TRUE(waitForPage(1));
}

// For both openers, the panel must work on the editor's own session object. It keeps page keys
// from the canvas while open, and is deleted after Esc, which the QPointer shows by turning null.
TEST_F(StoryCanvasViewControllerTest, ToolButtonsOpenThePanelWhichEscCloses)
{
    makePages(1);
    openEditor();
    for (const char *name : {"btnBrushes", "btnChooseBgImages"}) {
        SCOPED_TRACE(name);
        press(name);
        QPointer<CanvasToolsViewController> panel = editor->findChild<CanvasToolsViewController *>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->session(), &editor->session());
        QTest::keyClick(editor->canvas(), Qt::Key_PageDown);
        EXPECT_EQ(editor->selectedPageIndex(), 0) << "keys belong to the open panel";
        // Esc goes to the panel's focused widget when it has one, else to the panel itself.
        QTest::keyClick(panel->focusWidget() ? panel->focusWidget() : panel.data(), Qt::Key_Escape);
        EXPECT_TRUE(!panel || panel->isClosing());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panel; }, 3000));
    }
}

// A choice to tap in a tools panel: the button that opens the panel, then the check run on the
// saved page after reload.
struct PanelChoiceCase {
    const char *name;
    const char *opener;
    // What in the panel holds the choice, and the choice's tag or cell.
    const char *holder;
    int choice;
    std::function<void(const StoryPage &)> checkFile;
};

// In a ToolGridView the choice is a cell index. Any other holder is searched for a FeedbackButton
// whose tag equals the choice. The result is null when the holder is missing or nothing matches.
QAbstractButton *choiceIn(CanvasToolsViewController &panel, const char *holderName, int choice)
{
    QWidget *holder = panel.outlet(QLatin1String(holderName));
    if (auto *grid = qobject_cast<ToolGridView *>(holder))
        return qobject_cast<QAbstractButton *>(grid->cell(choice));
    for (FeedbackButton *button : holder ? holder->findChildren<FeedbackButton *>() : QList<FeedbackButton *>()) {
        if (button->tag() == choice)
            return button;
    }
    return nullptr;
}

TEST_F(StoryCanvasViewControllerTest, AChoiceTappedInTheToolsPanelReachesThePageFile)
{
    // Builds a file check for a pen choice: the page's current style and width, and the same
    // values on the one stroke drawn after the choice.
    const auto pen = [](int style, int width) {
        return [style, width](const StoryPage &read) {
            EXPECT_EQ(read.currentStyle(), style);
            EXPECT_EQ(read.currentWidth(), width);
            ASSERT_EQ(read.lines().size(), 1);
            EXPECT_EQ(read.lines().first().style(), style) << "the stroke drawn after the choice";
            EXPECT_EQ(read.lines().first().width(), width);
        };
    };
    // Brush choices are given by tag in brushesView, and the expected pen is stated in each case.
    // The shape and background colour are given by cell.
    const PanelChoiceCase cases[] = {
        {"marker width 3", "btnBrushes", "brushesView", 32, pen(2, 3)},
        {"the eraser's picture", "btnBrushes", "brushesView", 44, pen(3, 1)},
        {"filled ellipse", "btnBrushes", "shapesPage", 105,
         [](const StoryPage &read) { EXPECT_EQ(read.currentStyle(), 105); }},
        {"background colour", "btnChooseBgImages", "backgroundColorsCollectionView", 5,
         [](const StoryPage &read) { EXPECT_EQ(read.currentBackgroundColor(), 5); }},
    };
    for (const PanelChoiceCase &test : cases) {
        SCOPED_TRACE(test.name);
        makePages(2);
        openEditor();
        press(test.opener);
        QPointer<CanvasToolsViewController> panel = editor->findChild<CanvasToolsViewController *>();
        ASSERT_TRUE(panel);
        QAbstractButton *choice = choiceIn(*panel, test.holder, test.choice);
        ASSERT_TRUE(choice);
        // Clicked at the button's own centre so the press lands inside it whatever its margins.
        QTest::mouseClick(choice, Qt::LeftButton, {}, choice->rect().center());
        // The panel is closed in code and its deletion awaited before drawing, so the stroke
        // reaches the canvas and not the panel.
        panel->closePopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel; }, 3000));
        drawStroke({100, 100}, {300, 120});
        press("doneButton");
        reloadBook();
        test.checkFile(page(0));
    }
}

TEST_F(StoryCanvasViewControllerTest, BackgroundPictureZeroIsStoredAsImg0000AndShownAfterLeavingThePage)
{
    makePages(2);
    openEditor();
    // Background colour 27 is chosen before picture 0, so the colour can be seen through the clear
    // picture in the checks below.
    editor->session().chooseBackgroundColor(27);
    press("btnChooseBgImages");
    QPointer<CanvasToolsViewController> panel = editor->findChild<CanvasToolsViewController *>();
    ASSERT_TRUE(panel);
    auto *pictures = panel->outlet<ToolGridView>(QStringLiteral("backgroundImagesCollectionView"));
    ASSERT_TRUE(pictures);
    // The cell is scrolled into view first, so the click lands on a shown cell.
    pictures->ensureWidgetVisible(pictures->cell(0));
    QTest::mouseClick(pictures->cell(0), Qt::LeftButton);
    QTest::keyClick(panel->focusWidget() ? panel->focusWidget() : panel.data(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel; }, 3000));
    // Turning to page 1 makes the editor save page 0 and write its cover.
    press("nextPageButton");
    ASSERT_TRUE(waitForPage(1));

    StoryPage &left = page(0);
    const QImage stored(left.imagesFolderPath() + QStringLiteral("/img_0000.png"));
    // The copy in the page's images folder is compared by size with the palette's own picture.
    EXPECT_EQ(stored.size(), QImage(BrushPalette::imageNameForIndex(0)).size()) << "the page folder holds the copy";
    StoryPage reread(left._id(), left.superPath());
    EXPECT_EQ(reread.currentBgImagePath(), QStringLiteral("img_0000")) << "the page's file names it";
    // Picture 0 is clear: the page's colour shows through it, on the canvas
    // and in the thumbnail.
    const QColor pageColour = BrushPalette::colorForIndex(27);
    const QImage thumbnail = left.coverImage();
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_EQ(QColor(thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2)), pageColour);
    // A canvas built from the reread page shows the stored picture loads again from the page
    // folder, not just from memory.
    PageCanvasWidget shown(reread);
    EXPECT_FALSE(shown.pageView().backgroundPicture().isNull());
    EXPECT_TRUE(shown.pageView().unreadablePictures().isEmpty());
    const QImage onCanvas = shown.pageView().renderImage(1);
    EXPECT_EQ(QColor(onCanvas.pixel(onCanvas.width() / 2, onCanvas.height() / 2)), pageColour);
}

// On a tablet the panel's content is a popover set just above its opener, with its arrow at the
// opener's centre and the whole panel inside the editor. On a phone it sits where the layout file
// places contentView. Both profiles open the same book, built once.
TEST_F(StoryCanvasViewControllerTest, ToolsPanelOpensBesideItsButtonOnATabletAndAsLaidOutOnAPhone)
{
    makePages(2);
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone()}) {
        SCOPED_TRACE(profile.isTablet() ? "tablet" : "phone");
        openEditor(profile);
        if (snapshotsWanted()) {
            // The page after turning away and back: a stroke and a framed sticker.
            drawStroke({60, 60}, {400, 200});
            editor->currentPage()->addImageWithAImage(squarePicture(Qt::red));
            QTest::mouseClick(colorStrip()->cell(3), Qt::LeftButton);
            press("nextPageButton");
            ASSERT_TRUE(waitForPage(1));
            press("previousPageButton");
            ASSERT_TRUE(waitForPage(0));
            snap(QStringLiteral("editor-%1").arg(profile.isTablet() ? "tablet" : "phone"));
        }
        for (const char *name : {"btnBrushes", "btnChooseBgImages"}) {
            SCOPED_TRACE(name);
            press(name);
            QPointer<CanvasToolsViewController> panel = editor->findChild<CanvasToolsViewController *>();
            ASSERT_TRUE(panel);
            QWidget *content = panel->contentView();
            ASSERT_TRUE(content);
            QWidget *button = control<QWidget>(name);
            // The opener's rectangle in editor coordinates, the same frame as the panel content's
            // geometry.
            const QRect opener(button->mapTo(editor, QPoint(0, 0)), button->size());
            if (profile.isTablet()) {
                auto *popover = qobject_cast<StoryVerticalPopoverView *>(content);
                ASSERT_TRUE(popover);
                // QRect::bottom is top plus height minus one, so adding 1 gives the first row
                // below the content, which must be the button's top row.
                EXPECT_EQ(content->geometry().bottom() + 1, opener.top()) << "just above the toolbar's button";
                EXPECT_NEAR(content->x() + popover->anchor().x(), opener.center().x(), 1) << "the arrow points at it";
                EXPECT_TRUE(editor->rect().contains(content->geometry()));
            } else {
                const std::unique_ptr<QWidget> laidOut(
                    LayoutLoader::loadLayout(QStringLiteral("CanvasToolsViewController"), nullptr));
                ASSERT_TRUE(laidOut);
                // A fresh copy of the layout is loaded only to read the position it gives
                // contentView.
                EXPECT_EQ(content->pos(), laidOut->findChild<QWidget *>(QStringLiteral("contentView"))->pos());
            }
            if (snapshotsWanted()) {
                QTest::qWait(400);
                snap(QStringLiteral("editor-%1-%2").arg(profile.isTablet() ? "tablet" : "phone", name));
            }
            QTest::keyClick(panel->focusWidget() ? panel->focusWidget() : panel.data(), Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !panel; }, 3000));
        }
    }
}

// Each of these buttons may be pressed without raising an alert or leaving the first page.
TEST_F(StoryCanvasViewControllerTest, ButtonsOfLaterPanelsAnswerQuietly)
{
    makePages(1);
    openEditor();
    for (const char *name : {"btnMediaGallery", "btnPages", "btnRecordAudio"}) {
        SCOPED_TRACE(name);
        press(name);
        EXPECT_FALSE(alert());
        EXPECT_EQ(editor->currentPage(), &page(0));
    }
}

// Encodes the one-colour square, stretched to the given size, as PNG bytes in memory.
QByteArray pngBytes(QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    squarePicture(Qt::darkGreen).scaled(size).save(&buffer, "PNG");
    return bytes;
}

TEST_F(StoryCanvasViewControllerTest, PhotoFromThePictureFolderIsPlacedOrRefusedWithAReason)
{
    // Three files with a .png name: a whole picture, plain text, and the first half of the PNG
    // bytes. Only the whole picture should be placed; the other two should raise the refusal
    // alert.
    const QByteArray photo = pngBytes(QSize(400, 300));
    const std::tuple<const char *, QByteArray, bool> cases[] = {
        {"photo.png", photo, true},
        {"notes.png", QByteArray("not a picture at all"), false},
        {"cut.png", photo.left(photo.size() / 2), false},
    };
    for (const auto &[name, bytes, placed] : cases) {
        SCOPED_TRACE(name);
        makePages(1);
        openEditor();
        // Written into the fixture's temporary folder, then typed into the chooser's file name
        // field.
        const QString path = temporary() + QLatin1Char('/') + QLatin1String(name);
        fwtest::TempStore::writeText(path, bytes);
        editor->openPhotoLibrary();
        auto *chooser = editor->findChild<PictureChooser *>();
        ASSERT_TRUE(chooser);
        auto *fileName = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(fileName);
        // Set whole, so that no completion list takes the Return key.
        fileName->setText(path);
        QTest::keyClick(fileName, Qt::Key_Return);
        // The picture is checked off the main thread: an answer comes either way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->currentPage()->images().isEmpty() || alert(); }));
        EXPECT_EQ(editor->currentPage()->images().size(), placed ? 1 : 0);
        StoryAlertController *asked = alert();
        EXPECT_EQ(asked != nullptr, !placed);
        if (asked) {
            EXPECT_EQ(asked->title(), QStringLiteral("This picture cannot be used"));
            EXPECT_FALSE(asked->message().isEmpty());
        }
    }
}

TEST_F(StoryCanvasViewControllerTest, WithoutACameraTheCameraChoiceDoesNothing)
{
    // Runs only where no camera is found, since the check is that the camera choice then does
    // nothing.
    if (CameraAvailability::hasCamera())
        GTEST_SKIP() << "this machine has a camera";
    makePages(1);
    openEditor();
    editor->openCamera();
    EXPECT_FALSE(editor->findChild<StoryPopupViewController *>());
    EXPECT_FALSE(alert());
    EXPECT_TRUE(editor->currentPage()->images().isEmpty());
    EXPECT_EQ(editor->currentPage(), &page(0));
}

TEST_F(StoryCanvasViewControllerTest, ThousandStrokePageOpensAndPaints)
{
    makePages(2);
    // The thousand strokes are written to page 0's file and the book reloaded, so the editor opens
    // them from disk.
    writeStrokes(0, 1000);
    reloadBook();
    openEditor();
    ASSERT_EQ(editor->currentPage()->lines().size(), 1000);
    const QImage shown = editor->canvas()->grab().toImage();
    int inked = 0;
    // Samples every seventh pixel from (40, 40) onward. For a 700 by 700 grab that is 95 by 95, or
    // 9025 samples, of which more than 100 must differ from the page's background colour.
    for (int y = 40; y < shown.height(); y += 7) {
        for (int x = 40; x < shown.width(); x += 7)
            inked += shown.pixelColor(x, y) != BrushPalette::colorForIndex(page(0).currentBackgroundColor());
    }
    EXPECT_GT(inked, 100);
    drawStroke({500, 650}, {900, 650});
    EXPECT_EQ(editor->currentPage()->lines().size(), 1001);
    // Turning away saves page 0, and the count reread from disk includes the stroke just drawn.
    press("nextPageButton");
    ASSERT_TRUE(waitForPage(1));
    EXPECT_EQ(linesOnDisk(0), 1001);
}

// A way to make saving fail in the page folder, returning the step that makes saving work again.
struct SaveFailureCase {
    const char *name;
    std::function<std::function<void()>(StoryCanvasViewControllerTest &, const QString &pageFolder)> breakSaving;
};

TEST_F(StoryCanvasViewControllerTest, FailedSaveIsToldOnceKeepsThePageAndIsRetried)
{
    const SaveFailureCase cases[] = {
        {"page folder read-only",
         [](auto &, const QString &folder) -> std::function<void()> {
             ::chmod(QFile::encodeName(folder).constData(), 0555);
             return [folder] { ::chmod(QFile::encodeName(folder).constData(), 0755); };
         }},
        {"disk full",
         [](auto &, const QString &folder) -> std::function<void()> {
             // The limit is taken from the current size of the page's data.plist. It is held by a
             // shared_ptr so the returned std::function, which must be copyable, can own it;
             // resetting the pointer destroys it.
             auto limit = std::make_shared<fwtest::ScopedFileSizeLimit>(
                 QFileInfo(folder + QStringLiteral("/data.plist")).size());
             return [limit]() mutable { limit.reset(); };
         }},
    };
    for (const SaveFailureCase &failure : cases) {
        SCOPED_TRACE(failure.name);
        // Root ignores permission bits, so the read-only case could not fail a save there. It is
        // skipped with a printed note rather than GTEST_SKIP, which would also end the disk-full
        // case.
        if (QLatin1String(failure.name) == QLatin1String("page folder read-only") && ::geteuid() == 0) {
            std::printf("[ SKIPPED  ] %s: running as root, where permissions do not stop writes\n", failure.name);
            continue;
        }
        makePages(1);
        openEditor();
        drawStroke({100, 100}, {300, 100});
        const QString folder = editor->currentPage()->basePath();
        // The page file's bytes after the first stroke was saved, before saving is broken, for
        // comparison after the failed saves.
        const QByteArray savedFile = [&] {
            QFile file(editor->currentPage()->metaPath());
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        std::function<void()> mend = failure.breakSaving(*this, folder);

        // This stroke's save fails, raising one alert whose message gives a reason without the
        // folder path.
        drawStroke({100, 200}, {300, 200});
        StoryAlertController *asked = alert();
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->title(), QStringLiteral("Your page could not be saved"));
        EXPECT_FALSE(asked->message().trimmed().isEmpty()) << "the reason is given";
        EXPECT_FALSE(asked->message().contains(folder)) << "in plain words, the path only in the log";
        answer(asked, QStringLiteral("OK"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !alert(); }, 3000));
        // A further failing save must not alert again. The page must still count as unsaved, hold
        // all three strokes, and leave the file on disk as it was.
        drawStroke({100, 300}, {300, 300});
        EXPECT_FALSE(alert()) << "told once while saving keeps failing";
        EXPECT_TRUE(editor->currentPage()->changedSinceSaved()) << "a page not saved stays to be saved";
        EXPECT_EQ(editor->currentPage()->lines().size(), 3) << "the page keeps its strokes";
        QFile onDisk(editor->currentPage()->metaPath());
        ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
        EXPECT_EQ(onDisk.readAll(), savedFile) << "the saved page is untouched";

        mend();
        // Once saving works, one change writes all four strokes, including those whose saves
        // failed.
        drawStroke({100, 400}, {300, 400});
        EXPECT_FALSE(alert());
        EXPECT_EQ(linesOnDisk(0), 4) << "the next change saves everything";
    }
}

TEST_F(StoryCanvasViewControllerTest, EveryControlHasAnAccessibleNameOnTabletAndPhone)
{
    // Three screen sizes. Every visible button must have an accessible name, and every visible
    // button other than a colour swatch must lie fully on screen.
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone(), DeviceProfile::phoneSmall()}) {
        SCOPED_TRACE(profile.screenWidth());
        makePages(2);
        openEditor(profile);
        const QRect screenArea = screen().rect();
        for (QAbstractButton *button : editor->findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(editor))
                continue;
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_FALSE(button->accessibleName().isEmpty());
            const QRect area(button->mapTo(&screen(), QPoint(0, 0)), button->size());
            // Colour swatches are left out of the on-screen check, since the strip may show only
            // some of them.
            if (!qobject_cast<ColorButton *>(button)) {
                EXPECT_TRUE(screenArea.contains(area)) << "on screen";
            }
        }
        QWidget *strip = colorStrip()->collectionView()->viewport();
        // Counts swatches lying wholly inside the strip's viewport: at least 5 on the small phone,
        // 6 on the others.
        int wholeSwatches = 0;
        for (int index = 0; index < BrushPalette::colorCount; ++index) {
            const QWidget *cell = colorStrip()->cell(index);
            wholeSwatches += strip->rect().contains(QRect(cell->mapTo(strip, QPoint(0, 0)), cell->size())) ? 1 : 0;
        }
        EXPECT_GE(wholeSwatches, profile == DeviceProfile::phoneSmall() ? 5 : 6);
        EXPECT_FALSE(editor->canvas()->accessibleName().isEmpty());
    }
}

// The control's name for the trace, the widget under the tap, and the check of what the tap did.
struct TapBesideCase
{
    const char *control;
    std::function<QWidget *()> target;
    std::function<void()> check;
};

// With the brushes panel open, a tap on the toolbar lands on the panel's background button. It
// must start closing the panel and still act as a tap on the control beneath: choose the colour,
// turn the page, or open the background panel instead. Tapping the panel's own opener only closes
// it.
TEST_F(StoryCanvasViewControllerTest, ATapOnTheToolbarBesideAnOpenPanelClosesItAndActs)
{
    // Panels already closing are left out, so only a newly opened panel is counted.
    const auto openPanels = [this] {
        QList<CanvasToolsViewController *> open;
        for (auto *panel : editor->findChildren<CanvasToolsViewController *>()) {
            if (!panel->isClosing())
                open.append(panel);
        }
        return open;
    };
    const TapBesideCase cases[] = {
        {"a colour", [this] { return colorStrip()->cell(7); },
         [this] { EXPECT_TRUE(QTest::qWaitFor([&] { return editor->currentPage()->currentColor() == 7; }, 3000)); }},
        {"next page", [this] { return nextButton(); },
         [this] {
             EXPECT_TRUE(waitForPage(1));
             EXPECT_EQ(editor->selectedPageIndex(), 1);
         }},
        {"background", [this] { return control<QWidget>("btnChooseBgImages"); },
         [&openPanels] {
             ASSERT_TRUE(QTest::qWaitFor([&] { return openPanels().size() == 1; }, 3000));
             EXPECT_TRUE(openPanels().first()->outlet(QStringLiteral("backgroundImagesPage"))->isVisible())
                 << "the background panel opened in its place";
         }},
        {"the panel's own opener", [this] { return brushesButton(); },
         [&openPanels] {
             QTest::qWait(50);
             EXPECT_TRUE(openPanels().isEmpty()) << "it only closes";
         }},
    };
    for (const TapBesideCase &test : cases) {
        SCOPED_TRACE(test.control);
        makePages(2);
        openEditor();
        press("btnBrushes");
        QPointer<CanvasToolsViewController> panel = editor->findChild<CanvasToolsViewController *>();
        ASSERT_TRUE(panel);
        QWidget *target = test.target();
        ASSERT_TRUE(target);
        // The tap lands on the panel's background, over the control.
        QWidget *background = panel->backgroundButton();
        // The target's centre is mapped into window coordinates. The assertion then confirms the
        // panel's background covers that point, so the click reaches the panel and not the control
        // directly.
        const QPoint onTarget = target->mapTo(background->window(), target->rect().center());
        ASSERT_EQ(background->window()->childAt(onTarget), background);
        QTest::mouseClick(background, Qt::LeftButton, {}, background->mapFrom(background->window(), onTarget));
        EXPECT_TRUE(panel->isClosing());
        test.check();
    }
}

} // namespace
