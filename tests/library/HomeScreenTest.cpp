/*
 * Tests of the authors' home screen, driven through HomeScreenFixture on a real store. Each test
 * seeds authors (and sometimes books) first, then calls showHome, then clicks, types or sends
 * keys. It checks the widgets and also the files on disk. Loops over kDevices use SCOPED_TRACE so
 * that a failure names its device. Many tests also pass reopenRoot() to listedNames, so a change
 * must hold up in a fresh read of the store and not only in the home's memory.
 */
#include "library/HomeScreenFixture.h"

#include "grownup/GrownUpViewControllerNew.h"
#include "support/RecordedReviewActivity.h"
#include "library/CircularPortrait.h"
#include "library/StoryCreateAuthorViewController.h"
#include "library/StoryLibraryViewController.h"
#include "platform/PropertyList.h"
#include "shell/StoryImageButton.h"
#include "shell/StoryUtils.h"
#include "shell/StyledFont.h"
#include "shell/Preferences.h"
#include "store/StoryBook.h"
#include "support/Eventually.h"
#include "support/ScopedBindMount.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>

using fwtest::HomeScreenFixture;

namespace {

// Adds one helper to the fixture, for reading back what a store lists.
class HomeScreenTest : public HomeScreenFixture
{
protected:
    // Returns the author names in the order users() gives them after a load. Pass it reopenRoot()
    // to see what a second start of the program would read.
    QStringList listedNames(const std::shared_ptr<StoryDataManager> &root)
    {
        // Called first so the names come from a load of the store, not from whatever the root held
        // before.
        root->loadUsers();
        QStringList names;
        for (const auto &user : root->users())
            names.append(user->name());
        return names;
    }
};

// A device to show the home on, with the number of grid columns expected at its size.
struct DeviceCase {
    const char *name;
    DeviceProfile profile;
    int columns;
};

// The tablet expects four columns and both phones three. The per-device tests run once for each
// entry.
const DeviceCase kDevices[] = {
    {"tablet", DeviceProfile::tablet(), 4},
    {"phone", DeviceProfile::phone(), 3},
    {"small phone", DeviceProfile::phoneSmall(), 3},
};

// With no authors, only the big add tile shows. Its centre sits at the horizontal middle and 40
// points below the vertical middle: for a screen 800 high, y is 440 within a point.
TEST_F(HomeScreenTest, EmptyStoreShowsOnlyTheBigAddTileBelowTheMiddleAndEditIsDisabled)
{
    for (const DeviceCase &device : kDevices) {
        SCOPED_TRACE(device.name);
        useDevice(device.profile);
        StoryHomeViewController *home = showHome();
        auto *bigTile = control<StoryAuthorButton>("addAuthorButtonCell");
        ASSERT_NE(bigTile, nullptr);
        EXPECT_TRUE(bigTile->isVisible());
        EXPECT_EQ(bigTile->name(), QStringLiteral("Add Author"));
        const QSizeF screenSize = device.profile.screenSize();
        EXPECT_NEAR(QRectF(bigTile->geometry()).center().x(), screenSize.width() / 2, 1);
        EXPECT_NEAR(QRectF(bigTile->geometry()).center().y(), screenSize.height() / 2 + 40, 1);
        EXPECT_TRUE(home->collectionView() == nullptr || !home->collectionView()->isVisible());
        EXPECT_FALSE(control("editAuthorButton")->isEnabled());
        // Merely showing an empty home must not create the data folder.
        EXPECT_FALSE(QFileInfo::exists(dataFolder())) << "looking at an empty store writes nothing";

        // Every control is inside the screen and has a name for screen readers.
        for (const char *name : {"grownUpButton", "addAuthorButton", "editAuthorButton", "addAuthorButtonCell"}) {
            QAbstractButton *button = control(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_FALSE(button->accessibleName().isEmpty()) << name;
            // Each control's geometry must lie wholly inside a rectangle of the screen's size from
            // (0, 0).
            EXPECT_TRUE(QRect(QPoint(), screenSize.toSize()).contains(button->geometry())) << name;
        }
    }
}

TEST_F(HomeScreenTest, TilesShowTheAuthorsByNameWithTheirPortraitsOrTheAnonymousOne)
{
    // The names are added in an order other than the expected one. Case-insensitive order gives
    // alice, anna, Bob; case-sensitive order would put Bob first, since 'B' comes before 'a'.
    addAuthor(QStringLiteral("anna"), Qt::red);
    const auto bob = addAuthor(QStringLiteral("Bob"), Qt::green);
    const auto alice = addAuthor(QStringLiteral("alice"), Qt::blue);
    // alice loses her photo file and Bob's file is overwritten with text. Both must fall back to
    // the anonymous portrait, not fail.
    QFile::remove(alice->photoPath());
    QFile damaged(bob->photoPath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a picture");
    damaged.close();

    StoryHomeViewController *home = showHome();
    ASSERT_NE(home->collectionView(), nullptr);
    EXPECT_TRUE(home->collectionView()->isVisible());
    EXPECT_FALSE(control<StoryAuthorButton>("addAuthorButtonCell")->isVisible());
    EXPECT_TRUE(control("editAuthorButton")->isEnabled());
    EXPECT_EQ(tileNames(), (QStringList{QStringLiteral("alice"), QStringLiteral("anna"), QStringLiteral("Bob")}));
    EXPECT_EQ(tile(0)->accessibleName(), QStringLiteral("alice"));

    // Portraits arrive after the tiles are shown, so pixels are read only once every laid-out tile
    // has one.
    ASSERT_TRUE(waitForPortraits(home));
    // The reference is the anonymous portrait rendered from an empty image in the buttons' own
    // shape, so its centre colour is compared rather than assumed.
    const QImage anonymous = CircularPortrait::render({}, StoryAuthorButton::portraitShape());
    const QColor anonymousCentre = anonymous.pixelColor(anonymous.width() / 2, anonymous.height() / 2);
    EXPECT_EQ(portraitCentre(tile(0)), anonymousCentre) << "no photo file";
    // tile(1) is anna, the only author with a readable photo.
    EXPECT_EQ(portraitCentre(tile(1)), QColor(Qt::red));
    EXPECT_EQ(portraitCentre(tile(2)), anonymousCentre) << "an unreadable photo file";
    // Round: the corners of the portrait stay clear.
    EXPECT_EQ(tile(1)->portrait().toImage().pixelColor(2, 2).alpha(), 0);
}

TEST_F(HomeScreenTest, GridFillsTheWidthWithEqualTilesOnEveryDevice)
{
    for (int i = 0; i < 7; ++i)
        addAuthor(QStringLiteral("Author %1").arg(i));
    for (const DeviceCase &device : kDevices) {
        SCOPED_TRACE(device.name);
        useDevice(device.profile);
        StoryHomeViewController *home = showHome();
        TileGridView *grid = home->collectionView();
        ASSERT_NE(grid, nullptr);
        const qreal width = device.profile.screenWidth();
        // The grid spans the full width from y 80 and stops 10 short of the bottom: on a screen
        // 800 high it is 710 high.
        EXPECT_EQ(grid->geometry(), QRect(0, 80, int(width), int(device.profile.screenHeight()) - 90));
        EXPECT_EQ(grid->columnCount(), device.columns);
        EXPECT_EQ(home->collectionViewItemSize().height(), 244);

        // Where each tile lies in the scrolled grid.
        const auto placeOf = [&](StoryHomeCell *tile) {
            // cell() scrolls each tile into sight, so adding the scroll bar's value turns viewport
            // positions into content positions. This keeps tiles seen at different scroll offsets
            // comparable.
            return tile->geometry().translated(0, grid->verticalScrollBar()->value());
        };
        QRect previous;
        for (int i = 0; i < 7; ++i) {
            StoryHomeCell *shownCell = cell(i);
            ASSERT_NE(shownCell, nullptr) << i;
            const QRect shown = placeOf(shownCell);
            EXPECT_EQ(shown.size(), home->collectionViewItemSize().toSize()) << i;
            EXPECT_GE(shown.left(), 0) << i;
            EXPECT_LE(shown.right(), width) << i;
            // Each tile must not overlap the one before it, so the tiles of a row fall side by
            // side.
            EXPECT_FALSE(shown.intersects(previous)) << i;
            EXPECT_TRUE(shownCell->rect().contains(shownCell->authorButton()->geometry()))
                << "the button stays in its tile " << i;
            previous = shown;
        }
        // Index columns is the first tile of the second row: 4 on the tablet, 3 on the phones.
        EXPECT_EQ(placeOf(cell(device.columns)).x(), 0) << "the next row starts at the left";
    }
}

// The rows of a tile's title that hold ink (below its portrait): top and
// bottom, in the tile's grab; {-1, -1} when there is none.
std::pair<int, int> titleInkRows(StoryAuthorButton *button)
{
    // The grab is in device pixels, so logical coordinates are scaled by the ratio below.
    const QImage picture = button->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // The scan starts two logical pixels under the photo overlay so the portrait's own pixels are
    // never taken for title ink.
    const int below = int((button->photoOverlayRect().bottom() + 2) * ratio);
    // The title margin is skipped on both sides of each row.
    const int left = int(StoryAuthorButton::titleMargin * ratio);
    const auto isInk = [](QColor colour) {
        // Ink is a nearly opaque pixel within 40 on every channel of the title colour. This lets
        // faintly shaded edges count without matching the portrait.
        const QColor title(50, 79, 133);
        return colour.alpha() > 200 && qAbs(colour.red() - title.red()) < 40 &&
               qAbs(colour.green() - title.green()) < 40 && qAbs(colour.blue() - title.blue()) < 40;
    };
    int top = -1;
    int bottom = -1;
    for (int y = below; y < picture.height(); ++y) {
        for (int x = left; x < picture.width() - left; ++x) {
            if (isInk(picture.pixelColor(x, y))) {
                // The first row with ink fixes top and each later one moves bottom; one ink pixel
                // is enough, so the row's scan stops. Ink on rows 150 to 170 gives {150, 170}.
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

TEST_F(HomeScreenTest, NamesAreKeptAsTypedAndShownInOneSizeOnOneLineAtOneBaseline)
{
    struct NameCase {
        const char *what;
        QString name;
        bool elided;
    };
    // Capitals only in the first and the last: no descenders, so the ink of
    // both ends on the baseline and starts at the capitals' height.
    const NameCase cases[] = {
        {"short capitals", QStringLiteral("ANNA"), false},
        {"short", QStringLiteral("Al"), false},
        {"accents", QStringLiteral("Zoë Ångström"), false},
        {"emoji", QStringLiteral("Mia 🦄🌈"), false},
        {"right to left", QStringLiteral("נועה כהן"), false},
        {"arabic", QStringLiteral("ليلى"), false},
        {"200 characters", QString(200, QLatin1Char('w')), true},
        {"long words", QStringLiteral("Maximilian Alexander Bartholomew the Third of Everywhere"), true},
        {"long capitals", QStringLiteral("HANNAH ELIZABETH MAXIMILIANA THEODORA"), true},
    };
    // All names go into one store, so each case finds its tile through indexOf on the listed
    // names.
    for (const NameCase &nameCase : cases)
        addAuthor(nameCase.name);
    for (const DeviceCase &device : kDevices) {
        SCOPED_TRACE(device.name);
        useDevice(device.profile);
        showHome();
        const QStringList names = tileNames();
        StoryAuthorButton *first = tile(0);
        for (const NameCase &nameCase : cases) {
            SCOPED_TRACE(nameCase.what);
            const int index = int(names.indexOf(nameCase.name));
            // indexOf gives -1 when the stored name differs in any way from what was typed.
            ASSERT_GE(index, 0) << "listed exactly as typed";
            StoryAuthorButton *button = tile(index);
            EXPECT_EQ(button->size(), first->size());
            // The title size is fixed per device class, 23 points on the tablet and 19 on the
            // phones, whatever the name's length.
            EXPECT_EQ(button->titlePointSize(), device.profile.isTablet() ? 23 : 19);
            EXPECT_EQ(button->titleBaseline(), first->titleBaseline());
            EXPECT_FALSE(button->titleText().contains(QLatin1Char('\n')));
            // U+2026 is the ellipsis, and only the cases marked elided may end with it.
            EXPECT_EQ(button->titleText().endsWith(QChar(0x2026)), nameCase.elided) << button->titleText().toStdString();
            // The shown text, measured in the title font, must fit the width minus a margin on
            // each side, with one point of slack for rounding.
            const QFontMetricsF metrics(StyledFont::font(QStringLiteral("Montserrat-Regular"), button->titlePointSize()));
            EXPECT_LE(metrics.horizontalAdvance(button->titleText()),
                      button->width() - 2 * StoryAuthorButton::titleMargin + 1);
        }
        // What the screen shows: the ink of a short and of a long name in
        // capitals spans the same rows.
        const auto shortInk = titleInkRows(tile(int(names.indexOf(QStringLiteral("ANNA")))));
        const auto longInk = titleInkRows(tile(int(names.indexOf(QStringLiteral("HANNAH ELIZABETH MAXIMILIANA THEODORA")))));
        EXPECT_GE(shortInk.first, 0) << "the name is drawn";
        EXPECT_EQ(shortInk, longInk) << "same size and baseline";
    }
}

TEST_F(HomeScreenTest, EditTogglesRemoveButtonsAndEveryAppearanceLeavesEditing)
{
    addAuthor(QStringLiteral("Mia"));
    addAuthor(QStringLiteral("Leo"));
    // With the adult gate off, Edit opens editing at once instead of asking first.
    Preferences::shared().setAdultGate(false);
    StoryHomeViewController *home = showHome();
    auto *edit = control<StoryButton>("editAuthorButton");
    EXPECT_EQ(edit->text(), QStringLiteral("Edit"));
    EXPECT_FALSE(tile(0)->removeButton()->isVisible());

    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(home->isEditing()) << "opens at once with the gate switched off";
    EXPECT_EQ(edit->text(), QStringLiteral("Done"));
    EXPECT_EQ(edit->accessibleName(), QStringLiteral("Done"));
    // Done is drawn green; Edit, below, blue.
    EXPECT_EQ(edit->buttonColor(), QColor(46, 204, 113));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(tile(i)->removeButton()->isVisible()) << i;
        EXPECT_EQ(tile(i)->removeButton()->accessibleName(), QStringLiteral("Delete %1").arg(tile(i)->name()));
    }

    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_FALSE(home->isEditing());
    EXPECT_EQ(edit->text(), QStringLiteral("Edit"));
    EXPECT_EQ(edit->buttonColor(), QColor(52, 152, 219));
    EXPECT_FALSE(tile(0)->removeButton()->isVisible());

    // Showing the home again must drop editing even when it was switched on directly.
    home->setEditing(true);
    home->viewWillAppear();
    EXPECT_FALSE(home->isEditing());
}

TEST_F(HomeScreenTest, GrownUpButtonWithTheGateOffOpensTheSettingsAndDisarmsTheGate)
{
    Preferences::shared().setAdultGate(false);
    // The gate is armed beforehand so the test can see the button disarm it.
    StoryUtils::sharedUtils().setParentalGateActive(true);
    StoryHomeViewController *home = showHome();
    QTest::mouseClick(control("grownUpButton"), Qt::LeftButton);
    EXPECT_NE(home->findChild<GrownUpViewControllerNew *>(), nullptr);
    EXPECT_FALSE(StoryUtils::sharedUtils().parentalGateActive());
}

TEST_F(HomeScreenTest, DeletingAnAuthorAsksFirstThenRemovesTheAuthorWithAllBooks)
{
    struct Case {
        const char *answer;
        QStringList listedAfter;
    };
    const Case cases[] = {
        {"Cancel", {QStringLiteral("Leo"), QStringLiteral("Mia")}},
        {"Confirm", {QStringLiteral("Mia")}},
    };
    for (const Case &deletion : cases) {
        SCOPED_TRACE(deletion.answer);
        // Each iteration first empties the store by removing the author at index 0 until none is
        // left, so both answers start from the same two authors.
        root().loadUsers();
        while (!root().users().isEmpty())
            root().removeUserAtIndexWithAIndex(0);
        const auto leo = addAuthor(QStringLiteral("Leo"));
        addAuthor(QStringLiteral("Mia"));
        leo->loadBooks();
        // Leo gets a saved book so the test can check that books go with the author.
        const auto book = leo->addBookWithTitle(QStringLiteral("The Sea"), 3);
        ASSERT_NE(book, nullptr);
        ASSERT_TRUE(book->save());
        const QString leoFolder = leo->basePath();

        StoryHomeViewController *home = showHome();
        home->setEditing(true);
        QTest::mouseClick(tile(0)->removeButton(), Qt::LeftButton);
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->title(), QStringLiteral("Warning"));
        EXPECT_EQ(alert()->message(), QStringLiteral("Delete \"Leo\"? Their books cannot be brought back."));
        // The alert is answered by the title of one of its buttons.
        answerAlert(QLatin1String(deletion.answer));

        EXPECT_EQ(tileNames(), deletion.listedAfter);
        EXPECT_EQ(listedNames(reopenRoot()), deletion.listedAfter) << "as a fresh start reads it";
        // Only Cancel keeps Leo. His photo, the book's folder and editing mode all follow that one
        // flag.
        const bool kept = deletion.listedAfter.contains(QStringLiteral("Leo"));
        EXPECT_EQ(QFileInfo::exists(leoFolder + QStringLiteral("/photo.png")), kept);
        EXPECT_EQ(QFileInfo::exists(book->basePath()), kept);
        EXPECT_EQ(home->isEditing(), kept) << "a deletion leaves editing mode";
        // Whichever the answer, no hidden ".removing-*" entry may be left in the data folder.
        EXPECT_TRUE(QDir(dataFolder()).entryList({QStringLiteral(".removing-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
    }
}

// Removing the only author must return the home to its empty look, as in the first test.
TEST_F(HomeScreenTest, DeletingTheLastAuthorBringsBackTheBigAddTile)
{
    addAuthor(QStringLiteral("Mia"));
    StoryHomeViewController *home = showHome();
    home->setEditing(true);
    QTest::mouseClick(tile(0)->removeButton(), Qt::LeftButton);
    answerAlert(QStringLiteral("Confirm"));
    EXPECT_FALSE(home->isEditing());
    EXPECT_FALSE(home->collectionView()->isVisible());
    EXPECT_TRUE(control<StoryAuthorButton>("addAuthorButtonCell")->isVisible());
    EXPECT_FALSE(control("editAuthorButton")->isEnabled());
}

TEST_F(HomeScreenTest, AnAuthorWhoseFolderCannotBeRemovedStaysWholeAndTheAlertSaysSo)
{
    const auto leo = addAuthor(QStringLiteral("Leo"));
    addAuthor(QStringLiteral("Mia"));
    leo->loadBooks();
    const auto book = leo->addBookWithTitle(QStringLiteral("The Sea"), 3);
    ASSERT_TRUE(book && book->save());
    {
        // The bind mount over Leo's folder makes it resist removal. Without root it cannot be
        // made, and the test is skipped.
        fwtest::ScopedBindMount busy(leo->basePath());
        if (!busy.mounted())
            GTEST_SKIP() << "cannot make a folder that resists removal (bind mount needs root): "
                         << qPrintable(busy.whyNot());
        StoryHomeViewController *home = showHome();
        home->setEditing(true);
        QTest::mouseClick(tile(0)->removeButton(), Qt::LeftButton);
        answerAlert(QStringLiteral("Confirm"));

        // After Confirm, a second alert with a failure title replaces the question.
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->title(), QStringLiteral("The author could not be deleted"));
        EXPECT_FALSE(alert()->message().isEmpty());
        EXPECT_EQ(tileNames(), (QStringList{QStringLiteral("Leo"), QStringLiteral("Mia")}));
        EXPECT_TRUE(QFileInfo::exists(leo->photoPath()));
        EXPECT_TRUE(QFileInfo::exists(book->metaPath())) << "nothing of the author was removed";
    }
    // Once the mount is gone, a fresh read still lists both authors.
    EXPECT_EQ(listedNames(reopenRoot()), (QStringList{QStringLiteral("Leo"), QStringLiteral("Mia")}));
}

TEST_F(HomeScreenTest, TappingATileOpensThatAuthorsBooksAndComingBackReadsTheStoreAgain)
{
    addAuthor(QStringLiteral("Leo"));
    addAuthor(QStringLiteral("Mia"));
    StoryHomeViewController *home = showHome();
    // Tiles sort by name, so tile(1) is Mia.
    QTest::mouseClick(tile(1), Qt::LeftButton);
    auto *library = qobject_cast<StoryLibraryViewController *>(home->presentedViewController());
    ASSERT_NE(library, nullptr);
    ASSERT_NE(library->user(), nullptr);
    EXPECT_EQ(library->user()->name(), QStringLiteral("Mia"));
    EXPECT_EQ(home->updatedAuthorButton(), tile(1));

    // Once it has faded in, the library alone is on the screen, opaque in its
    // own colour; the home is out of reach of the mouse, keys and screen readers.
    ASSERT_TRUE(waitForTransitions(library));
    EXPECT_TRUE(home->isHidden());
    const QColor own = library->view()->palette().color(QPalette::Window);
    EXPECT_EQ(own.alpha(), 255);
    const QImage shown = library->window()->grab().toImage();
    // The library's colour at a pixel near the bottom left corner shows nothing of the home
    // through it.
    EXPECT_EQ(shown.pixelColor(4, shown.height() - 4), own);

    // Meanwhile another program adds an author to the same store.
    const auto other = reopenRoot();
    other->loadUsers();
    ASSERT_NE(other->addUserWithAName(QStringLiteral("Ava"), photoOf(Qt::yellow)), nullptr);

    // Editing is switched on just before leaving the library, so the return must drop it.
    home->setEditing(true);
    library->dismissViewController();
    // Tiles update after the dismissal, so the test polls for the third one. Ava sorts first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tileNames().size() == 3; }));
    EXPECT_EQ(tileNames(), (QStringList{QStringLiteral("Ava"), QStringLiteral("Leo"), QStringLiteral("Mia")}));
    EXPECT_FALSE(home->isEditing());
    EXPECT_TRUE(home->isVisible());
}

TEST_F(HomeScreenTest, ReturnAndSpacePressTheFocusedTile)
{
    addAuthor(QStringLiteral("Leo"));
    const std::pair<Qt::Key, QString> keys[] = {{Qt::Key_Return, QStringLiteral("\r")},
                                                {Qt::Key_Space, QStringLiteral(" ")}};
    for (const auto &[key, text] : keys) {
        SCOPED_TRACE(text.toStdString());
        // A fresh home is shown for each key.
        StoryHomeViewController *home = showHome();
        tile(0)->setFocus(Qt::TabFocusReason);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(tile(0), &press);
        QApplication::sendEvent(tile(0), &release);
        // The library may be presented after the key is handled, so the test polls for it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return home->presentedViewController() != nullptr; }));
        EXPECT_NE(qobject_cast<StoryLibraryViewController *>(home->presentedViewController()), nullptr);
        // Deleting the presented library leaves the next iteration starting with none.
        delete home->presentedViewController();
    }
}

// Only the tiles near the screen exist; Tab still reaches every author, in
// order, and each is scrolled into sight.
TEST_F(HomeScreenTest, TabReachesEveryAuthorInTheirOrderAndShowsEach)
{
    QStringList names;
    for (int i = 0; i < 11; ++i) {
        // Numbers are padded to two digits so the name order is the creation order: unpadded,
        // "Author 10" would sort before "Author 2".
        names.append(QStringLiteral("Author %1").arg(i, 2, 10, QLatin1Char('0')));
        addAuthor(names.last());
    }
    // The small phone shows fewer than eleven tiles at once, so Tab must bring the rest into
    // sight.
    useDevice(DeviceProfile::phoneSmall());
    StoryHomeViewController *home = showHome();
    // The window is activated so setFocus can take effect. The wait confirms Edit really holds
    // focus before tabbing.
    screen().activateWindow();
    QWidget *edit = control("editAuthorButton");
    edit->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));

    QWidget *viewport = home->collectionView()->viewport();
    QStringList reached;
    // The loop stops after 30 presses at most. Focus stops on other widgets are skipped, so only
    // tiles are recorded.
    for (int press = 0; press < 30 && reached.size() < names.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const auto *button = qobject_cast<StoryAuthorButton *>(QApplication::focusWidget());
        if (!button)
            continue;
        reached.append(button->name());
        // The button's origin is mapped into the viewport, and its whole rectangle must lie inside
        // the viewport.
        const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
        EXPECT_TRUE(viewport->rect().contains(shown)) << qPrintable(button->name());
    }
    EXPECT_EQ(reached, names);
}

TEST_F(HomeScreenTest, AnAuthorMadeInTheEditorGetsATileWithThePortraitAndIsThereAfterARestart)
{
    const QString picture = documents() + QStringLiteral("/me.png");
    // A magenta picture of 900 by 600 is saved where the editor can pick it up.
    ASSERT_TRUE(photoOf(Qt::magenta, {900, 600}).save(picture));
    // Records the reports sent while the test runs, for the check at the end.
    fwtest::RecordedReviewActivity activity;
    StoryHomeViewController *home = showHome();
    QTest::mouseClick(control("addAuthorButtonCell"), Qt::LeftButton);
    StoryCreateAuthorViewController *editor = home->createController();
    ASSERT_NE(editor, nullptr);
    // The spy is made before the picture is used so a quick signal is not missed.
    QSignalSpy processed(editor, &StoryCreateAuthorViewController::photoProcessed);
    editor->usePictureFile(picture);
    ASSERT_TRUE(processed.wait());
    typeText(editor->findChild<QLineEdit *>(QStringLiteral("tfName")), QStringLiteral("Zoë"));

    // This spy is also made before the click, as saving may finish at any time after it.
    QSignalSpy saved(home, &StoryHomeViewController::authorSaved);
    QTest::mouseClick(editor->findChild<QAbstractButton *>(QStringLiteral("createButton")), Qt::LeftButton);
    // The overlay is up right after the click and gone once authorSaved has arrived.
    EXPECT_TRUE(overlayShown()) << "while the author is written";
    ASSERT_TRUE(saved.wait());
    EXPECT_FALSE(overlayShown());

    ASSERT_EQ(tileNames(), QStringList{QStringLiteral("Zoë")});
    ASSERT_TRUE(waitForPortraits(home));
    EXPECT_EQ(portraitCentre(tile(0)), QColor(Qt::magenta));
    // The stored photo is square, 632 by 632, though the input was 900 by 600.
    EXPECT_EQ(QImage(root().users().first()->photoPath()).size(), QSize(632, 632));
    EXPECT_EQ(listedNames(reopenRoot()), QStringList{QStringLiteral("Zoë")}) << "a second start lists it";
    // Exactly two reports are expected, in this order: the app opening, then the author being
    // added, each with false.
    const std::vector<fwtest::RecordedReviewActivity::Report> reported = {{ReviewSection::appOpened, false},
                                                                         {ReviewSection::userAdded, false}};
    EXPECT_EQ(activity.reports, reported);
}

TEST_F(HomeScreenTest, EditingAnAuthorChangesTheNameAndPhotoOnDiskAndInTheTile)
{
    addAuthor(QStringLiteral("Leo"), Qt::red);
    StoryHomeViewController *home = showHome();
    home->setEditing(true);
    // In editing mode a tap opens the editor for that author instead of the library.
    QTest::mouseClick(tile(0), Qt::LeftButton);
    StoryCreateAuthorViewController *editor = home->createController();
    ASSERT_NE(editor, nullptr);
    auto *name = editor->findChild<QLineEdit *>(QStringLiteral("tfName"));
    EXPECT_EQ(name->text(), QStringLiteral("Leo"));
    EXPECT_EQ(editor->findChild<QAbstractButton *>(QStringLiteral("createButton"))->text(), QStringLiteral("Update"));

    editor->setPhoto(photoOf(Qt::cyan));
    // All text is selected first, so typing replaces "Leo" instead of adding to it.
    name->selectAll();
    typeText(name, QStringLiteral("Léo 🦁"));
    QSignalSpy saved(home, &StoryHomeViewController::authorSaved);
    QTest::mouseClick(editor->findChild<QAbstractButton *>(QStringLiteral("createButton")), Qt::LeftButton);
    ASSERT_TRUE(saved.wait());

    // Unlike a deletion, an update leaves editing mode on.
    EXPECT_TRUE(home->isEditing()) << "still editing after an update";
    EXPECT_EQ(tileNames(), QStringList{QStringLiteral("Léo 🦁")});
    EXPECT_EQ(portraitCentre(tile(0)), QColor(Qt::cyan));
    // The file itself is read back, so the new photo must have been written, not only shown.
    EXPECT_EQ(QImage(root().users().first()->photoPath()).pixelColor(10, 10), QColor(Qt::cyan));
    EXPECT_EQ(listedNames(reopenRoot()), QStringList{QStringLiteral("Léo 🦁")});
}

// A damaged list of authors is mended on the way in, and a grown-up is told
// once, in plain words, how many authors were found again.
TEST_F(HomeScreenTest, ADamagedListOfAuthorsIsToldAboutOnceAndEveryAuthorIsShown)
{
    for (const char *name : {"Leo", "Mia", "Zoe"})
        addAuthor(QString::fromLatin1(name))->loadBooks();
    QFile list(root().metaPath());
    ASSERT_TRUE(list.open(QIODevice::ReadWrite));
    // Cutting the list file to half its length damages it while leaving each author's own files in
    // place.
    ASSERT_TRUE(list.resize(list.size() / 2));
    list.close();

    showHome();
    // The alert is waited for, since it may come after the home appears.
    ASSERT_EVENTUALLY(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("A damaged list was found"));
    EXPECT_TRUE(alert()->message().contains(QLatin1String("Authors found again on this device: 3."))) << qPrintable(alert()->message());
    EXPECT_EQ(tileNames().size(), 3);
    answerAlert(QStringLiteral("OK"));
    EXPECT_EQ(alert(), nullptr);

    // Appearing again and waiting 50 ms must bring no second alert, so the warning is given once.
    home()->viewWillAppear();
    QTest::qWait(50);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(tileNames().size(), 3);
}

} // namespace
