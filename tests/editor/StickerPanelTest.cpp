/*
 * Drives the sticker panel that opens from the editor's media button: how the catalogue is read
 * from the bundled resources or from a folder the test builds, how the filter matches, what state
 * survives between openings, how stickers are placed, keyboard and touch use, broken catalogues,
 * thumbnails, layout on each device, and a full path to a saved page. OwnCatalogue points the
 * resources environment variable at a temporary folder whose stickers the test writes itself, and
 * links every other resource entry to the real folder. The filter and the list's vertical offset
 * live in shared objects outside any panel, so SetUp and TearDown reset both to keep tests from
 * affecting each other.
 */
#include "editor/StickerCatalogNames.h"
#include "editor/EditorScreen.h"
#include "editor/StickerViewHistory.h"
#include "editor/LimitedTextView.h"
#include "editor/StoryAddTextViewController.h"
#include "editor/StoryChooseStickerPopoverViewController.h"
#include "editor/StoryStickerCell.h"
#include "editor/StoryStickerItem.h"
#include "shell/PictureChooser.h"
#include "shell/Resources.h"
#include "shell/StoryButton.h"
#include "shell/StoryUtils.h"
#include "shell/ThumbnailCache.h"
#include "shell/TileGridView.h"
#include "store/StoryImage.h"
#include "support/PictureFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Panel = StoryChooseStickerPopoverViewController;

// The bundled categories in the order the catalogue lists them.
const QStringList kBundledCategories = {QStringLiteral("Animals"),        QStringLiteral("Fantasy"),
                                        QStringLiteral("Food"),           QStringLiteral("Nature"),
                                        QStringLiteral("People & Faces"), QStringLiteral("Things"),
                                        QStringLiteral("Vehicles"),       QStringLiteral("Weather & Sky")};

// The program's own resources, but for a sticker catalogue of the test's:
// every other entry is a link to the real one.
class OwnCatalogue
{
public:
    // Saves the old value of the variable so the destructor can put it back.
    OwnCatalogue() : m_previous(qgetenv("FABLEWICK_RESOURCES"))
    {
        // The real folder is read before the variable changes, so the links below point at the
        // bundled resources.
        const QString real = Resources::folder();
        const QStringList entries = QDir(real).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            // Every entry except Stickers is linked, so only the sticker catalogue comes from this
            // test.
            if (entry != QLatin1String("Stickers"))
                QFile::link(real + QLatin1Char('/') + entry, m_folder.filePath(entry));
        }
        qputenv("FABLEWICK_RESOURCES", m_folder.path().toUtf8());
    }
    // Restores the variable, or unsets it if it had no value before. The temporary folder is
    // removed afterwards, when its member is destroyed.
    ~OwnCatalogue()
    {
        if (m_previous.isEmpty())
            qunsetenv("FABLEWICK_RESOURCES");
        else
            qputenv("FABLEWICK_RESOURCES", m_previous);
    }

    // Only a path. Nothing is created until file() or a case's own setup runs.
    QString stickers() const { return m_folder.filePath(QStringLiteral("Stickers")); }
    QString file(const QString &category, const QString &name) const
    {
        // Creates the category folder on demand, so writing a file needs no extra step.
        QDir().mkpath(stickers() + QLatin1Char('/') + category);
        return stickers() + QLatin1Char('/') + category + QLatin1Char('/') + name;
    }
    void addFile(const QString &category, const QString &name, const QByteArray &bytes) const
    {
        ASSERT_TRUE(fwtest::writeFileBytes(file(category, name), bytes));
    }
    // A sticker of one colour with its thumbnail, or without one.
    void addSticker(const QString &category, const QString &name, QSize size, bool withThumbnail = true) const
    {
        QImage picture(size, QImage::Format_ARGB32);
        // The colour is taken from the name's hash, so differently named stickers usually get
        // different colours.
        picture.fill(QColor::fromHsv(int(qHash(name) % 360), 200, 220));
        addFile(category, name + QStringLiteral(".png"), fwtest::encodedPicture(picture, "png"));
        if (withThumbnail)
            addFile(category, name + QStringLiteral("_th.png"), fwtest::encodedPicture(picture.scaled(size / 2), "png"));
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};

QStringList namesOf(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(StickerCatalogModel::stickerName(path));
    return names;
}

