/*
 * Checks the book editor, which creates a book or renames one and picks its cover colour from ten
 * swatches, and the popover shown when a book tile is tapped. Neither view writes to the store in
 * these tests. Recorder connects to their signals and keeps every report, so a test can see both
 * what was handed over and how many times. showEditor wires the recorder before presenting so no
 * report is missed. marked reads which swatches carry a checkmark.
 */
#include "LibraryScreen.h"

#include "library/StoryBookPopoverViewController.h"
#include "library/StoryCreateBookViewController.h"
#include "shell/ColorButton.h"

#include <QLabel>
#include <QLineEdit>

using fwtest::LibraryScreen;

namespace {

// Records what the book editor and the popover report.
struct Recorder {
    // One report; book stays nullptr for a new book, which has no book object yet.
    struct Call {
        std::shared_ptr<StoryBook> book;
        QString name;
        CoverColor color;
    };
    QList<Call> created;
    QList<Call> updated;
    QList<BookAction> actions;

    void listenTo(StoryCreateBookViewController *editor)
    {
        // Each connection uses the view as its context object, so Qt drops it when that view is
        // destroyed; the recorder, a fixture member, outlives every view.
        QObject::connect(editor, &StoryCreateBookViewController::bookCreated, editor,
                         [this](const QString &name, CoverColor color) { created.append({nullptr, name, color}); });
        QObject::connect(editor, &StoryCreateBookViewController::bookUpdated, editor,
                         [this](const std::shared_ptr<StoryBook> &book, const QString &name, CoverColor color) {
                             updated.append({book, name, color});
                         });
    }
    void listenTo(StoryBookPopoverViewController *popover)
    {
        QObject::connect(popover, &StoryBookPopoverViewController::bookActionChosen, popover,
                         [this](BookAction action) { actions.append(action); });
    }
};

class BookEditorTest : public LibraryScreen
{
protected:
    // With a null book the editor is left in its new-book state; setBook is called only for an
    // existing book.
    StoryCreateBookViewController *showEditor(const std::shared_ptr<StoryBook> &book)
    {
        auto *editor = StoryCreateBookViewController::viewControllerItself();
        recorder.listenTo(editor);
        if (book)
            editor->setBook(book);
        editor->presentPopupFromViewController(presenter());
        EXPECT_TRUE(waitForTransitions(&screen()));
        return editor;
    }

    static QList<int> marked(StoryCreateBookViewController *editor)
    {
        QList<int> colors;
        // Checks colours 1 to 10 and skips any missing swatch instead of dereferencing it; it
        // returns every checked colour, so a result of {3} proves exactly one mark.
        for (int color = 1; color <= 10; ++color) {
            if (editor->swatch(color) && editor->swatch(color)->checkmarked())
                colors.append(color);
        }
        return colors;
    }

    Recorder recorder;
};

// On tablet and phone, each swatch click must move the single checkmark to itself and set the
// cover colour to the same number, e.g. swatch 4 gives coverColor 4.
TEST_F(BookEditorTest, ANewBookStartsWithColourOneAndTenSwatchesEachMarkingItself)
{
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone()}) {
        useDevice(profile);
        QPointer<StoryCreateBookViewController> editor = showEditor(nullptr);
        EXPECT_EQ(editor->coverColor(), CoverColor::Color1);
        EXPECT_EQ(marked(editor), QList<int>{1});
        EXPECT_EQ(editor->createButton()->text(), QStringLiteral("Create"));
        EXPECT_EQ(editor->titleField()->placeholderText(), QStringLiteral("Book Title"));
        if (!profile.isTablet())
            snap(QStringLiteral("book-editor-new-phone"));
        for (int color = 1; color <= 10; ++color) {
            ColorButton *swatch = editor->swatch(color);
            ASSERT_TRUE(swatch) << color;
            EXPECT_FALSE(swatch->accessibleName().isEmpty());
            click(swatch);
            EXPECT_EQ(marked(editor), QList<int>{color});
            EXPECT_EQ(int(*editor->coverColor()), color);
        }
        editor->actionCancel();
        EXPECT_TRUE(waitForTransitions(&screen()));
        EXPECT_FALSE(editor);
    }
    // The recorder spans both devices, so any Create report in either round would show here.
    EXPECT_TRUE(recorder.created.isEmpty()) << "Cancel hands nothing over";
}

TEST_F(BookEditorTest, TitlesAreKeptAsTypedAndOnlyBlankOnesAreRefused)
{
    // Only titles made of whitespace alone are refused; surrounding spaces, emoji and
    // right-to-left text are handed over unchanged.
    const struct {
        const char *title;
        bool accepted;
    } cases[] = {
        {"", false},
        {"   ", false},
        {"\t \n", false},
        {"  Spaced  ", true},
        {"Dragon 🐉", true},
        {"דרקון", true},
    };
    for (const auto &c : cases) {
        const QString title = QString::fromUtf8(c.title);
        SCOPED_TRACE(c.title);
        // Cleared each round so only this case's report is counted.
        recorder.created.clear();
        QPointer<StoryCreateBookViewController> editor = showEditor(nullptr);
        click(editor->swatch(3));
        editor->titleField()->setText(title);
        click(editor->createButton());
        if (c.accepted) {
            ASSERT_EQ(recorder.created.size(), 1);
            EXPECT_EQ(recorder.created.first().name, title);
            EXPECT_EQ(recorder.created.first().color, CoverColor::Color3);
            EXPECT_FALSE(editor);
            continue;
        }
        EXPECT_TRUE(recorder.created.isEmpty());
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->title(), QStringLiteral("Please enter a title"));
        answer(alert(), QStringLiteral("OK"));
        ASSERT_TRUE(editor) << "the editor stays, with what was chosen";
        // After a refused title, the editor keeps swatch 3 marked; it is cancelled so the next
        // case starts from a fresh editor.
        EXPECT_EQ(marked(editor), QList<int>{3});
        editor->actionCancel();
        EXPECT_TRUE(waitForTransitions(&screen()));
    }
}

