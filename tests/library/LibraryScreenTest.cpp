/*
 * Drives the library screen end to end. Each test builds authors and books through the store
 * fixture, opens the library with openLibrary, and acts on it with clicks, keys or posted
 * notifications. It then checks tiles, alerts, files on disk and, through reread, what a fresh
 * read of the store returns. Tests that loop over device profiles dismiss the library and wait for
 * its transition at the end of each pass, so the next pass opens on an empty screen. DefaultLocale
 * sets the process-wide default QLocale for one test and restores the earlier one when it goes out
 * of scope.
 */
#include "LibraryScreen.h"

#include "editor/StoryCanvasViewController.h"
#include "library/StoryBookPopoverViewController.h"
#include "library/StoryCreateBookViewController.h"
#include "platform/NotificationCenter.h"
#include "shell/ColorButton.h"
#include "shell/StoryUtils.h"
#include "shell/ThumbnailCache.h"
#include "support/RecordedReviewActivity.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>

using fwtest::LibraryScreen;

namespace {

class LibraryScreenTest : public LibraryScreen
{
protected:
    // Three books, first to last "Blue Whale", "Red Fox", "Green Frog".
    std::shared_ptr<StoryUser> authorWithThreeBooks()
    {
        // The books are added in the reverse of the order the tests expect, because the newest
        // book comes first in the grid. The third argument is the cover colour, so from the first
        // tile to the last the covers read 6, 1, 4.
        auto anna = addAuthor(QStringLiteral("Anna"));
        addBook(*anna, QStringLiteral("Green Frog"), 4);
        addBook(*anna, QStringLiteral("Red Fox"), 1);
        addBook(*anna, QStringLiteral("Blue Whale"), 6);
        return anna;
    }

    // Collects the name of every cell in grid order, including the trailing add tile, by going
    // through tile, which scrolls to each cell in turn.
    static QStringList tileNames(StoryLibraryViewController *library)
    {
        QStringList names;
        for (int i = 0; i < library->collectionView()->cellCount(); ++i)
            names.append(tile(library, i)->name());
        return names;
    }

    // The edit button both enters and leaves editing. A failed ASSERT_TRUE here returns from this
    // helper only, and the calling test goes on.
    void enterEditing(StoryLibraryViewController *library)
    {
        click(library->editButton());
        ASSERT_TRUE(library->isEditing());
    }
};

// Pairs a trace label with the profile that useDevice applies. The label also names the snapshots
// and, in some tests, the author.
struct Device {
    const char *name;
    DeviceProfile profile;
};

// The program's locale for the life of the object.
class DefaultLocale
{
public:
    // m_before is default-constructed before this body runs, so it holds the default locale that
    // was in force before this call. The destructor puts that locale back.
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_before); }
    // With copying disabled, the earlier locale is restored exactly once, by the one guard that
    // saved it.
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;

private:
    QLocale m_before;
};

// The tablet and phone profiles that the per-device tests loop over.
const Device kDevices[] = {{"tablet", DeviceProfile::tablet()}, {"phone", DeviceProfile::phone()}};

TEST_F(LibraryScreenTest, AnAuthorWithoutBooksSeesOnlyTheBigAddTileBelowTheMiddleAndNoEdit)
{
    for (const Device &device : kDevices) {
        SCOPED_TRACE(device.name);
        useDevice(device.profile);
        // Naming the author after the device gives each pass a new author with no books.
        auto *library = openLibrary(addAuthor(QString::fromLatin1(device.name)));
        StoryBookButton *add = library->bigAddBookButton();
        ASSERT_TRUE(add);
        EXPECT_TRUE(add->isVisible());
        // The add tile's centre is expected 20 pixels below the middle of the screen. For a screen
        // height of 1000 that is y 520. add->height() / 2 is integer division, so for an odd tile
        // height the centre rounds up the screen.
        EXPECT_EQ(add->y() + add->height() / 2, int(device.profile.screenHeight() / 2 + 20));
        EXPECT_EQ(add->name(), QStringLiteral("Add Book"));
        // This passes both when the library has no grid and when the grid exists but is hidden.
        EXPECT_FALSE(library->collectionView() && library->collectionView()->isVisible());
        EXPECT_FALSE(library->editButton()->isEnabled());
        snap(QStringLiteral("library-empty-%1").arg(QLatin1String(device.name)));
        // Dismissing the library and waiting for the transition keeps the next device's library
        // from opening on top of this one.
        library->dismissViewController();
        EXPECT_TRUE(waitForTransitions(&screen()));
    }
}

