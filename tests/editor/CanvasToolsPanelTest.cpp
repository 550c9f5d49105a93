/*
 * Widget tests for the canvas tools popup, driven the way the editor drives it. The fixture builds
 * a story book with one saved page in a temporary documents folder. For each case it opens a fresh
 * panel with a starting pen and a mode, keeping either the brush and shape pages or the background
 * picture and colour pages, and records every signal in a PanelChoices. Tests tap, click or key
 * controls found by object name, then check the recorded choices, the marks, the pager offset, the
 * page's files and whether the panel closed.
 */
#include "canvas/BrushPalette.h"
#include "canvas/StoryPageView.h"
#include "editor/BrushButton.h"
#include "editor/CanvasToolsViewController.h"
#include "editor/EditorSession.h"
#include "editor/RoundedColorView.h"
#include "editor/ThumbnailButton.h"
#include "editor/ToolGridView.h"
#include "editor/ToolPageTabs.h"
#include "platform/Paths.h"
#include "shell/CameraAvailability.h"
#include "shell/PictureChooser.h"
#include "shell/Resources.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryUtils.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "support/PictureFiles.h"
#include "support/ShellScreen.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>
#include <optional>

namespace {

// Records what the panel tells whoever shows it.
struct PanelChoices
{
    // One pen report, holding the two arguments of penChosen, compared field by field through the
    // defaulted ==.
    struct Pen
    {
        int style;
        int width;
        bool operator==(const Pen &) const = default;
    };

    int callCount() const
    {
        // Counts every signal received, of any kind, so a check for 1 proves that exactly one
        // signal came; for example, one pen plus one delete request gives 2.
        return int(pens.size() + shapes.size() + backgroundColors.size()) + deleteAllRequests;
    }

    // One list per kind of signal, in arrival order; deleteAllRequested carries no value, so only
    // its count is kept.
    QList<Pen> pens;
    QList<int> shapes;
    QList<int> backgroundColors;
    int deleteAllRequests = 0;
};

// Chooses which pair of pages open() leaves in the panel: Brushes excludes the background picture
// page, and Backgrounds excludes everything but it.
enum class Mode { Brushes, Backgrounds };

// The pen and background that open() hands the panel before showing it; the defaults are style 0,
// width 1, paint colour 1 and picture index -1.
struct StartingTool
{
    int style = 0;
    int width = 1;
    int color = 1;
    // -1 leaves the picture grid with no mark; an index from 0 up marks that grid cell.
    int backImageIndex = -1;
};

// Builds on ShellScreen, whose screen() every panel is shown on.
class CanvasToolsPanelTest : public fwtest::ShellScreen
{
protected:
    void SetUp() override
    {
        ShellScreen::SetUp();
        // The book, its page and the test photos all live in this temporary folder, so the test
        // stops if the folder could not be made.
        ASSERT_TRUE(m_store.isValid());
        Paths::setDocumentsFolder(m_store.path());
        // The show-shapes flag is process-wide and the brush tap test turns it on, so each test
        // starts from false.
        StoryUtils::sharedUtils().setShouldShowShapes(false);
        m_book = std::make_shared<StoryBook>(std::nullopt, m_store.filePath(QStringLiteral("Data/U")));
        m_page = m_book->addPageWithTitle(QString());
        ASSERT_TRUE(m_page);
        // Saved at once so the page's file exists for tests that reread it from disk or compare
        // its bytes before and after.
        ASSERT_TRUE(m_page->save());
        // Each panel is given this session in open(), so the session must know the book first.
        session.setBook(m_book);
        // The editor shows the page, so the page has a view to ask what it shows.
        m_pageView = std::make_unique<StoryPageView>(*m_page);
    }

    void TearDown() override
    {
        // The panel was handed the session, so it is deleted before the session loses its book;
        // QPointer has already cleared m_panel if the panel deleted itself.
        if (m_panel)
            delete m_panel;
        m_pageView.reset();
        session.setBook(nullptr);
        m_page.reset();
        m_book.reset();
        // Cleared again so that a case which leaves the flag on cannot carry it into the next
        // test.
        StoryUtils::sharedUtils().setShouldShowShapes(false);
        // Emptied so nothing later writes into the temporary folder, which is removed with
        // m_store.
        Paths::setDocumentsFolder(QString());
        ShellScreen::TearDown();
    }