TEST_F(BookEditorTest, EditingShowsTheBookAndUpdateHandsOverTheBookOnce)
{
    auto author = addAuthor(QStringLiteral("Anna"));
    auto book = addBook(*author, QStringLiteral("Old Title"), 7);
    StoryCreateBookViewController *editor = showEditor(book);
    EXPECT_EQ(editor->titleField()->text(), QStringLiteral("Old Title"));
    EXPECT_EQ(marked(editor), QList<int>{7});
    EXPECT_EQ(editor->createButton()->text(), QStringLiteral("Update"));
    editor->titleField()->setText(QStringLiteral("New Title"));
    click(editor->swatch(2));
    // Return submits first; the late click must not report a second update.
    QTest::keyClick(editor->titleField(), Qt::Key_Return);
    click(editor->createButton());
    ASSERT_EQ(recorder.updated.size(), 1) << "Return and a late click report once";
    EXPECT_EQ(recorder.updated.first().book, book);
    EXPECT_EQ(recorder.updated.first().name, QStringLiteral("New Title"));
    EXPECT_EQ(recorder.updated.first().color, CoverColor::Color2);
    EXPECT_TRUE(recorder.created.isEmpty());
    // The book object still holds its old title because only the signal carries the new one.
    EXPECT_EQ(book->title(), QStringLiteral("Old Title")) << "the editor itself writes nothing";
}

TEST_F(BookEditorTest, EachPopoverButtonReportsItsActionOnceAndClosesTheRestReportNothing)
{
    auto author = addAuthor(QStringLiteral("Anna"));
    auto book = addBook(*author, QStringLiteral("Frog"), 5);
    const struct {
        const char *name;
        std::function<void(StoryBookPopoverViewController *)> press;
        // nullopt means the press closes the popover without reporting an action.
        std::optional<BookAction> reported;
    } cases[] = {
        {"read", [this](auto *p) { click(p->readButton()); }, BookAction::Read},
        {"edit", [this](auto *p) { click(p->editButton()); }, BookAction::Edit},
        {"share", [this](auto *p) { click(p->shareButton()); }, BookAction::Share},
        {"tile again", [this](auto *p) { click(p->tapAgainButton()); }, BookAction::Edit},
        {"tap outside", [this](auto *p) { click(p->backgroundButton()); }, std::nullopt},
        {"Esc", [](auto *p) { QTest::keyClick(p, Qt::Key_Escape); }, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        recorder.actions.clear();
        QPointer<StoryBookPopoverViewController> popover = StoryBookPopoverViewController::viewControllerItself();
        recorder.listenTo(popover);
        popover->presentFromLibrary(presenter(), book, QRectF(380, 90, 275, 270), QImage());
        EXPECT_TRUE(waitForTransitions(&screen()));
        // The tile copy must show cover 5 and sit centred on the rectangle passed in, e.g. centre
        // (517, 224) for x 380, y 90, 275 by 270.
        EXPECT_EQ(popover->tapAgainButton()->cover(), 5);
        EXPECT_EQ(popover->tapAgainButton()->geometry().center(), QRectF(380, 90, 275, 270).toRect().center());
        c.press(popover);
        EXPECT_TRUE(waitForTransitions(&screen()));
        EXPECT_FALSE(popover);
        if (c.reported)
            EXPECT_EQ(recorder.actions, QList<BookAction>{*c.reported});
        else
            EXPECT_TRUE(recorder.actions.isEmpty());
    }
}

// On a phone the popover also shows the book's title in a label and uses the short "View" for
// reading.
TEST_F(BookEditorTest, OnAPhoneThePopoverNamesTheBookAndUsesShortTitles)
{
    useDevice(DeviceProfile::phone());
    auto author = addAuthor(QStringLiteral("Anna"));
    auto book = addBook(*author, QStringLiteral("Frog Goes Far"), 5);
    auto *popover = StoryBookPopoverViewController::viewControllerItself();
    recorder.listenTo(popover);
    popover->presentFromLibrary(presenter(), book, QRectF(10, 90, 214, 190), QImage());
    EXPECT_TRUE(waitForTransitions(&screen()));
    auto *label = popover->outlet<QLabel>(QStringLiteral("bookLabel"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("Frog Goes Far"));
    EXPECT_EQ(popover->readButton()->text(), QStringLiteral("View"));
    EXPECT_EQ(popover->editButton()->text(), QStringLiteral("Edit"));
    EXPECT_EQ(popover->shareButton()->text(), QStringLiteral("Share"));
    snap(QStringLiteral("book-popover-phone"));
}

} // namespace