TEST_F(LibraryScreenTest, HeaderIsOneSentenceWithTheNameInIt)
{
    // Each language orders the sentence itself; without a translation it is English.
    EXPECT_EQ(StoryLibraryViewController::headerText(QStringLiteral("Anna")), QStringLiteral("Anna's Books"));
    auto *library = openLibrary(addAuthor(QStringLiteral("Anna")));
    EXPECT_TRUE(library->userNameLabel()->text().startsWith(QStringLiteral("Anna")));
    auto *portrait = library->outlet<QLabel>(QStringLiteral("userPhotoImageView"));
    ASSERT_TRUE(portrait);
    EXPECT_FALSE(portrait->pixmap().isNull()) << "a missing photo shows the anonymous portrait";
}

TEST_F(LibraryScreenTest, TheCLocaleShowsTheEnglishPossessive)
{
    // The program started with LANG=C or POSIX: its locale is C.
    const DefaultLocale cLocale(QLocale::c());
    auto *library = openLibrary(addAuthor(QStringLiteral("Zoë")));
    EXPECT_EQ(library->userNameLabel()->text(), QStringLiteral("Zoë's Books"));
    EXPECT_EQ(library->userNameLabel()->accessibleName(), QStringLiteral("Zoë's Books"));
}

TEST_F(LibraryScreenTest, TheHeaderStaysBetweenTheHeaderButtonsAndElidesALongName)
{
    const Device devices[] = {
        {"tablet", DeviceProfile::tablet()}, {"phone", DeviceProfile::phone()}, {"phone-small", DeviceProfile::phoneSmall()}};
    // elided tells whether the shown text must end in an ellipsis. accessibleName must still hold
    // the whole name either way.
    const struct {
        const char *what;
        QString name;
        bool elided;
    } names[] = {
        {"short", QStringLiteral("Al"), false},
        {"long", QStringLiteral("Maximiliana Alexandra Bartholomew-Fitzgerald"), true},
        {"one long word", QString(80, QLatin1Char('W')), true},
        {"emoji", QStringLiteral("Zoë 🦄🦄🦄🦄🦄🦄🦄🦄🦄🦄🦄🦄🦄🦄🦄🦄🦄🦄"), true},
    };
    // Fixing an English locale makes the "'s Books" suffix that is checked against accessibleName
    // predictable on any machine.
    const DefaultLocale british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    for (const Device &device : devices) {
        SCOPED_TRACE(device.name);
        useDevice(device.profile);
        for (const auto &nameCase : names) {
            SCOPED_TRACE(nameCase.what);
            auto *library = openLibrary(addAuthor(nameCase.name));
            QLabel *label = library->userNameLabel();
            // Maps each widget's top-left corner into the library's coordinates, so that
            // rectangles of widgets with different parents can be compared.
            const auto inLibrary = [library](QWidget *widget) {
                return QRect(widget->mapTo(library, QPoint(0, 0)), widget->size());
            };
            const QRect back = inLibrary(library->outlet(QStringLiteral("backButton")));
            // Takes the leftmost edge of the two right-hand buttons, whatever order they are laid
            // out in.
            const int rightButtons = qMin(inLibrary(library->outlet(QStringLiteral("addBookButton"))).left(),
                                          inLibrary(library->editButton()).left());
            const QRect header = inLibrary(library->outlet(QStringLiteral("userInfoView")));
            const QRect labelRect = inLibrary(label);
            // textRight is the x just past the last pixel of the shown text. QRect::right() is
            // left + width - 1, so a 200-pixel label at x 100 has right 299, and text that exactly
            // fills it ends at 300. The check below allows that extra pixel.
            const int textRight = labelRect.left() + label->fontMetrics().horizontalAdvance(label->text());

            EXPECT_GT(header.left(), back.right());
            EXPECT_LT(header.right(), rightButtons);
            EXPECT_LT(labelRect.right(), rightButtons);
            EXPECT_LE(textRight, labelRect.right() + 1) << "the text fits its label";
            // U+2026 is the horizontal ellipsis that elision appends to a name that does not fit.
            EXPECT_EQ(label->text().endsWith(QChar(0x2026)), nameCase.elided) << label->text().toStdString();
            EXPECT_EQ(label->accessibleName(), nameCase.name + QStringLiteral("'s Books")) << "read out whole";
            if (!nameCase.elided) {
                EXPECT_EQ(label->text(), label->accessibleName());
                // The tolerance of 1 pixel absorbs rounding when the header's width and the
                // library's width differ in parity.
                EXPECT_NEAR(header.center().x(), library->width() / 2, 1) << "a short header is centred";
            }
            snap(QStringLiteral("library-header-%1-%2").arg(QLatin1String(device.name), QLatin1String(nameCase.what)));
            library->dismissViewController();
            EXPECT_TRUE(waitForTransitions(&screen()));
        }
    }
}