    // Opens a new panel as the editor does, and waits until it has faded in.
    CanvasToolsViewController &open(Mode mode, const StartingTool &tool = {})
    {
        // Only one panel lives at a time: the previous one, whether open or closing, is deleted
        // before the next is made.
        if (m_panel)
            delete m_panel;
        m_panel = CanvasToolsViewController::viewControllerItself();
        m_panel->setSession(&session);
        // Connected before anything is set or shown, so signals sent during setup are recorded
        // too.
        listenTo(*m_panel);
        // The background colour comes from the page, not from StartingTool; for the new page in
        // these tests the colour grid's mark starts at (0, 0).
        m_panel->setBackgroundColor(m_page->currentBackgroundColor());
        m_panel->setBackImageIndex(tool.backImageIndex);
        m_panel->setColor(tool.color);
        m_panel->setStyle(tool.style);
        m_panel->setWidth(tool.width);
        // Exactly one of the two exclusion flags is set for either mode.
        m_panel->setExcludedBackgroundImage(mode == Mode::Brushes);
        m_panel->setExcludedAllExceptBackgroundImage(mode == Mode::Backgrounds);
        // If the fade does not finish, waitForTransitions returns false, which fails the test
        // without stopping it, so the panel is returned either way.
        m_panel->presentPopupFromViewController(&screen());
        EXPECT_TRUE(waitForTransitions(m_panel));
        return *m_panel;
    }

    void listenTo(CanvasToolsViewController &panel)
    {
        // Each connection uses the panel as its context, so Qt drops the connection when that
        // panel is destroyed.
        QObject::connect(&panel, &CanvasToolsViewController::penChosen, &panel,
                         [this](int style, int width) { choices.pens.append({style, width}); });
        QObject::connect(&panel, &CanvasToolsViewController::shapeChosen, &panel,
                         [this](int style) { choices.shapes.append(style); });
        QObject::connect(&panel, &CanvasToolsViewController::backgroundColorChosen, &panel,
                         [this](int index) { choices.backgroundColors.append(index); });
        QObject::connect(&panel, &CanvasToolsViewController::deleteAllRequested, &panel,
                         [this] { ++choices.deleteAllRequests; });
    }

    template <class T = QWidget>
    T *control(const char *name)
    {
        // Finds the control by object name; a missing name is a non-fatal failure that prints the
        // name, and the caller gets nullptr.
        auto *found = m_panel->outlet<T>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    ToolPageTabs *tabs() { return control<ToolPageTabs>("pageTabs"); }
    // The word of the current tab: the page the panel shows.
    QString title() { return tabs()->tabText(tabs()->currentIndex()); }
    // Clicks the centre of the tab's rectangle instead of setting the index, so the tab bar's own
    // click handling runs.
    void clickTab(int index) { QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(index).center()); }
    // The pager's horizontal scroll offset in pixels; page n is fully in view at n * pageWidth().
    int pagerOffset() { return control<QScrollArea>("pagedScrollView")->horizontalScrollBar()->value(); }

    // Returns the first FeedbackButton under the named control whose tag matches; if none matches,
    // this is a non-fatal failure and returns nullptr, which tap() then rejects.
    FeedbackButton *buttonTagged(const char *pageName, int tag)
    {
        const QList<FeedbackButton *> buttons = control(pageName)->findChildren<FeedbackButton *>();
        for (FeedbackButton *button : buttons) {
            if (button->tag() == tag)
                return button;
        }
        ADD_FAILURE() << "no button tagged " << tag;
        return nullptr;
    }

    // Tags of every checked BrushButton under brushesView, in findChildren order; an empty list
    // means no brush matches the pen, as happens for a shape style.
    QList<int> checkedBrushTags()
    {
        QList<int> tags;
        const QList<BrushButton *> brushes = control("brushesView")->findChildren<BrushButton *>();
        for (const BrushButton *brush : brushes) {
            if (brush->isChecked())
                tags.append(brush->tag());
        }
        return tags;
    }