// Types the text key by key; letters beyond ASCII come as a keyboard with
// those keys sends them (QTest's own typing takes ASCII only).
void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // ASCII goes through the normal key click. Any other letter is sent with its upper-case
        // code as the key and the letter itself as the text.
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// Whether two pictures have the same pixels.
bool samePixels(const QImage &a, const QImage &b)
{
    // Both pictures are converted to one format first, so the same pixels stored in different
    // formats still compare equal.
    return a.size() == b.size()
        && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

class StickerPanelTest : public fwtest::EditorScreen
{
protected:
    // The filter and the offset are reset before each test because they persist between panel
    // openings.
    void SetUp() override
    {
        EditorScreen::SetUp();
        StoryUtils::sharedUtils().setStickersFilter(std::nullopt);
        StickerViewHistory::sharedStickerViewHistory().setVerticalOffset(0);
    }

    // Resets them again after the base teardown, so whatever runs next starts clean.
    void TearDown() override
    {
        EditorScreen::TearDown();
        StoryUtils::sharedUtils().setStickersFilter(std::nullopt);
        StickerViewHistory::sharedStickerViewHistory().setVerticalOffset(0);
    }

    // Opens the media panel by the editor's button.
    Panel *openPanel()
    {
        // Returns null, and records a failure, unless exactly one panel is shown.
        click(control("btnMediaGallery"));
        const QList<Panel *> open = shown<Panel>();
        EXPECT_EQ(open.size(), 1);
        return open.isEmpty() ? nullptr : open.first();
    }

    template <class T = QWidget>
    static T *part(Panel *panel, const char *name)
    {
        // Looks up a named part of the panel and fails with that name when it is missing.
        T *found = panel->outlet<T>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    static QLineEdit *field(Panel *panel) { return part<QLineEdit>(panel, "filterTextField"); }
    static TileGridView *list(Panel *panel) { return part<TileGridView>(panel, "stickersTableView"); }
    static bool noMatchLineShown(Panel *panel) { return part(panel, "noStickersLabel")->isVisible(); }

    // The rows the list shows, as their category and their stickers' names.
    static QList<QPair<QString, QStringList>> shownRows(Panel *panel)
    {
        QList<QPair<QString, QStringList>> rows;
        // Only cells that are laid out are read, so rows far out of sight are not included.
        for (int row : list(panel)->laidOutCells()) {
            StoryStickerCell *cell = panel->rowCell(row);
            rows.append({cell->categoryLabel()->text(), namesOf(cell->stickerPaths())});
        }
        return rows;
    }

    static void waitForThumbnails()
    {
        ThumbnailCache::shared().waitForDecoding();
        // Decoding is also polled for up to 5 s until nothing is pending. The following event pass
        // then delivers the results to the items.
        ASSERT_TRUE(QTest::qWaitFor([] { return ThumbnailCache::shared().decodingCount() == 0; }, 5000));
        QCoreApplication::processEvents();
    }

    // The sticker items a person sees whole.
    static QList<StoryStickerItem *> itemsInSight(Panel *panel)
    {
        QList<StoryStickerItem *> items;
        QWidget *viewport = list(panel)->viewport();
        for (StoryStickerItem *item : viewport->findChildren<StoryStickerItem *>()) {
            const QRect area(item->mapTo(viewport, QPoint(0, 0)), item->size());
            // An item counts only if it is visible, lies fully inside the viewport and is not
            // clipped by its own strip.
            if (item->isVisibleTo(panel) && viewport->rect().contains(area) && item->visibleRegion().boundingRect() == item->rect())
                items.append(item);
        }
        return items;
    }

    // Closing may take a while, so the check polls for up to 3 s.
    bool closedAll() { return QTest::qWaitFor([this] { return shown<Panel>().isEmpty(); }, 3000); }

    // A finger down on the widget's middle, moved by `by` in ten steps as a
    // hand moves, and lifted; no move at all is a tap.
    void fingerDrag(QWidget *widget, QPoint by)
    {
        // One touch device per process, created on first use and kept.
        static QPointingDevice *const finger = QTest::createTouchDevice();
        QWidget *window = widget->window();
        const QPoint from = widget->mapTo(window, widget->rect().center());
        QTest::touchEvent(window, finger).press(0, from, window);
        // When by is null, no moves are sent, so the press and release make a tap.
        for (int step = 1; step <= 10 && !by.isNull(); ++step) {
            QTest::touchEvent(window, finger).move(0, from + by * step / 10, window);
            // Pauses 20 ms between steps so that the scroller sees a hand's speed rather than a
            // jump.
            QTest::qWait(20);
        }
        QTest::touchEvent(window, finger).release(0, from + by, window);
        QTest::qWait(50);
    }
    QWidget *focused() const { return QApplication::focusWidget(); }
};

TEST_F(StickerPanelTest, BundledCategoriesComeInListingOrderWithEveryStickerAndNoThumbnail)
{
    makePages(1);
    openEditor();
    Panel *panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(part<QLabel>(panel, "stickersLabel")->text(), QStringLiteral("Media"));
    EXPECT_EQ(panel->catalog().allCategories(), kBundledCategories);
    qsizetype stickers = 0;
    for (const QStringList &names : panel->catalog().allStickers()) {
        stickers += names.size();
        for (const QString &name : names)
            EXPECT_FALSE(name.endsWith(QLatin1String("_th"))) << qPrintable(name);
    }
    // The bundled catalogue holds 165 stickers in total, and none of them is a thumbnail file.
    EXPECT_EQ(stickers, 165);
    // The translations know every name (tools/list-sticker-names lists them).
    QSet<QString> known;
    // Every category and sticker name has to be in the translation list.
    for (const char *name : StickerCatalogNames::known())
        known.insert(QString::fromUtf8(name));
    for (const QString &category : panel->catalog().allCategories())
        EXPECT_TRUE(known.contains(category)) << qPrintable(category);
    for (const QStringList &names : panel->catalog().allStickers())
        for (const QString &name : names)
            EXPECT_TRUE(known.contains(name)) << qPrintable(name);
    EXPECT_FALSE(noMatchLineShown(panel));
    const auto rows = shownRows(panel);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().first, QStringLiteral("Animals"));
    // Animals comes first, and its stickers are listed by name: Bear, Butterfly, Cat.
    EXPECT_EQ(rows.first().second.mid(0, 3), (QStringList{QStringLiteral("Bear"), QStringLiteral("Butterfly"), QStringLiteral("Cat")}));
    waitForThumbnails();
    const QList<StoryStickerItem *> seen = itemsInSight(panel);
    // At least ten whole stickers are in sight, and each one has a name and a decoded thumbnail.
    ASSERT_GE(seen.size(), 10);
    for (StoryStickerItem *item : seen) {
        SCOPED_TRACE(item->stickerPath().toStdString());
        EXPECT_EQ(item->accessibleName(), QStringLiteral("Sticker: ") + StickerCatalogModel::stickerName(item->stickerPath()));
        EXPECT_FALSE(item->thumbnail().isNull());
    }
}

// What typing a text should show: the rows in order, each a category with its stickers. An empty
// list means the no-match line is shown.
struct FilterCase {
    const char *typed;
    QList<QPair<QString, QStringList>> rows;
};

TEST_F(StickerPanelTest, FilterIgnoresCaseAndAccentsFindsCategoriesAndHidesTheEmptyOnes)
{
    const QStringList cloud = {QStringLiteral("Cloud"), QStringLiteral("Rain Cloud"), QStringLiteral("Snow Cloud"),
                               QStringLiteral("Sun And Cloud")};
    // The cases cover upper case, accents (é matching Elephant), part of a word ("ePHa"), and one
    // text matching in two categories ("car" finds Carrot and the cars).
    const FilterCase cases[] = {
        {"ELEPHANT", {{QStringLiteral("Animals"), {QStringLiteral("Elephant")}}}},
        {"\u00e9l\u00e9phant", {{QStringLiteral("Animals"), {QStringLiteral("Elephant")}}}},
        {"ePHa", {{QStringLiteral("Animals"), {QStringLiteral("Elephant")}}}},
        {"CLOUD", {{QStringLiteral("Weather & Sky"), cloud}}},
        {"car",
         {{QStringLiteral("Food"), {QStringLiteral("Carrot")}},
          {QStringLiteral("Vehicles"), {QStringLiteral("Car"), QStringLiteral("Police Car"), QStringLiteral("Racing Car")}}}},
        {"zzq", {}},
    };
    makePages(1);
    openEditor();
    for (const FilterCase &filterCase : cases) {
        SCOPED_TRACE(filterCase.typed);
        Panel *panel = openPanel();
        ASSERT_TRUE(panel);
        QLineEdit *typedInto = field(panel);
        ASSERT_EQ(focused(), typedInto) << "the filter field has the focus as the panel opens";
        // The filter persists between openings, so the previous case's text is removed first.
        typedInto->selectAll();
        QTest::keyClick(typedInto, Qt::Key_Backspace);
        // typeInto is used because the accented case has letters beyond ASCII.
        typeInto(typedInto, QString::fromUtf8(filterCase.typed));
        EXPECT_EQ(shownRows(panel), filterCase.rows);
        EXPECT_EQ(noMatchLineShown(panel), filterCase.rows.isEmpty());
        if (filterCase.rows.isEmpty()) {
            EXPECT_EQ(part<QLabel>(panel, "noStickersLabel")->text(), QStringLiteral("No stickers match"));
        }
        // Escape closes the panel, and the next case opens a new one.
        QTest::keyClick(panel, Qt::Key_Escape);
        ASSERT_TRUE(closedAll());
    }

    // A category's own name finds all of its stickers.
    Panel *panel = openPanel();
    field(panel)->clear();
    QTest::keyClicks(field(panel), QStringLiteral("WEATHER"));
    // "WEATHER" matches the category's own name, so all 20 of its stickers are shown.
    ASSERT_EQ(panel->catalog().filteredCategories(), QStringList{QStringLiteral("Weather & Sky")});
    EXPECT_EQ(panel->catalog().filteredStickers().first().size(), 20);

    // Clearing it shows every category again, in listing order.
    field(panel)->selectAll();
    QTest::keyClick(field(panel), Qt::Key_Backspace);
    // An emptied filter brings back every category in listing order.
    EXPECT_EQ(panel->catalog().filteredCategories(), kBundledCategories);
    EXPECT_EQ(shownRows(panel).first().first, QStringLiteral("Animals"));
    EXPECT_FALSE(noMatchLineShown(panel));
}

TEST_F(StickerPanelTest, FilterAndPositionOutlastThePanelAndLeavingTheEditorClearsOnlyTheFilter)
{
    makePages(1);
    openEditor();
    Panel *panel = openPanel();
    ASSERT_TRUE(panel);
    // The filter is "a", and the list is then scrolled with the wheel.
    QTest::keyClicks(field(panel), QStringLiteral("a"));
    QWidget *viewport = list(panel)->viewport();
    const QPointF at(viewport->rect().center());
    // A wheel delta of -240 is two notches down, which moves the list downwards.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    const int offset = list(panel)->verticalScrollBar()->value();
    ASSERT_GT(offset, 0);
    // The first row's strip was not scrolled sideways, if that row is laid out at all.
    EXPECT_EQ(panel->rowCell(0) ? panel->rowCell(0)->collectionView()->horizontalScrollBar()->value() : 0, 0);
    QTest::keyClick(focused(), Qt::Key_Escape);
    ASSERT_TRUE(closedAll());

    panel = openPanel();
    ASSERT_TRUE(panel);
    // Reopening keeps both the filter text and the vertical offset.
    EXPECT_EQ(field(panel)->text(), QStringLiteral("a"));
    EXPECT_EQ(list(panel)->verticalScrollBar()->value(), offset);
    qsizetype shownStickers = 0;
    for (const QStringList &paths : panel->catalog().filteredStickers())
        shownStickers += paths.size();
    // Fewer than 165 stickers in the filtered result shows that the kept filter is applied as soon
    // as the panel opens.
    EXPECT_LT(shownStickers, 165) << "the filter applies at once";
    QTest::keyClick(focused(), Qt::Key_Escape);
    ASSERT_TRUE(closedAll());

    // Leaving the editor clears the filter but keeps the offset.
    press("doneButton");
    openEditor();
    panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(field(panel)->text(), QString());
    EXPECT_EQ(panel->catalog().filteredCategories(), kBundledCategories);
    EXPECT_EQ(list(panel)->verticalScrollBar()->value(), offset);
}

struct PlacingCase {
    const char *name;
    // Size of the single sticker the case creates.
    QSize stickerSize;
    DeviceProfile device;
    // The scale the sticker is placed at, from the page's size.
    std::function<qreal(QSizeF page)> scale;
};

// Each case uses its own catalogue holding one sticker, so revealSticker(0, 0) always finds it.
TEST_F(StickerPanelTest, APlacedStickerIsOnTopSelectedHalfThePageAndOneUndoRemovesIt)
{
    // A wide sticker is scaled to half the page width: 300 px becomes width / 2, with scale 0.5 *
    // width / 300. Tall and square ones are scaled to half the page height.
    const PlacingCase cases[] = {
        {"wide, on a tablet: half the width", {300, 100}, DeviceProfile::tablet(),
         [](QSizeF page) { return 0.5 * page.width() / 300; }},
        {"tall, on a phone: half the height", {100, 300}, DeviceProfile::phone(),
         [](QSizeF page) { return 0.5 * page.height() / 300; }},
        {"square, on a small phone: half the height", {200, 200}, DeviceProfile::phoneSmall(),
         [](QSizeF page) { return 0.5 * page.height() / 200; }},
    };
    for (const PlacingCase &placing : cases) {
        SCOPED_TRACE(placing.name);
        OwnCatalogue catalogue;
        catalogue.addSticker(QStringLiteral("Shapes"), QStringLiteral("Block"), placing.stickerSize);
        makePages(1);
        openEditor(placing.device);
        // A picture already on the page makes the placed sticker the second image, at index 1.
        editor->currentPage()->addImageWithAImage(fwtest::quarterPicture({40, 40}));
        Panel *panel = openPanel();
        ASSERT_TRUE(panel);
        StoryStickerItem *item = panel->revealSticker(0, 0);
        ASSERT_TRUE(item);
        QTest::mouseClick(item, Qt::LeftButton);
        ASSERT_TRUE(closedAll());

        StoryPage &shown = *editor->currentPage();
        ASSERT_EQ(shown.images().size(), 2);
        EXPECT_EQ(shown.currentImage(), 1) << "selected";
        const StoryImage &placed = *shown.images().last();
        EXPECT_TRUE(placed.aboveDrawing());
        ASSERT_TRUE(placed.transform());
        EXPECT_NEAR(placed.transform()->m11(), placing.scale(StoryPage::pageRect().size()), 1e-6);
        // The scale is the same on both axes.
        EXPECT_NEAR(placed.transform()->m22(), placed.transform()->m11(), 1e-9);
        // The page's image has the same pixels as the catalogue file.
        EXPECT_TRUE(samePixels(QImage(placed.resolvedImagePath()), QImage(catalogue.file(QStringLiteral("Shapes"), QStringLiteral("Block.png")))));
        // Reloading from disk shows that the placement was saved.
        reloadBook();
        EXPECT_EQ(page(0).images().size(), 2) << "on disk";

        // A single undo removes the sticker, in memory and on disk.
        press("undoButton");
        EXPECT_EQ(editor->currentPage()->images().size(), 1);
        reloadBook();
        EXPECT_EQ(page(0).images().size(), 1);
    }
}

TEST_F(StickerPanelTest, KeysPlaceTheFirstMatchMoveBetweenStickersAndClose)
{
    makePages(1);
    openEditor();
    Panel *panel = openPanel();
    ASSERT_TRUE(panel);
    QTest::keyClick(focused(), Qt::Key_Escape);
    ASSERT_TRUE(closedAll());
    EXPECT_TRUE(editor->currentPage()->images().isEmpty()) << "Esc places nothing";

    panel = openPanel();
    // The filter field has the focus when the panel opens, so "cat" goes there. Return then places
    // the first match, Cat.
    QTest::keyClicks(focused(), QStringLiteral("cat"));
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(closedAll());
    ASSERT_EQ(editor->currentPage()->images().size(), 1);
    EXPECT_TRUE(samePixels(QImage(editor->currentPage()->images().last()->resolvedImagePath()),
                           QImage(Resources::stickersFolder() + QStringLiteral("/Animals/Cat.png"))));

    panel = openPanel();
    field(panel)->clear();
    // From the field, Down reaches Bear and Right reaches Butterfly. Down reaches Castle in the
    // next row, in the same column. Left reaches Alien, and a second Left stays there. Up returns
    // to Bear, Up again goes to the filter field, and Down comes back to Bear.
    const std::pair<Qt::Key, QString> walk[] = {
        {Qt::Key_Down, QStringLiteral("Sticker: Bear")},    {Qt::Key_Right, QStringLiteral("Sticker: Butterfly")},
        {Qt::Key_Down, QStringLiteral("Sticker: Castle")},  {Qt::Key_Left, QStringLiteral("Sticker: Alien")},
        {Qt::Key_Left, QStringLiteral("Sticker: Alien")},   {Qt::Key_Up, QStringLiteral("Sticker: Bear")},
        {Qt::Key_Up, QString()},                            {Qt::Key_Down, QStringLiteral("Sticker: Bear")},
    };
    for (const auto &[key, reached] : walk) {
        QTest::keyClick(focused(), key);
        if (reached.isEmpty()) {
            EXPECT_EQ(focused(), field(panel)) << "up from the first row: the filter field";
        } else {
            EXPECT_EQ(focused()->accessibleName(), reached);
        }
    }
    // Along the strip, out of sight and back into it.
    for (int step = 0; step < 13; ++step)
        QTest::keyClick(focused(), Qt::Key_Right);
    ASSERT_EQ(focused()->accessibleName(), QStringLiteral("Sticker: Monkey"));
    EXPECT_TRUE(itemsInSight(panel).contains(focused()));
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(closedAll());
    ASSERT_EQ(editor->currentPage()->images().size(), 2);
    EXPECT_TRUE(samePixels(QImage(editor->currentPage()->images().last()->resolvedImagePath()),
                           QImage(Resources::stickersFolder() + QStringLiteral("/Animals/Monkey.png"))));
}

// Each case prepares its catalogue with make.
struct BrokenCatalogueCase {
    const char *name;
    std::function<void(const OwnCatalogue &)> make;
    // Marks the case that relies on file permissions to block reading.
    bool needsPermissions;
};

TEST_F(StickerPanelTest, AMissingEmptyOrUnreadableCatalogueGivesAnEmptyPanelWhoseButtonsStillWork)
{
    // The four cases are: no Stickers entry at all, an empty folder, a file in the folder's place,
    // and a folder that cannot be read.
    const BrokenCatalogueCase cases[] = {
        {"missing", [](const OwnCatalogue &) {}, false},
        {"empty", [](const OwnCatalogue &c) { QDir().mkpath(c.stickers()); }, false},
        {"a file", [](const OwnCatalogue &c) { fwtest::writeFileBytes(c.stickers(), "not a folder"); }, false},
        {"unreadable",
         [](const OwnCatalogue &c) {
             c.addSticker(QStringLiteral("Animals"), QStringLiteral("Bear"), {64, 64});
             ::chmod(QFile::encodeName(c.stickers()).constData(), 0);
         },
         true},
    };
    for (const BrokenCatalogueCase &broken : cases) {
        SCOPED_TRACE(broken.name);
        // This is printed rather than skipped with GTEST_SKIP, which would end the whole test.
        // Printing lets the other cases still run as root.
        if (broken.needsPermissions && ::geteuid() == 0) {
            std::printf("[ SKIPPED  ] %s: running as root, where permissions do not stop reading\n", broken.name);
            continue;
        }
        OwnCatalogue catalogue;
        broken.make(catalogue);
        makePages(1);
        openEditor();
        Panel *panel = openPanel();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->catalog().allCategories().isEmpty());
        EXPECT_TRUE(list(panel)->laidOutCells().isEmpty());
        EXPECT_TRUE(noMatchLineShown(panel));
        // Typing and Return with no stickers keep the no-match line, and the panel stays open.
        QTest::keyClicks(field(panel), QStringLiteral("bear"));
        QTest::keyClick(field(panel), Qt::Key_Return);
        EXPECT_TRUE(noMatchLineShown(panel));
        EXPECT_FALSE(panel->isClosing()) << "Enter with nothing shown places nothing";

        // The text button still sends its request exactly once, and the text tool opens.
        QSignalSpy text(panel, &Panel::textToolRequested);
        click(part<QAbstractButton>(panel, "textButton"));
        EXPECT_EQ(text.count(), 1);
        ASSERT_TRUE(closedAll());
        ASSERT_TRUE(QTest::qWaitFor([this] { return shown<StoryAddTextViewController>().size() == 1; }, 3000))
            << "the text tool opens";
        shown<StoryAddTextViewController>().first()->actionCancel();
        ASSERT_TRUE(QTest::qWaitFor([this] { return shown<StoryAddTextViewController>().isEmpty(); }, 3000));

        panel = openPanel();
        // The photo button still works, opening the picture chooser that is then dismissed.
        click(part<QAbstractButton>(panel, "photoButton"));
        ASSERT_TRUE(closedAll());
        auto *chooser = editor->findChild<PictureChooser *>();
        ASSERT_TRUE(chooser) << "the photo chooser opens";
        chooser->reject();
        ::chmod(QFile::encodeName(catalogue.stickers()).constData(), 0755);
    }
}