TEST_F(LibraryScreenTest, TilesShowTheBooksInTheirOrderWithTheirCoversThenTheAddTile)
{
    for (const Device &device : kDevices) {
        SCOPED_TRACE(device.name);
        useDevice(device.profile);
        auto author = authorWithThreeBooks();
        auto *library = openLibrary(author);
        EXPECT_EQ(tileNames(library), (QStringList{QStringLiteral("Blue Whale"), QStringLiteral("Red Fox"),
                                                   QStringLiteral("Green Frog"), QStringLiteral("Add Book")}));
        // The fourth entry is the add tile, which is expected to report cover 1.
        const int covers[] = {6, 1, 4, 1};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(tile(library, i)->cover(), covers[i]) << i;
            EXPECT_FALSE(tile(library, i)->photoOverlayView()->pixmap().isNull()) << i;
            EXPECT_FALSE(tile(library, i)->removeButton()->isVisible()) << i;
        }
        EXPECT_FALSE(library->bigAddBookButton()->isVisible());
        EXPECT_TRUE(library->editButton()->isEnabled());
        // The loop above scrolled to the last cell through tile, so the grid is scrolled back to
        // the start before the snapshot.
        library->collectionView()->scrollToCell(0);
        snap(QStringLiteral("library-3-books-%1").arg(QLatin1String(device.name)));
        enterEditing(library);
        // Only the three book tiles get a remove button in editing mode.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(tile(library, i)->removeButton()->isVisible()) << i;
        EXPECT_FALSE(tile(library, 3)->removeButton()->isVisible()) << "the add tile has none";
        EXPECT_EQ(library->editButton()->text(), QStringLiteral("Done"));
        EXPECT_EQ(library->editButton()->buttonColor(), QColor(46, 204, 113));
        // tile(library, 3) scrolled the grid again, so it returns to the start for the editing
        // snapshot.
        library->collectionView()->scrollToCell(0);
        snap(QStringLiteral("library-editing-%1").arg(QLatin1String(device.name)));
        click(library->editButton());
        EXPECT_EQ(library->editButton()->text(), QStringLiteral("Edit"));
        EXPECT_EQ(library->editButton()->buttonColor(), QColor(52, 152, 219));
        library->dismissViewController();
        EXPECT_TRUE(waitForTransitions(&screen()));
    }
}