    // A fatal assertion here returns from tap() only, and the calling test carries on after the
    // failure is logged; hidden widgets are refused, so a control on an excluded page cannot be
    // tapped.
    static void tap(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Taps a grid cell after scrolling it into view, as a finger would.
    static void tapCell(ToolGridView *grid, int index)
    {
        ASSERT_NE(grid, nullptr);
        // Scrolls the grid until the cell lies inside its viewport, so the click lands on the cell
        // and not on whatever covers that spot.
        grid->ensureWidgetVisible(grid->cell(index));
        tap(grid->cell(index));
    }

    // True when no panel is held, which includes after the panel deleted itself and the QPointer
    // cleared, and also while the panel is closing.
    bool closed() const { return !m_panel || m_panel->isClosing(); }

    QByteArray pageFileBytes() const
    {
        // A missing or unreadable file gives empty bytes, so two reads of an absent file still
        // compare equal.
        QFile file(m_page->basePath() + QStringLiteral("/data.plist"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Plain file names only, so a before-and-after comparison catches any picture added, removed
    // or renamed in the page's images folder.
    QStringList storedPictures() const { return QDir(m_page->imagesFolderPath()).entryList(QDir::Files); }
    QString photoPath(const QString &name) const { return m_store.filePath(name); }

    // Finds the first alert anywhere inside the panel's window.
    StoryAlertController *raisedAlert() const { return m_panel->window()->findChild<StoryAlertController *>(); }

    StoryPageView &pageView() { return *m_pageView; }

    // With FABLEWICK_SCREENSHOTS naming a folder, the screen with each page
    // of the panel in view, for a person to look at.
    void saveScreenshots(CanvasToolsViewController &panel, const QString &name)
    {
        // Does nothing when the variable is unset or empty.
        const QString folder = qEnvironmentVariable("FABLEWICK_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        for (int page = 0; page < panel.pageCount(); ++page) {
            // Each page is scrolled into view before the grab; with folder F and name
            // phone-brushes, the files are F/tools-phone-brushes-page1.png and
            // F/tools-phone-brushes-page2.png.
            control<QScrollArea>("pagedScrollView")->horizontalScrollBar()->setValue(page * panel.pageWidth());
            screen().grab().save(QStringLiteral("%1/tools-%2-page%3.png").arg(folder, name).arg(page + 1));
        }
    }

    // Open to the tests: session is handed to each panel, and choices is filled by listenTo() and
    // reset by tests that loop.
    EditorSession session;
    PanelChoices choices;
    std::shared_ptr<StoryBook> m_book;
    std::shared_ptr<StoryPage> m_page;

private:
    // The temporary documents folder; it and everything the tests write there are deleted with the
    // fixture.
    QTemporaryDir m_store;
    std::unique_ptr<StoryPageView> m_pageView;
    // A QPointer, so a panel that deletes itself on closing leaves null here rather than a
    // dangling pointer.
    QPointer<CanvasToolsViewController> m_panel;
};

QImage imageOf(const QPixmap &pixmap)
{
    // Both sides of a picture comparison are converted to one pixel format, so equal pixels
    // compare equal whatever format each pixmap was stored in.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// ---- brush mode ----

struct OpeningCase
{
    StartingTool tool;
    // Tags expected to be checked on the brushes page; empty when the pen matches no brush.
    QList<int> checkedTags;
};

TEST_F(CanvasToolsPanelTest, BrushModeShowsBrushesThenShapesWithThePageToolMarkedOnItsPaintColour)
{
    const OpeningCase cases[] = {
        {{2, 3, 7}, {32}},   // the marker at width 3 on red
        {{0, 1, 0}, {10}},   // the thinnest pencil on white
        {{3, 2, 16}, {41}},  // the big eraser
        {{103, 1, 1}, {}},   // a shape matches no brush
    };
    for (const OpeningCase &test : cases) {
        // Labels a failing case by style and width: style 2 at width 3 shows as 2*10+3 = 23.
        SCOPED_TRACE(test.tool.style * 10 + test.tool.width);
        CanvasToolsViewController &panel = open(Mode::Brushes, test.tool);
        EXPECT_EQ(title(), QStringLiteral("Brushes"));
        EXPECT_EQ(panel.pageCount(), 2);
        EXPECT_EQ(tabs()->count(), 2);
        EXPECT_EQ(checkedBrushTags(), test.checkedTags);
        // The brushes view is tinted with the paint colour, so the colour 7 case expects
        // colorForIndex(7).
        EXPECT_EQ(control<RoundedColorView>("brushesView")->fillColor(), BrushPalette::colorForIndex(test.tool.color));
        // The pages sit side by side in the pager, each pageWidth() wide, with brushes first.
        EXPECT_EQ(control("brushesPage")->x(), 0);
        EXPECT_EQ(control("shapesPage")->x(), panel.pageWidth());
        EXPECT_TRUE(control("shapesPage")->isVisible());
        // The background pages are hidden, not merely scrolled away.
        EXPECT_FALSE(control("backgroundImagesPage")->isVisible());
        EXPECT_FALSE(control("backgroundColorsPage")->isVisible());
        // Even with a shape as the pen, the panel opens on the brushes page, because no shape was
        // chosen in a panel.
        EXPECT_EQ(pagerOffset(), 0);
    }
}

struct ToolTapCase
{
    // tag is the brush tapped, reported is the pen that penChosen must carry, and selectedTag is
    // the one brush left checked.
    int tag;
    PanelChoices::Pen reported;
    int selectedTag;
};

TEST_F(CanvasToolsPanelTest, BrushAndToolPictureButtonsReportTheirPenAndClose)
{
    // Tapping the eraser's picture, tag 44, reports the thinnest eraser and checks brush 40 rather
    // than itself; every other tag checks itself.
    const ToolTapCase cases[] = {
        {44, {3, 1}, 40}, // the eraser's picture: the thinnest eraser
        {14, {0, 1}, 10}, {24, {1, 1}, 20}, {34, {2, 1}, 30},
        {13, {0, 4}, 13}, {22, {1, 3}, 22}, {32, {2, 3}, 32}, {41, {3, 2}, 41},
    };
    for (const ToolTapCase &test : cases) {
        SCOPED_TRACE(test.tag);
        // Reset each round, so callCount() of 1 counts only this tap.
        choices = PanelChoices{};
        // Turned on before opening, so the check below shows that a brush tap turns it off.
        StoryUtils::sharedUtils().setShouldShowShapes(true);
        open(Mode::Brushes, {0, 2, 5});
        tap(buttonTagged("brushesView", test.tag));
        EXPECT_EQ(choices.pens, QList<PanelChoices::Pen>{test.reported});
        EXPECT_EQ(choices.callCount(), 1);
        EXPECT_EQ(checkedBrushTags(), QList<int>{test.selectedTag});
        EXPECT_FALSE(StoryUtils::sharedUtils().shouldShowShapes());
        EXPECT_TRUE(closed());
    }
}

TEST_F(CanvasToolsPanelTest, DeleteAllAsksTheEditorAndClosesWithoutChoosingAPen)
{
    // Starts with style 1 at width 2, whose brush the panel checks as 21.
    open(Mode::Brushes, {1, 2, 3});
    tap(buttonTagged("brushesView", CanvasToolsViewController::deleteAllTag));
    EXPECT_EQ(choices.deleteAllRequests, 1);
    EXPECT_EQ(choices.callCount(), 1);
    // Delete-all leaves checked the brush that was set on opening.
    EXPECT_EQ(checkedBrushTags(), QList<int>{21});
    EXPECT_TRUE(closed());
}

TEST_F(CanvasToolsPanelTest, AChosenShapeIsRememberedUntilABrushIsChosen)
{
    open(Mode::Brushes);
    clickTab(1);
    // Waits on the whole window until the pager's scroll has finished, before tapping on the
    // shapes page.
    ASSERT_TRUE(waitForTransitions(control("contentView")->window()));
    EXPECT_EQ(title(), QStringLiteral("Shapes"));
    tap(buttonTagged("shapesPage", 105));
    EXPECT_EQ(choices.shapes, QList<int>{105});
    EXPECT_TRUE(closed());

    // A new panel object opens on the shapes page, so the last chosen shape is remembered outside
    // the panel that chose it.
    CanvasToolsViewController &again = open(Mode::Brushes);
    EXPECT_EQ(pagerOffset(), again.pageWidth());
    EXPECT_EQ(title(), QStringLiteral("Shapes"));
    clickTab(0);
    ASSERT_TRUE(waitForTransitions(&again));
    EXPECT_EQ(title(), QStringLiteral("Brushes"));
    // Choosing a brush clears that memory, as the third open shows.
    tap(buttonTagged("brushesView", 20));

    open(Mode::Brushes);
    EXPECT_EQ(pagerOffset(), 0);
    EXPECT_EQ(title(), QStringLiteral("Brushes"));
}

struct TitleCase
{
    Mode mode;
    double pages; // the pager's offset in page widths
    const char *title;
};

TEST_F(CanvasToolsPanelTest, TheCurrentTabIsThePageMostInView)
{
    // The tab follows whichever page covers more of the view: 0.4 keeps the first page and 0.6
    // moves to the second; in Backgrounds mode, Pictures is first and Colours second.
    const TitleCase cases[] = {
        {Mode::Brushes, 0, "Brushes"},       {Mode::Brushes, 0.4, "Brushes"},
        {Mode::Brushes, 0.6, "Shapes"},      {Mode::Brushes, 1, "Shapes"},
        {Mode::Backgrounds, 1, "Colours"},   {Mode::Backgrounds, 0.2, "Pictures"},
    };
    for (const TitleCase &test : cases) {
        SCOPED_TRACE(test.pages);
        CanvasToolsViewController &panel = open(test.mode);
        // Scrolls without touching a tab, as a swipe does; for example, with pageWidth 400, 0.6
        // gives offset 240, past halfway, so Shapes is current.
        control<QScrollArea>("pagedScrollView")->horizontalScrollBar()->setValue(int(test.pages * panel.pageWidth()));
        EXPECT_EQ(title(), QLatin1String(test.title));
        EXPECT_EQ(pagerOffset(), int(test.pages * panel.pageWidth())) << "a swipe is not undone by its tab";
    }
}

struct TabsCase
{
    Mode mode;
    QStringList names;
};

TEST_F(CanvasToolsPanelTest, BigNamedTabsTurnThePagesByClickAndByKeyboard)
{
    const TabsCase cases[] = {
        {Mode::Brushes, {QStringLiteral("Brushes"), QStringLiteral("Shapes")}},
        {Mode::Backgrounds, {QStringLiteral("Pictures"), QStringLiteral("Colours")}},
    };
    for (const TabsCase &test : cases) {
        // Traces as the tab names joined by a bar, for example Brushes|Shapes.
        SCOPED_TRACE(test.names.join(QLatin1Char('|')).toStdString());
        CanvasToolsViewController &panel = open(test.mode);
        ASSERT_EQ(tabs()->count(), test.names.size());
        for (int index = 0; index < tabs()->count(); ++index) {
            EXPECT_EQ(tabs()->tabText(index), test.names[index]);
            EXPECT_EQ(tabs()->accessibleTabName(index), test.names[index]);
            EXPECT_FALSE(tabs()->tabIcon(index).isNull()) << "a picture beside the word";
            EXPECT_GE(tabs()->tabRect(index).height(), 48) << "a finger's size";
            EXPECT_GE(tabs()->tabRect(index).width(), 120);
        }
        EXPECT_EQ(QApplication::focusWidget(), tabs()) << "the keyboard starts on the tabs";

        clickTab(1);
        // Turning pages is animated, so each step waits up to 3000 ms for the offset to arrive
        // instead of checking at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pagerOffset() == panel.pageWidth(); }, 3000));
        EXPECT_EQ(title(), test.names[1]);
        // The Left and Right keys on the tab bar move one tab and turn the pager with it.
        QTest::keyClick(tabs(), Qt::Key_Left);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pagerOffset() == 0; }, 3000));
        EXPECT_EQ(title(), test.names[0]);
        QTest::keyClick(tabs(), Qt::Key_Right);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pagerOffset() == panel.pageWidth(); }, 3000));
        // Turning pages by click or key never counts as a choice.
        EXPECT_EQ(choices.callCount(), 0);
    }
}

