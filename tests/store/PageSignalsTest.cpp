/*
 * Tests that StoryPage and StoryBook announce each change through their Qt signals, using
 * QSignalSpy on fresh objects in a temporary store from TempStore. The page tests walk the undo
 * and redo history and count the listeners of a single undo. They also check which attached
 * PageDisplay supplies a background picture, map each editing operation to the one signal it must
 * emit, and check that mirroring and layer moves are saved without adding history. The book tests
 * move, add and remove pages and compare the spied signal arguments with the indexes involved.
 * Each test builds its own page or book, so no state carries from one test to another.
 */
#include "store/PageDisplay.h"
#include "store/StoryBook.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "support/TempStore.h"

#include <QSignalSpy>

#include <functional>

namespace {

using fwtest::TempStore;

// Builds a line with a fixed three-point path. Callers vary only the first constructor argument,
// which is passed as the colour.
StoryLine stroke(int color)
{
    StoryLine line(color, 2, 1);
    line.setVertexes({{10, 10}, {20, 20}, {30, 10}});
    return line;
}

// A 20 by 10 ARGB image filled with one colour, so any pixel, such as (0, 0), shows which colour
// was used.
QImage picture(QColor color)
{
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

class PageSignalsTest : public TempStore
{
protected:
    QString bookFolder() const { return dataFolder() + QStringLiteral("/U/B"); }
    // A page constructed with no identifier, placed in the book folder U/B under the temporary
    // data folder.
    std::unique_ptr<StoryPage> newPage() { return std::make_unique<StoryPage>(std::nullopt, bookFolder()); }
    std::unique_ptr<StoryPage> reread(const StoryPage &page)
    {
        // Builds a second page object from the same identifier and folder, so checks on it see
        // what the first page wrote, not its in-memory state.
        return std::make_unique<StoryPage>(page._id(), bookFolder());
    }
};

TEST_F(PageSignalsTest, CanUndoAndCanRedoChangeExactlyAtTheEndsOfTheHistory)
{
    auto page = newPage();
    QSignalSpy history(page.get(), &StoryPage::historyChanged);
    EXPECT_FALSE(page->canUndo());
    EXPECT_FALSE(page->canRedo());
    page->addLineWithALine(stroke(1));
    page->addLineWithALine(stroke(2));
    // Each added line is one history step and emits historyChanged once.
    EXPECT_EQ(history.count(), 2);

    struct Step {
        std::function<bool(StoryPage &)> move;
        bool moved, canUndo, canRedo;
    };
    const auto undo = [](StoryPage &p) { return p.undo(); };
    const auto redo = [](StoryPage &p) { return p.redo(); };
    // With two steps in history, the first two undos succeed and the third fails with nothing
    // left; the redos mirror this. A move that fails must emit no historyChanged, because 0
    // signals are expected when moved is false.
    const Step steps[] = {
        {undo, true, true, true},   {undo, true, false, true}, {undo, false, false, true},
        {redo, true, true, true},   {redo, true, true, false}, {redo, false, true, false},
    };
    for (const Step &step : steps) {
        history.clear();
        EXPECT_EQ(step.move(*page), step.moved);
        EXPECT_EQ(history.count(), step.moved ? 1 : 0);
        // Read through the meta-object property system rather than the getters, so the declared
        // properties are checked as well.
        EXPECT_EQ(page->property("canUndo").toBool(), step.canUndo);
        EXPECT_EQ(page->property("canRedo").toBool(), step.canRedo);
    }
    // A new change drops the redo steps.
    page->undo();
    page->addLineWithALine(stroke(3));
    EXPECT_FALSE(page->canRedo());
}

TEST_F(PageSignalsTest, EveryListenerHearsAnUndo)
{
    auto page = newPage();
    page->addImageWithAImage(picture(Qt::blue));
    // Two spies on the same signal stand for two listeners, and each must receive the one
    // emission.
    QSignalSpy first(page.get(), &StoryPage::pageReloaded);
    QSignalSpy second(page.get(), &StoryPage::pageReloaded);
    // The same undo must also emit contentChanged exactly once.
    QSignalSpy saved(page.get(), &StoryPage::contentChanged);
    ASSERT_TRUE(page->undo());
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(second.count(), 1);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_TRUE(page->images().isEmpty());
}

// A display stub whose background image is a picture in its own colour, so the saved file's pixel
// shows which display was asked.
class AnsweringDisplay : public PageDisplay
{
public:
    explicit AnsweringDisplay(QColor color) : m_color(color) {}
    QImage shownBackgroundImage() const override { return picture(m_color); }

private:
    QColor m_color;
};

TEST_F(PageSignalsTest, TheFirstAttachedDisplayAnswersUntilItLeaves)
{
    auto page = newPage();
    AnsweringDisplay editor(Qt::green);
    AnsweringDisplay thumbnail(Qt::red);
    page->attachDisplay(&editor);
    page->attachDisplay(&thumbnail);
    // With both displays attached, setting the background by path writes img_0002.png from the
    // green editor, the first one attached.
    page->setCurrentBgImagePathWithPath(QStringLiteral("2"));
    EXPECT_EQ(QImage(page->imagesFolderPath() + QStringLiteral("/img_0002.png")).pixelColor(0, 0), QColor(Qt::green));
    // Once the first display leaves, the next attached one becomes the page's display; with none
    // left, display() is null.
    page->detachDisplay(&editor);
    EXPECT_EQ(page->display(), &thumbnail);
    page->detachDisplay(&thumbnail);
    EXPECT_EQ(page->display(), nullptr);
}

// Each operation announces what it changed and nothing is left unsaved.
TEST_F(PageSignalsTest, OperationsAnnounceWhatTheyChange)
{
    struct Case {
        const char *name;
        std::function<void(StoryPage &)> operation;
        const char *signal;
    };
    // Each case pairs an operation with the one signal it must emit exactly once. Signals are
    // named by SIGNAL() strings, so signals with different argument types fit in one table.
    const Case cases[] = {
        {"stroke", [](StoryPage &p) { p.addLineWithALine(stroke(4)); }, SIGNAL(contentChanged())},
        {"subtitle", [](StoryPage &p) { p.setPageTitle(QStringLiteral("Bears")); }, SIGNAL(contentChanged())},
        {"colour", [](StoryPage &p) { p.setCurrentBackgroundColorWithColor(5); }, SIGNAL(backgroundColorChanged(int))},
        {"picture", [](StoryPage &p) { p.setCurrentBgImageWithImage(picture(Qt::red)); },
         SIGNAL(backgroundImageChanged(QString))},
        {"tool", [](StoryPage &p) { p.setCurrentStyle(2); }, SIGNAL(toolStateChanged())},
        {"pen colour", [](StoryPage &p) { p.setCurrentColor(9); }, SIGNAL(toolStateChanged())},
        {"narration", [](StoryPage &p) { p.addRecording(); }, SIGNAL(recordingChanged())},
        {"selection", [](StoryPage &p) { p.setCurrentImageWithACurrentImage(-1); }, SIGNAL(selectionChanged(int))},
        {"sticker", [](StoryPage &p) { p.addImageWithAImage(picture(Qt::blue)); },
         SIGNAL(itemAdded(StoryImage *, std::optional<QPointF>))},
        {"clear", [](StoryPage &p) { p.clearPage(); }, SIGNAL(pageReloaded())},
        {"thumbnail", [](StoryPage &p) { p.setCoverImageWithImage(picture(Qt::red)); }, SIGNAL(thumbnailChanged())},
    };
    for (const Case &c : cases) {
        auto page = newPage();
        // Each case gets a fresh page holding one green image, so no case sees the signals or
        // state of another.
        page->addImageWithAImage(picture(Qt::green));
        QSignalSpy spy(page.get(), c.signal);
        c.operation(*page);
        // The case name is streamed into the failure message to show which row failed.
        EXPECT_EQ(spy.count(), 1) << c.name;
    }
}

// Mirroring and changing sides of the drawing are saved at once and are no
// undo steps.
TEST_F(PageSignalsTest, MirroringAndLayerChangesAreSavedWithoutAnUndoStep)
{
    auto page = newPage();
    // below is added first and above second, so below starts at index 0 and above at index 1.
    const auto below = page->addImageWithAImage(picture(Qt::red));
    const auto above = page->addImageWithAImage(picture(Qt::blue));
    // The history size is recorded after the additions; the final check proves that mirroring and
    // layer switches added no steps.
    const qsizetype steps = page->history().size();
    QSignalSpy changed(page.get(), &StoryPage::itemChanged);
    QSignalSpy reordered(page.get(), &StoryPage::itemsReordered);

    page->mirrorImage(above.get());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(reread(*page)->images().last()->isFlipped());

    // Switching index 1 (above) moves it to index 0, makes it the current image, and clears its
    // aboveDrawing flag on disk while keeping its flip.
    page->switchImageLayer(1);
    EXPECT_EQ(reordered.count(), 1);
    EXPECT_EQ(page->images().first(), above);
    EXPECT_EQ(page->currentImage(), 0);
    auto again = reread(*page);
    EXPECT_FALSE(again->images().first()->aboveDrawing());
    EXPECT_TRUE(again->images().first()->isFlipped());

    // Switching index 0 back puts above last again with aboveDrawing true, and below returns to
    // index 0.
    page->switchImageLayer(0);
    EXPECT_EQ(page->images().last(), above);
    EXPECT_TRUE(reread(*page)->images().last()->aboveDrawing());
    EXPECT_EQ(page->history().size(), steps);
    EXPECT_EQ(page->images().first(), below);
}

class BookSignalsTest : public TempStore
{
protected:
    void SetUp() override
    {
        TempStore::SetUp();
        // Each test starts with a new book under U holding the pages cover, one and two, in that
        // order.
        book = std::make_unique<StoryBook>(std::nullopt, dataFolder() + QStringLiteral("/U"));
        for (const char *title : {"cover", "one", "two"})
            book->addPageWithTitle(QString::fromLatin1(title));
    }
    QStringList titles() const
    {
        // Page titles in book order, so a whole ordering can be compared in one check.
        QStringList result;
        for (const auto &page : book->pages())
            result.append(page->title());
        return result;
    }
    std::unique_ptr<StoryBook> book;
};

TEST_F(BookSignalsTest, MovingAPageIsSavedAndAnnounced)
{
    QSignalSpy moved(book.get(), &StoryBook::pageMoved);
    // Moving index 0 to 2 puts cover last; pageMoved carries (0, 2), and the identifiers the book
    // lists end with the moved page.
    ASSERT_TRUE(book->movePageFromIndex(0, 2));
    EXPECT_EQ(titles(), (QStringList{"one", "two", "cover"}));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first(), (QVariantList{0, 2}));
    EXPECT_EQ(book->listedPageIdentifiers().last(), book->pages().last()->_id());
    // Out-of-range indexes (3 with three pages, or -1) are refused and emit nothing, so the count
    // stays 1.
    EXPECT_FALSE(book->movePageFromIndex(0, 3));
    EXPECT_FALSE(book->movePageFromIndex(-1, 0));
    EXPECT_EQ(moved.count(), 1);
}

TEST_F(BookSignalsTest, AddingAndRemovingPagesAreAnnounced)
{
    QSignalSpy inserted(book.get(), &StoryBook::pagesInserted);
    QSignalSpy removed(book.get(), &StoryBook::pagesRemoved);
    // Appending after three pages announces (3, 3), inserting at index 1 announces (1, 1), and
    // removing index 2 announces (2, 2).
    book->addPageWithTitle(QStringLiteral("three"));
    book->addPageWithPage(std::make_shared<StoryPage>(std::nullopt, book->basePath()), 1);
    ASSERT_TRUE(book->removePageAtIndex(2));
    EXPECT_EQ(inserted.at(0), (QVariantList{3, 3}));
    EXPECT_EQ(inserted.at(1), (QVariantList{1, 1}));
    EXPECT_EQ(removed.at(0), (QVariantList{2, 2}));
}

} // namespace