TEST_F(LibraryScreenTest, AnyTitleStaysWithinItsTileInAtMostTwoLines)
{
    // The titles cover an empty title, joined emoji, right-to-left text, accented Latin, 200
    // unbreakable letters and 40 short words. Each kind has to fit the same tile.
    const QString titles[] = {
        QString(),
        QStringLiteral("Dragon 🐉🐲 and the 👨‍👩‍👧 family"),
        QStringLiteral("הדרקון הקטן והנסיכה האמיצה מאוד מאוד"),
        QStringLiteral("Árvíztűrő tükörfúrógép çà et là"),
        QString(200, QLatin1Char('W')),
        QStringLiteral("word ").repeated(40),
    };
    for (const Device &device : kDevices) {
        SCOPED_TRACE(device.name);
        useDevice(device.profile);
        auto author = addAuthor(QString::fromLatin1(device.name));
        for (const QString &title : titles)
            addBook(*author, title, 2);
        auto *library = openLibrary(author);
        // The first tile's size is the reference that every other tile must match.
        const QSize first = tile(library, 0)->size();
        for (int i = 0; i < int(std::size(titles)); ++i) {
            StoryBookButton *bookTile = tile(library, i);
            SCOPED_TRACE(bookTile->name().left(20).toStdString());
            EXPECT_EQ(bookTile->size(), first) << "every tile has the same size";
            QLabel *label = bookTile->titleView();
            // At most one newline means at most two lines of title.
            EXPECT_LE(label->text().count(QLatin1Char('\n')), 1);
            // The 2 pixels allowed here and below absorb rounding in the label's size hint.
            EXPECT_LE(label->sizeHint().width(), label->width() + 2);
            EXPECT_LE(label->geometry().top() + label->sizeHint().height(), bookTile->height() + 2);
        }
        // The six titles are added in order with the newest first, so titles[5] is tile 0 and
        // titles[4] is tile 1. name() must still hold the whole 200-letter title, whatever the
        // label shows.
        EXPECT_EQ(tile(library, 1)->name(), titles[4]) << "the title is kept as typed";
        library->dismissViewController();
        EXPECT_TRUE(waitForTransitions(&screen()));
    }
}

TEST_F(LibraryScreenTest, CreatingABookListsItWithOnePageAndOpensItInTheEditor)
{
    auto author = addAuthor(QStringLiteral("Anna"));
    auto *library = openLibrary(author);
    // Created before the create flow starts, so that its reports list holds what the flow reports.
    fwtest::RecordedReviewActivity activity;
    click(library->bigAddBookButton());
    auto editors = shown<StoryCreateBookViewController>();
    ASSERT_EQ(editors.size(), 1);
    StoryCreateBookViewController *editor = editors.first();
    EXPECT_EQ(editor->createButton()->text(), QStringLiteral("Create"));
    snap(QStringLiteral("book-editor-new-tablet"));
    QTest::keyClicks(editor->titleField(), QStringLiteral("Moon Trip"));
    // Swatch 8 must come back as coverColor 8, both in the book and in its tile.
    click(editor->swatch(8));
    click(editor->createButton());
    ASSERT_EVENTUALLY(library->presentedEditor());

    ASSERT_EQ(author->books().size(), 1);
    const auto book = author->books().first();
    EXPECT_EQ(book->title(), QStringLiteral("Moon Trip"));
    EXPECT_EQ(book->coverColor(), 8);
    EXPECT_EQ(book->pages().size(), 1);
    EXPECT_EQ(library->selectedBookIndex(), 0);
    EXPECT_EQ(library->presentedEditor()->book(), book) << "the editor has the new book";
    const std::vector<fwtest::RecordedReviewActivity::Report> reported = {{ReviewSection::bookCreated, false}};
    EXPECT_EQ(activity.reports, reported);

    // The tiles are read only after presentedEditor has cleared, so the library has finished its
    // return from the editor.
    library->presentedEditor()->dismissViewController();
    EXPECT_TRUE(waitForTransitions(&screen()));
    ASSERT_EVENTUALLY(!library->presentedEditor());
    EXPECT_EQ(tile(library, 0)->name(), QStringLiteral("Moon Trip"));
    EXPECT_EQ(tile(library, 0)->cover(), 8);

    // A second start of the program lists the same book.
    auto again = reread(*author);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->books().size(), 1);
    EXPECT_EQ(again->books().first()->title(), QStringLiteral("Moon Trip"));
    EXPECT_EQ(again->books().first()->coverColor(), 8);
    // A second library is opened on the reread author, to show the grid built from disk alone.
    auto *second = openLibrary(again);
    EXPECT_EQ(tile(second, 0)->name(), QStringLiteral("Moon Trip"));
}