TEST_F(CanvasToolsPanelTest, RightToLeftEachTabShowsItsOwnPage)
{
    const struct {
        Mode mode;
        // Page object names, in tab order.
        const char *pages[2];
    } cases[] = {{Mode::Brushes, {"brushesPage", "shapesPage"}},
                 {Mode::Backgrounds, {"backgroundImagesPage", "backgroundColorsPage"}}};
    // The layout direction is application-wide; it is set back after the loop, and only non-fatal
    // checks run in between, so the reset is reached.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    for (const auto &test : cases) {
        SCOPED_TRACE(test.pages[0]);
        CanvasToolsViewController &panel = open(test.mode);
        auto *pager = control<QScrollArea>("pagedScrollView");
        // Tab 1 first and then back to 0, so both directions of travel are checked while mirrored.
        for (int index : {1, 0}) {
            clickTab(index);
            EXPECT_TRUE(QTest::qWaitFor([&] { return pagerOffset() == index * panel.pageWidth(); }, 3000));
            QWidget *page = control(test.pages[index]);
            // The page's top-left in viewport coordinates, so left 0 means the page begins at the
            // viewport's left edge even when mirrored.
            const QRect shown(page->mapTo(pager->viewport(), QPoint()), page->size());
            EXPECT_EQ(shown.left(), 0) << "the tab's own page fills the view";
        }
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// ---- background mode ----

TEST_F(CanvasToolsPanelTest, BackgroundModeShowsPicturesThenColours)
{
    // Opens with picture index -1, so no built-in picture is chosen.
    CanvasToolsViewController &panel = open(Mode::Backgrounds, {0, 1, 1, -1});
    EXPECT_EQ(title(), QStringLiteral("Pictures"));
    EXPECT_EQ(panel.pageCount(), 2);
    EXPECT_EQ(control("backgroundImagesPage")->x(), 0);
    EXPECT_EQ(control("backgroundColorsPage")->x(), panel.pageWidth());
    EXPECT_FALSE(control("brushesPage")->isVisible());
    EXPECT_FALSE(control("shapesPage")->isVisible());

    auto *pictures = control<ToolGridView>("backgroundImagesCollectionView");
    // One cell per built-in background picture.
    ASSERT_EQ(pictures->cellCount(), BrushPalette::backgroundImageCount());
    auto thumbnailOf = [pictures](int index) {
        return qobject_cast<ThumbnailButton *>(pictures->cell(index))->thumbnail();
    };
    // Thumbnails arrive after the panel shows, so this waits until every cell has one before
    // measuring.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (int index = 0; index < pictures->cellCount(); ++index) {
            if (thumbnailOf(index).isNull())
                return false;
        }
        return true;
    }));
    for (int index = 0; index < pictures->cellCount(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_LE(thumbnailOf(index).width(), 168);
        // Four cells per row on a 96 by 84 pitch: cell 6 sits at (2*96, 84) = (192, 84).
        EXPECT_EQ(pictures->cell(index)->pos(), QPoint(index % 4 * 96, index / 4 * 84));
    }
    // A page read from its file has no built-in picture chosen: no mark.
    EXPECT_FALSE(pictures->selectionView()->isVisible());
    EXPECT_EQ(control<ToolGridView>("backgroundColorsCollectionView")->cellCount(), BrushPalette::colorCount);

    // Reopened with index 6, the mark is an 82 by 82 square at that cell's origin.
    open(Mode::Backgrounds, {0, 1, 1, 6});
    EXPECT_EQ(control<ToolGridView>("backgroundImagesCollectionView")->selectionView()->geometry(),
              QRect(2 * 96, 84, 82, 82));
}