TEST_F(StickerPanelTest, OnlyFullPicturesAreOfferedAndAnUnreadableThumbnailLeavesItsCellEmpty)
{
    OwnCatalogue catalogue;
    const QString birds = QStringLiteral("Birds");
    // Robin has a thumbnail. Owl has none. Wren's thumbnail is not a picture. Crow has only a
    // thumbnail. A text file and a JPEG are also present.
    catalogue.addSticker(birds, QStringLiteral("Robin"), {64, 64});
    catalogue.addSticker(birds, QStringLiteral("Owl"), {64, 64}, false);
    catalogue.addSticker(birds, QStringLiteral("Wren"), {64, 64}, false);
    catalogue.addFile(birds, QStringLiteral("Wren_th.png"), "not a picture");
    catalogue.addFile(birds, QStringLiteral("Crow_th.png"), fwtest::encodedPicture(fwtest::quarterPicture({8, 8}), "png"));
    catalogue.addFile(birds, QStringLiteral("notes.txt"), "a note");
    catalogue.addFile(birds, QStringLiteral("Gull.jpg"), fwtest::encodedPicture(fwtest::quarterPicture({8, 8}), "jpeg"));
    QDir().mkpath(catalogue.stickers() + QStringLiteral("/Empty"));
    catalogue.addSticker(QStringLiteral("Zoo"), QStringLiteral("Yak"), {64, 64});
    makePages(1);
    openEditor();
    Panel *panel = openPanel();
    ASSERT_TRUE(panel);
    // The empty category is listed in the catalogue but gets no row in the list.
    EXPECT_EQ(panel->catalog().allCategories(), (QStringList{birds, QStringLiteral("Empty"), QStringLiteral("Zoo")}));
    EXPECT_EQ(shownRows(panel), (QList<QPair<QString, QStringList>>{
                                    {birds, {QStringLiteral("Owl"), QStringLiteral("Robin"), QStringLiteral("Wren")}},
                                    {QStringLiteral("Zoo"), {QStringLiteral("Yak")}}}))
        << "no category without a sticker, no thumbnail, no other file";
    waitForThumbnails();
    // Sticker 0 is Owl, with no thumbnail; 1 is Robin, with one; 2 is Wren, whose unreadable
    // thumbnail leaves its cell empty.
    const std::pair<int, bool> thumbnails[] = {{0, false}, {1, true}, {2, false}};
    for (const auto &[index, shown] : thumbnails) {
        StoryStickerItem *item = panel->revealSticker(0, index);
        ASSERT_TRUE(item);
        SCOPED_TRACE(item->accessibleName().toStdString());
        EXPECT_EQ(!item->thumbnail().isNull(), shown);
    }
}