TEST_F(LibraryScreenTest, TappingABookOffersItsActionsAndEditOpensTheEditorWhoseLeavingRefreshesTheCover)
{
    auto author = authorWithThreeBooks();
    auto *library = openLibrary(author);
    // Tile 1 is Red Fox, the middle of the three books.
    click(tile(library, 1));
    auto popovers = shown<StoryBookPopoverViewController>();
    ASSERT_EQ(popovers.size(), 1);
    EXPECT_EQ(library->selectedBookIndex(), 1);
    EXPECT_EQ(popovers.first()->tapAgainButton()->name(), QStringLiteral("Red Fox"));
    snap(QStringLiteral("book-popover-tablet"));
    click(popovers.first()->editButton());
    ASSERT_EVENTUALLY(library->presentedEditor());
    StoryCanvasViewController *editor = library->presentedEditor();
    const auto book = editor->book();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->title(), QStringLiteral("Red Fox"));
    // Opening the editor loads the book's pages, so pages() holds the single page.
    EXPECT_EQ(book->pages().size(), 1) << "the pages are loaded";

    // The editor draws on the cover page; leaving shows the new thumbnail.
    QImage thumbnail(400, 300, QImage::Format_ARGB32);
    // Writes a solid red image where the cover page's image lives, and then emits didLeave as
    // leaving the editor would. Waiting for the thumbnail decoding makes the tile's photo come
    // from that file.
    thumbnail.fill(Qt::red);
    ASSERT_TRUE(thumbnail.save(book->pages().first()->coverImagePath()));
    Q_EMIT editor->didLeave();
    ThumbnailCache::shared().waitForDecoding();
    ASSERT_EVENTUALLY(!tile(library, 1)->photo().isNull());
    const QImage shown = tile(library, 1)->photo();
    // The centre pixel is sampled, so any scaling or border in the thumbnail does not affect the
    // check.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
    snap(QStringLiteral("library-cover-tablet"));
}

TEST_F(LibraryScreenTest, ReturnAndSpaceOnAFocusedTilePressIt)
{
    auto *library = openLibrary(authorWithThreeBooks());
    // Each key runs the same steps. The trace prints the key's integer value.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(int(key));
        StoryBookButton *second = tile(library, 1);
        // The tile must hold focus for the key event to act as a press.
        second->setFocus(Qt::TabFocusReason);
        QTest::keyClick(second, key);
        ASSERT_EVENTUALLY(shown<StoryBookPopoverViewController>().size() == 1);
        EXPECT_EQ(library->selectedBookIndex(), 1);
        // Closing the popover and waiting keeps the size() == 1 check for the next key from
        // counting this one.
        shown<StoryBookPopoverViewController>().first()->closePopup();
        EXPECT_TRUE(waitForTransitions(&screen()));
    }
}

TEST_F(LibraryScreenTest, TheTabletMenuOffersRenameMoveCopyDeleteAndRenamesAndRecolours)
{
    auto author = authorWithThreeBooks();
    auto *library = openLibrary(author);
    enterEditing(library);
    // Tile 2 is Green Frog, whose cover is 4. That is why swatch 4 is expected to be checkmarked
    // in the editor.
    click(tile(library, 2));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->preferredStyle(), StoryAlertController::Style::ActionSheet);
    EXPECT_EQ(titlesOf(alert()), (QStringList{QStringLiteral("Rename/Cover"), QStringLiteral("Move"),
                                             QStringLiteral("Copy"), QStringLiteral("Export book package…"),
                                             QStringLiteral("Delete")}));
    snap(QStringLiteral("library-action-sheet-tablet"));
    answer(alert(), QStringLiteral("Rename/Cover"));
    auto editors = shown<StoryCreateBookViewController>();
    ASSERT_EQ(editors.size(), 1);
    StoryCreateBookViewController *editor = editors.first();
    EXPECT_EQ(editor->titleField()->text(), QStringLiteral("Green Frog"));
    EXPECT_EQ(editor->createButton()->text(), QStringLiteral("Update"));
    EXPECT_TRUE(editor->swatch(4)->checkmarked());
    snap(QStringLiteral("book-editor-update-tablet"));
    // setText replaces the title outright, whereas keyClicks would add to the existing text.
    editor->titleField()->setText(QStringLiteral("Purple Frog 🐸"));
    click(editor->swatch(8));
    click(editor->createButton());

    EXPECT_EQ(tile(library, 2)->name(), QStringLiteral("Purple Frog 🐸"));
    EXPECT_EQ(tile(library, 2)->cover(), 8);
    auto again = reread(*author);
    // Index 2 still holds the renamed book after reread: renaming does not move a book in the
    // list.
    EXPECT_EQ(again->books().at(2)->title(), QStringLiteral("Purple Frog 🐸"));
    EXPECT_EQ(again->books().at(2)->coverColor(), 8);
    EXPECT_TRUE(library->isEditing());
}