struct ColorCase
{
    int index;
    QRect mark;
    const char *check;
};

TEST_F(CanvasToolsPanelTest, ChosenColoursAreReportedAndMarkedWhiteWithTheDarkCheck)
{
    open(Mode::Backgrounds);
    auto *colors = control<ToolGridView>("backgroundColorsCollectionView");
    // Before any tap, the mark sits on the first cell.
    EXPECT_EQ(colors->selectionView()->geometry(), QRect(0, 0, 62, 62));
    // The marks fit six cells per row on a 62-pixel pitch: cell 28 is column 28 % 6 = 4 and row 28
    // / 6 = 4, so (248, 248); cell 0 takes a different check picture from 7 and 28.
    const ColorCase cases[] = {
        {7, {62, 62, 62, 62}, "color_check"},
        {0, {0, 0, 62, 62}, "color_check_black"},
        {28, {248, 248, 62, 62}, "color_check"},
    };
    // The colours are on the second page, so the pager is turned there before any cell is tapped.
    clickTab(1);
    ASSERT_TRUE(waitForTransitions(colors->window()));
    for (const ColorCase &test : cases) {
        SCOPED_TRACE(test.index);
        tapCell(colors, test.index);
        EXPECT_EQ(choices.backgroundColors.last(), test.index);
        EXPECT_EQ(colors->selectionView()->geometry(), test.mark);
        EXPECT_EQ(imageOf(colors->selectionView()->pixmap()),
                  imageOf(Resources::picture(QLatin1String(test.check))));
        // Each tapped cell carries a name for screen readers.
        EXPECT_FALSE(colors->cell(test.index)->accessibleName().isEmpty());
    }
    EXPECT_EQ(choices.backgroundColors.size(), 3);
    // From the keyboard: the focused colour is picked with Enter or Space.
    const std::pair<int, Qt::Key> keyed[] = {{9, Qt::Key_Return}, {13, Qt::Key_Enter}, {2, Qt::Key_Space}};
    // Focus goes on the cell itself so the key reaches that cell; each key adds one report, so
    // three taps plus three keys make six.
    for (const auto &[index, key] : keyed) {
        colors->cell(index)->setFocus();
        QTest::keyClick(colors->cell(index), key);
        EXPECT_EQ(choices.backgroundColors.last(), index);
    }
    EXPECT_EQ(choices.backgroundColors.size(), 6);
    // Choosing a colour leaves the panel open.
    EXPECT_FALSE(closed());
}