TEST_F(StickerPanelTest, AFingersDragScrollsWithoutPlacingAStickerAndATapPlacesOne)
{
    makePages(1);
    openEditor();
    QPointer<Panel> panel = openPanel();
    ASSERT_TRUE(panel);
    const QList<std::pair<QPoint, const char *>> drags = {{{0, -150}, "up the list"}, {{-150, 0}, "along a strip"}};
    for (const auto &[by, name] : drags) {
        SCOPED_TRACE(name);
        // A finger on a list still gliding stops it rather than dragging what it touches.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QScroller::scroller(list(panel)->viewport())->state() == QScroller::Inactive; }, 5000));
        // The drag starts on the second sticker of the second row.
        StoryStickerItem *start = panel->revealSticker(1, 1);
        ASSERT_TRUE(start);
        // A vertical drag is checked against the list's bar, a sideways one against that row's
        // strip.
        QScrollBar *scrolled = by.y() != 0 ? list(panel)->verticalScrollBar()
                                           : panel->rowCell(1)->collectionView()->horizontalScrollBar();
        const int before = scrolled->value();
        fingerDrag(start, by);
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->isClosing());
        EXPECT_TRUE(editor->currentPage()->images().isEmpty()) << "no sticker placed";
        // A 150 px drag has to scroll by at least 100 px.
        EXPECT_GE(std::abs(scrolled->value() - before), 100);
    }
    StoryStickerItem *tapped = panel->revealSticker(1, 1);
    ASSERT_TRUE(tapped);
    // A tap with no movement places the sticker and closes the panel.
    fingerDrag(tapped, QPoint());
    ASSERT_TRUE(closedAll());
    EXPECT_EQ(editor->currentPage()->images().size(), 1);
}