TEST_F(LibraryScreenTest, OnAPhoneATapInEditingModeOpensTheBookEditorAtOnce)
{
    useDevice(DeviceProfile::phone());
    auto *library = openLibrary(authorWithThreeBooks());
    enterEditing(library);
    click(tile(library, 0));
    // The message after << explains the expectation and is printed only if the check fails.
    EXPECT_FALSE(alert()) << "no menu: Move and Copy are tablet only";
    auto editors = shown<StoryCreateBookViewController>();
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(editors.first()->titleField()->text(), QStringLiteral("Blue Whale"));
    snap(QStringLiteral("book-editor-update-phone"));
}

TEST_F(LibraryScreenTest, DeletingAsksFirstAndStaysInEditingMode)
{
    auto author = authorWithThreeBooks();
    auto *library = openLibrary(author);
    enterEditing(library);
    // The folder path is read before the delete, since the book at index 1 is gone afterwards.
    const QString folder = author->books().at(1)->basePath();

    click(tile(library, 1)->removeButton());
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Warning"));
    EXPECT_EQ(alert()->message(),
              QStringLiteral("Delete \"%1\"? Its pages cannot be brought back.").arg(author->books().at(1)->title()));
    EXPECT_EQ(titlesOf(alert()), (QStringList{QStringLiteral("Confirm"), QStringLiteral("Cancel")}));
    // Enter answers the focused Cancel: a deletion is never one key away.
    ASSERT_EVENTUALLY(QApplication::focusWidget() == alert()->actionButtons().at(1));
    EXPECT_EQ(alert()->actionButtons().at(0)->buttonColor(), QColor(0xe5, 0x3e, 0x3e));
    // Return goes to the focused Cancel. The alert closes and all three books remain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(author->books().size(), 3);

    click(tile(library, 1)->removeButton());
    answer(alert(), QStringLiteral("Confirm"));
    // Red Fox, the middle book, is removed and the other tiles close up around it.
    EXPECT_EQ(tileNames(library), (QStringList{QStringLiteral("Blue Whale"), QStringLiteral("Green Frog"),
                                               QStringLiteral("Add Book")}));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(reread(*author)->books().size(), 2);
    EXPECT_TRUE(library->isEditing());

    // Deleting through the menu, down to no books: editing stays on, Edit is off.
    for (int left = 2; left > 0; --left) {
        click(tile(library, 0));
        answer(alert(), QStringLiteral("Delete"));
        answer(alert(), QStringLiteral("Confirm"));
    }
    EXPECT_TRUE(author->books().isEmpty());
    EXPECT_TRUE(library->isEditing());
    // With no books left, Edit is disabled even though editing stays on, and the big add tile
    // returns.
    EXPECT_FALSE(library->editButton()->isEnabled());
    EXPECT_TRUE(library->bigAddBookButton()->isVisible());
}