TEST_F(CanvasToolsPanelTest, ABuiltInPictureIsCopiedIntoThePageAndThePanelStaysOpen)
{
    open(Mode::Backgrounds);
    auto *pictures = control<ToolGridView>("backgroundImagesCollectionView");

    // In the four-wide grid, cell 5 is column 1, row 1, which puts the mark at (96, 84).
    tapCell(pictures, 5);
    // The page records the picture under a name made from the index, copies it into its images
    // folder as a PNG, and saves.
    EXPECT_EQ(m_page->currentBgImagePath(), QStringLiteral("img_0005"));
    EXPECT_EQ(m_page->currentSelectedIndex(), 5);
    EXPECT_EQ(pictures->selectionView()->geometry(), QRect(96, 84, 82, 82));
    EXPECT_TRUE(pictures->selectionView()->isVisible());
    // Checks only that the copy has the source picture's dimensions.
    EXPECT_EQ(QImage(m_page->imagesFolderPath() + QStringLiteral("/img_0005.png")).size(),
              QImage(BrushPalette::imageNameForIndex(5)).size());
    // A second StoryPage read from the same id and folder sees the new name, so the choice reached
    // disk and not just memory.
    EXPECT_EQ(StoryPage(m_page->_id(), m_page->superPath()).currentBgImagePath(), QStringLiteral("img_0005"));

    // Entry 0 is a clear picture, copied like any other.
    tapCell(pictures, 0);
    EXPECT_EQ(m_page->currentBgImagePath(), QStringLiteral("img_0000"));
    EXPECT_EQ(m_page->currentSelectedIndex(), 0);
    EXPECT_EQ(pictures->selectionView()->geometry(), QRect(0, 0, 82, 82));
    EXPECT_EQ(QImage(m_page->imagesFolderPath() + QStringLiteral("/img_0000.png")).size(),
              QImage(BrushPalette::imageNameForIndex(0)).size());
    EXPECT_EQ(StoryPage(m_page->_id(), m_page->superPath()).currentBgImagePath(), QStringLiteral("img_0000"));
    EXPECT_FALSE(closed());
    // Picture choices send no signal; the panel changes the page directly.
    EXPECT_EQ(choices.callCount(), 0);
}