TEST_F(StickerPanelTest, ThumbnailsAreDecodedOnceAndShownAtOnceOnTheNextOpening)
{
    makePages(1);
    openEditor();
    Panel *panel = openPanel();
    ASSERT_TRUE(panel);
    waitForThumbnails();
    QTest::keyClick(focused(), Qt::Key_Escape);
    ASSERT_TRUE(closedAll());

    // Opens the panel directly. value(0) gives null when no panel is shown.
    click(control("btnMediaGallery"));
    panel = shown<Panel>().value(0);
    ASSERT_TRUE(panel);
    // Nothing is decoded again, and every sticker in sight already has its thumbnail.
    EXPECT_EQ(ThumbnailCache::shared().decodingCount(), 0);
    const QList<StoryStickerItem *> seen = itemsInSight(panel);
    ASSERT_FALSE(seen.isEmpty());
    for (StoryStickerItem *item : seen)
        EXPECT_FALSE(item->thumbnail().isNull()) << qPrintable(item->accessibleName());
}

TEST_F(StickerPanelTest, EveryControlIsNamedAndOnScreenWithWholeStickersOnEveryDevice)
{
    for (const DeviceProfile &device : {DeviceProfile::tablet(), DeviceProfile::phone(), DeviceProfile::phoneSmall()}) {
        SCOPED_TRACE(device.screenWidth());
        makePages(1);
        openEditor(device);
        Panel *panel = openPanel();
        ASSERT_TRUE(panel);
        const QRect screenArea = screen().rect();
        // The panel's content has to fit inside the screen on every device.
        EXPECT_TRUE(screenArea.contains(QRect(panel->contentView()->mapTo(&screen(), QPoint(0, 0)),
                                              panel->contentView()->size())));
        for (QAbstractButton *button : panel->contentView()->findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(panel))
                continue;
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_FALSE(button->accessibleName().isEmpty());
            // Sticker items are left out of the on-screen check, because a strip may hold items
            // scrolled partly out of view.
            if (!qobject_cast<StoryStickerItem *>(button)) {
                EXPECT_TRUE(screenArea.contains(QRect(button->mapTo(&screen(), QPoint(0, 0)), button->size())));
            }
        }
        EXPECT_FALSE(field(panel)->accessibleName().isEmpty());
        // At least two rows of five whole stickers each are in sight.
        EXPECT_GE(itemsInSight(panel).size(), 2 * 5) << "two rows of at least five whole stickers";
        QTest::keyClick(focused(), Qt::Key_Escape);
        ASSERT_TRUE(closedAll());
    }
}