// chattr +i makes a file that not even the superuser can remove or replace.
bool setImmutable(const QString &path, bool on)
{
    // Returns true only when chattr runs and exits with status 0. A missing tool or a refused
    // change gives false, which the tests treat as a reason to skip.
    return QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

TEST_F(LibraryScreenTest, ABookThatCannotBeDeletedStaysWholeAndTheAlertSaysWhy)
{
    const struct {
        const char *name;
        // Each case picks the one file to lock, for the same three-book author.
        std::function<QString(StoryUser &, StoryBook &)> lockedFile;
    } cases[] = {
        {"a page file that cannot go",
         [](StoryUser &, StoryBook &book) { return book.pages().first()->metaPath(); }},
        {"the author's list that cannot be written", [](StoryUser &author, StoryBook &) { return author.metaPath(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto author = authorWithThreeBooks();
        auto *library = openLibrary(author);
        enterEditing(library);
        auto book = author->books().at(0);
        // Pages are loaded so that pages().first() exists when the page case asks for its file.
        book->loadPages();
        const QString locked = c.lockedFile(*author, *book);
        if (!setImmutable(locked, true))
            GTEST_SKIP() << "chattr is not available here";
        // The folder's contents before the attempt, to prove afterwards that nothing in it was
        // removed.
        const QStringList before = QDir(book->basePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        click(tile(library, 0)->removeButton());
        answer(alert(), QStringLiteral("Confirm"));
        StoryAlertController *failure = alert();
        // The file is unlocked before any assertion, so a failing ASSERT_TRUE cannot leave a file
        // on disk that cannot be changed.
        setImmutable(locked, false);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->title(), QStringLiteral("The book was not deleted"));
        EXPECT_FALSE(failure->message().isEmpty());
        answer(failure, QStringLiteral("OK"));

        EXPECT_EQ(author->books().size(), 3);
        EXPECT_EQ(tile(library, 0)->name(), QStringLiteral("Blue Whale"));
        // The same entries, the page file and three books on disk show that the failed delete left
        // the book whole.
        EXPECT_EQ(QDir(book->basePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_TRUE(QFileInfo::exists(book->pages().first()->metaPath()));
        EXPECT_EQ(reread(*author)->books().size(), 3);
        library->dismissViewController();
        EXPECT_TRUE(waitForTransitions(&screen()));
    }
}

TEST_F(LibraryScreenTest, ABookThatCannotBeWrittenIsNotCreatedAndTheAlertSaysWhy)
{
    auto author = addAuthor(QStringLiteral("Anna"));
    auto *library = openLibrary(author);
    // Locking the author's list before createBook makes the write of the new book's entry fail.
    if (!setImmutable(author->metaPath(), true))
        GTEST_SKIP() << "chattr is not available here";
    fwtest::RecordedReviewActivity activity;
    // createBook is called directly, without going through the book editor.
    library->createBook(QStringLiteral("Lost"), CoverColor::Color2);
    // The lock is removed before any assertion can end the test.
    setImmutable(author->metaPath(), false);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("The book was not created"));
    EXPECT_TRUE(alert()->message().contains(QStringLiteral("data.plist"))) << qPrintable(alert()->message());
    EXPECT_TRUE(author->books().isEmpty());
    EXPECT_FALSE(library->presentedEditor());
    EXPECT_TRUE(activity.reports.empty()) << "no book, no points";
}

TEST_F(LibraryScreenTest, TheNotificationsRefreshTheBooksAndConfirmASavedVideo)
{
    auto author = authorWithThreeBooks();
    auto *library = openLibrary(author);
    // Another part of the program adds a book to the same author on disk.
    auto elsewhere = reread(*author);
    // The book is added through a separate copy of the author, so the open library does not yet
    // know about it.
    addBook(*elsewhere, QStringLiteral("Imported"), 3);
    NotificationCenter::defaultCenter().post(QStringLiteral("refreshBooks"));
    // The check comes right after post with no waiting, so the library must reload during the post
    // call. Imported is the newest book and comes first. The 5 cells are four books and the add
    // tile.
    EXPECT_EQ(tile(library, 0)->name(), QStringLiteral("Imported"));
    EXPECT_EQ(library->collectionView()->cellCount(), 5);

    NotificationCenter::defaultCenter().post(QStringLiteral("SaveToCameraRoll"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Your video was successfully saved"));
    EXPECT_EQ(titlesOf(alert()), QStringList{QStringLiteral("OK")});
}

TEST_F(LibraryScreenTest, TwoHundredBooksScrollWithAScreenfulOfTiles)
{
    auto author = addAuthor(QStringLiteral("Busy"));
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(author->addBookWithTitle(QStringLiteral("Book %1").arg(200 - i), i % 10 + 1)->save());
    auto *library = openLibrary(author);
    TileGridView *grid = library->collectionView();
    EXPECT_EQ(grid->cellCount(), 201);
    // Tiles that exist in the viewport. Fewer than 30 for 201 cells means tiles are made only for
    // what is on screen.
    const int tiles = grid->viewport()->findChildren<StoryBookButton *>().size();
    EXPECT_LT(tiles, 30);
    snap(QStringLiteral("library-200-books-tablet"));
    grid->scrollToCell(200);
    // Processing events lets the scroll lay out before the last cells are read.
    QCoreApplication::processEvents();
    ASSERT_TRUE(tile(library, 200));
    EXPECT_EQ(tile(library, 200)->name(), QStringLiteral("Add Book"));
    EXPECT_EQ(tile(library, 199)->name(), QStringLiteral("Book 200"));
    // After the scroll the number of tiles is unchanged, so scrolling reuses tiles rather than
    // adding them.
    EXPECT_EQ(grid->viewport()->findChildren<StoryBookButton *>().size(), tiles) << "tiles are reused";
    click(tile(library, 199));
    EXPECT_EQ(library->selectedBookIndex(), 199);
}

} // namespace

namespace {

// Every control a person can reach on the library's screens has a name
// that assistive technology reads out.
TEST_F(LibraryScreenTest, EveryControlOfTheScreensHasAnAccessibleName)
{
    // Lists the class and object name of each visible button or line edit whose accessible name is
    // blank. trimmed makes a name of only spaces count as blank.
    const auto unnamed = [this] {
        QStringList missing;
        const QList<QWidget *> widgets = screen().findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget);
            if (control && widget->isVisible() && widget->accessibleName().trimmed().isEmpty())
                missing.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                               + widget->objectName());
        }
        return missing;
    };
    for (const Device &device : kDevices) {
        SCOPED_TRACE(device.name);
        useDevice(device.profile);
        auto *library = openLibrary(authorWithThreeBooks());
        EXPECT_EQ(unnamed(), QStringList()) << "library";
        click(tile(library, 0));
        EXPECT_EQ(unnamed(), QStringList()) << "book actions";
        shown<StoryBookPopoverViewController>().first()->closePopup();
        EXPECT_TRUE(waitForTransitions(&screen()));
        click(library->editButton());
        EXPECT_EQ(unnamed(), QStringList()) << "editing";
        // The last cell is the add tile. Clicking it in editing mode is how this test reaches the
        // book editor.
        click(tile(library, library->collectionView()->cellCount() - 1));
        EXPECT_EQ(unnamed(), QStringList()) << "book editor";
        shown<StoryCreateBookViewController>().first()->actionCancel();
        EXPECT_TRUE(waitForTransitions(&screen()));
        library->dismissViewController();
        EXPECT_TRUE(waitForTransitions(&screen()));
    }
}

// A damaged list of books is mended when the library reads it, and a
// grown-up is told once how many books were found again.
TEST_F(LibraryScreenTest, ADamagedListOfBooksIsToldAboutOnceAndEveryBookIsShown)
{
    const auto author = addAuthor(QStringLiteral("Anna"));
    // The books are loaded first, so the two books below are added to a known list before it is
    // overwritten.
    ASSERT_TRUE(author->loadBooks());
    addBook(*author, QStringLiteral("Sea"), 2);
    addBook(*author, QStringLiteral("Moon"), 3);
    QFile list(author->metaPath());
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Overwrites the author's list with bytes that are not a list. The two book folders stay on
    // disk for the library to find again.
    list.write("not a list");
    list.close();

    auto *library = openLibrary(author);
    ASSERT_EVENTUALLY(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("A damaged list was found"));
    EXPECT_TRUE(alert()->message().contains(QLatin1String("Books found again on this device: 2.")))
        << qPrintable(alert()->message());
    ASSERT_TRUE(library->collectionView());
    // The library also shows the two books found again, not just the alert.
    EXPECT_EQ(library->collectionView()->cellCount(), 3); // two books and the add tile
    answer(alert(), QStringLiteral("OK"));
    library->dismissViewController();
    EXPECT_TRUE(waitForTransitions(&screen()));

    openLibrary(author);
    // The first alert arrived only eventually, so the test waits 50 ms before checking that
    // reopening the library shows none.
    QTest::qWait(50);
    EXPECT_EQ(alert(), nullptr);
}

} // namespace