TEST_F(CanvasToolsPanelTest, APhotoFromTheChooserBecomesTheBackgroundScaledToWhatTheScreenNeeds)
{
    // Starts with picture 3 marked, so the check below shows that a photo removes the mark.
    open(Mode::Backgrounds, {0, 1, 1, 3});
    const QString photo = photoPath(QStringLiteral("holiday.jpg"));
    // A 3000 by 2000 JPEG in the temporary folder, patterned in quarters so a corner's colour can
    // be checked after scaling.
    ASSERT_TRUE(fwtest::writeFileBytes(photo, fwtest::encodedPicture(fwtest::quarterPicture({3000, 2000}), "jpeg")));

    // Opens the picture chooser; the photo is picked by typing its full path and pressing Return,
    // as a user could.
    tap(control("galleryButton"));
    auto *chooser = screen().findChild<PictureChooser *>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser));
    auto *fileName = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(fileName, nullptr);
    QTest::keyClicks(fileName, photo);
    QTest::keyClick(fileName, Qt::Key_Return);

    // The stored name is a UUID string of 36 characters with hyphens, and it is set after the tap
    // returns, so this waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_page->currentBgImagePath().size() == 36; }));
    EXPECT_FALSE(QUuid::fromString(m_page->currentBgImagePath()).isNull());
    const QImage stored(m_page->imagesFolderPath() + QLatin1Char('/') + m_page->currentBgImagePath() +
                        QStringLiteral(".png"));
    // Scaled to 2048 wide with the aspect ratio kept: 2000 * 2048 / 3000 = 1365.33, stored as 1365
    // high.
    EXPECT_EQ(stored.size(), QSize(2048, 1365));
    // The first quarter stays within 40 of red, which allows for JPEG loss and scaling.
    EXPECT_TRUE(fwtest::closeColours(fwtest::quarterColours(stored)[0], Qt::red, 40));
    // A photo is not a built-in picture, so the grid shows no mark.
    EXPECT_FALSE(control<ToolGridView>("backgroundImagesCollectionView")->selectionView()->isVisible());
    EXPECT_EQ(raisedAlert(), nullptr);
    EXPECT_FALSE(closed());
}

struct BadPhotoCase
{
    const char *name;
    QByteArray bytes;
    // The expected start of the alert text, so the wording after it can change.
    const char *reasonStart;
};

TEST_F(CanvasToolsPanelTest, APhotoThatCannotBeUsedGivesOneAlertAndLeavesThePageAlone)
{
    const QByteArray png = fwtest::encodedPicture(fwtest::quarterPicture({400, 300}), "png");
    // Four failures: text that is not a picture, a PNG cut in half, a PNG whose header claims
    // 12000 by 9000, and a path never written.
    const BadPhotoCase cases[] = {
        {"notes.png", "These are not the pixels you are looking for.", "This file is not a picture"},
        {"cut.png", png.left(png.size() / 2), "This picture is damaged"},
        {"huge.png", fwtest::pngClaimingSize(12000, 9000), "This picture is too large"},
        {"gone.png", {}, "The file could not be opened"},
    };
    for (const BadPhotoCase &test : cases) {
        SCOPED_TRACE(test.name);
        CanvasToolsViewController &panel = open(Mode::Backgrounds, {0, 1, 1, 2});
        const QString path = photoPath(QLatin1String(test.name));
        // Empty bytes mean no file is created, which gives the missing-file case.
        if (!test.bytes.isEmpty()) {
            ASSERT_TRUE(fwtest::writeFileBytes(path, test.bytes));
        }
        // Captured beforehand to prove afterwards that a failed photo changes neither the page's
        // file nor its picture list.
        const QByteArray pageBefore = pageFileBytes();
        const QStringList picturesBefore = storedPictures();

        // Calls the panel's photo handling directly, without the chooser dialog.
        panel.usePhotoFile(path);

        // The alert is awaited here, then exactly one is required.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screen().findChildren<StoryAlertController *>().isEmpty(); }));
        const QList<StoryAlertController *> alerts = screen().findChildren<StoryAlertController *>();
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts.first()->message().startsWith(QLatin1String(test.reasonStart)))
            << alerts.first()->message().toStdString();
        EXPECT_EQ(pageFileBytes(), pageBefore);
        EXPECT_EQ(storedPictures(), picturesBefore);
        // The page keeps its picture chosen (the panel shows as a picture under the alert).
        EXPECT_FALSE(control<ToolGridView>("backgroundImagesCollectionView")->selectionView()->isHidden());
        // Dismissed through its first button and waited out, so the next case counts alerts from
        // zero.
        tap(alerts.first()->actionButtons().first());
        ASSERT_TRUE(waitForTransitions(&screen()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen().findChildren<StoryAlertController *>().isEmpty(); }));
    }
}

TEST_F(CanvasToolsPanelTest, WithoutACameraTheCameraButtonIsDisabledAndSaysSo)
{
    // Needs a machine without a camera; elsewhere the test is skipped rather than failed.
    if (CameraAvailability::hasCamera())
        GTEST_SKIP() << "this machine has a camera";
    CanvasToolsViewController &panel = open(Mode::Backgrounds);
    auto *camera = control<QAbstractButton>("cameraButton");
    EXPECT_FALSE(camera->isEnabled());
    EXPECT_EQ(camera->accessibleDescription(), QStringLiteral("No camera found"));
    // Calling the camera action anyway opens nothing: the panel stays the only popup on the
    // screen.
    panel.actionBgCamera();
    EXPECT_EQ(screen().findChildren<StoryPopupViewController *>(), QList<StoryPopupViewController *>{&panel});
}