TEST_F(StickerPanelTest, WholePathAStickerFoundByTheFilterAndATextFromThePanelAreOnThePageAfterTurningAway)
{
    makePages(2);
    openEditor();
    Panel *panel = openPanel();
    ASSERT_TRUE(panel);
    QTest::keyClicks(field(panel), QStringLiteral("rock"));
    // "rock" matches in two rows, so the first item of each is checked until Rocket is found.
    ASSERT_EQ(shownRows(panel).size(), 2) << "Rock and Rocket";
    StoryStickerItem *rocket = nullptr;
    for (int row = 0; row < 2 && !rocket; ++row) {
        StoryStickerItem *item = panel->revealSticker(row, 0);
        if (item && item->accessibleName() == QStringLiteral("Sticker: Rocket"))
            rocket = item;
    }
    ASSERT_TRUE(rocket);
    QTest::mouseClick(rocket, Qt::LeftButton);
    ASSERT_TRUE(closedAll());

    panel = openPanel();
    ASSERT_TRUE(panel);
    click(part<QAbstractButton>(panel, "textButton"));
    ASSERT_TRUE(closedAll());
    ASSERT_TRUE(QTest::qWaitFor([this] { return shown<StoryAddTextViewController>().size() == 1; }, 3000));
    StoryAddTextViewController *textTool = shown<StoryAddTextViewController>().first();
    // Typing waits until the text tool's field has the focus.
    ASSERT_TRUE(QTest::qWaitFor([textTool] { return textTool->textView()->hasFocus(); }, 3000));
    QTest::keyClicks(textTool->textView(), QStringLiteral("To the moon"));
    click(textTool->doneButton());
    ASSERT_TRUE(QTest::qWaitFor([this] { return shown<StoryAddTextViewController>().isEmpty(); }, 3000));

    // Turning to the next page and back is followed by reading the book from disk again.
    press("nextPageButton");
    ASSERT_TRUE(waitForPage(1));
    press("previousPageButton");
    ASSERT_TRUE(waitForPage(0));
    reloadBook();
    ASSERT_EQ(page(0).images().size(), 2);
    // The sticker is the first image on page 0, and the text is the last one.
    EXPECT_TRUE(samePixels(QImage(page(0).images().first()->resolvedImagePath()),
                           QImage(Resources::stickersFolder() + QStringLiteral("/Vehicles/Rocket.png"))));
    const StoryImage &text = *page(0).images().last();
    EXPECT_EQ(text.text(), QStringLiteral("To the moon"));
    // The text is also stored as a picture file on disk.
    EXPECT_FALSE(QImage(text.resolvedImagePath()).isNull()) << "the text's picture is on disk";
}

} // namespace