// ---- closing, devices, accessibility ----

TEST_F(CanvasToolsPanelTest, TheCloseButtonEscAndATapOutsideCloseThePanelChoosingNothing)
{
    // Escape goes to the focused child if there is one, else to the panel; the outside tap lands
    // at (4, 4) on the background button behind the panel.
    const std::function<void(CanvasToolsViewController &)> ways[] = {
        [this](CanvasToolsViewController &) { tap(control("closeButton")); },
        [](CanvasToolsViewController &panel) { QTest::keyClick(panel.focusWidget() ? panel.focusWidget() : &panel, Qt::Key_Escape); },
        [](CanvasToolsViewController &panel) { QTest::mouseClick(panel.backgroundButton(), Qt::LeftButton, {}, QPoint(4, 4)); },
    };
    for (const auto &close : ways) {
        CanvasToolsViewController &panel = open(Mode::Brushes);
        close(panel);
        EXPECT_TRUE(closed());
        // choices is not reset between the three ways, so 0 here proves that none of them sent
        // anything.
        EXPECT_EQ(choices.callCount(), 0);
    }
}

bool inScrollingGrid(const QWidget *widget)
{
    // Walks every ancestor up to the top-level widget and returns true as soon as one is a
    // ToolGridView.
    for (const QWidget *above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (qobject_cast<const ToolGridView *>(above))
            return true;
    }
    return false;
}

struct DeviceCase
{
    const char *name;
    DeviceProfile device;
    // Whether the panel must scale down to fit this device's screen.
    bool shrunk;
};

TEST_F(CanvasToolsPanelTest, EveryControlIsNamedAndWhollyOnTheScreenOfEveryDeviceInBothModes)
{
    const DeviceCase devices[] = {
        {"tablet", DeviceProfile::tablet(), false},
        {"phone", DeviceProfile::phone(), false},
        {"phone-small", DeviceProfile::phoneSmall(), true},
    };
    for (const DeviceCase &device : devices) {
        // Each profile sets the screen size before the panel opens.
        useDevice(device.device);
        for (Mode mode : {Mode::Brushes, Mode::Backgrounds}) {
            SCOPED_TRACE(device.name);
            // White paint and a chosen picture: the hardest case for the marks.
            CanvasToolsViewController &panel = open(mode, {2, 3, 0, 4});
            // The panel covers the whole device screen.
            EXPECT_EQ(panel.size(), device.device.screenSize().toSize());
            EXPECT_EQ(panel.fitScale() < 1, device.shrunk);
            const QRect shown = panel.rect();
            QWidget *content = control("contentView");
            EXPECT_TRUE(shown.contains(content->geometry()));
            // Every page in turn, as the child sees it.
            for (int page = 0; page < panel.pageCount(); ++page) {
                SCOPED_TRACE(page);
                // Puts the page in view by scroll offset alone, as a swipe would.
                control<QScrollArea>("pagedScrollView")->horizontalScrollBar()->setValue(page * panel.pageWidth());
                QWidget *pager = control<QScrollArea>("pagedScrollView")->viewport();
                const QRect pagerOnScreen(pager->mapTo(&panel, QPoint(0, 0)), pager->size());
                const QList<QWidget *> widgets = content->findChildren<QWidget *>();
                for (const QWidget *widget : widgets) {
                    // Only widgets that take focus and would be shown are checked; controls on
                    // excluded pages are skipped.
                    if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(&panel))
                        continue;
                    const std::string what = std::string(widget->metaObject()->className()) + " "
                                             + widget->objectName().toStdString();
                    EXPECT_FALSE(widget->accessibleName().isEmpty()) << what;
                    const QRect frame(widget->mapTo(&panel, QPoint(0, 0)), widget->size());
                    // Controls on pages scrolled out of view do not intersect the viewport, so
                    // they are not measured against it.
                    const bool onPage = pager->isAncestorOf(widget);
                    // The controls of the page in view lie whole in the pager;
                    // grids scroll, their cells are checked by the grid.
                    if (!onPage) {
                        EXPECT_TRUE(shown.contains(frame)) << what;
                    } else if (pagerOnScreen.intersects(frame) && !inScrollingGrid(widget)) {
                        EXPECT_TRUE(pagerOnScreen.contains(frame)) << what;
                    }
                }
            }
            // Screenshots, if asked for, are named by device and mode, for example
            // phone-small-backgrounds.
            saveScreenshots(panel, QStringLiteral("%1-%2").arg(QLatin1String(device.name),
                                                                 mode == Mode::Brushes ? "brushes" : "backgrounds"));
        }
    }
}

} // namespace
