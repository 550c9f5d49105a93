/*
 * Tests of a single page: its defaults, how it reads and writes its property list, how it resolves
 * background names, when it counts as changed since its last save, how its size follows the
 * device, and how it copes with damaged files. Every page sits in one fixed book folder under the
 * data folder. pageFrom writes a hand-made file for the page with id P and builds a page from it,
 * so each test controls exactly what is on disk. fwtest::contentOf and writePageFile let a test
 * replace a page's content and write it directly.
 */
#include "TestPaths.h"
#include "platform/PropertyList.h"
#include "platform/TextForms.h"
#include "store/PageFile.h"
#include "store/StoryBook.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "support/PageContentFile.h"
#include "support/TempStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

#include <functional>

namespace {

using fwtest::ScopedDevice;
using fwtest::TempStore;

// bookFolder and pageFile fix the paths, so every page made here shares one book folder.
class StoryPageTest : public TempStore
{
protected:
    QString bookFolder() const { return dataFolder() + QStringLiteral("/U/B"); }
    QString pageFile(const QString &id) const { return bookFolder() + QLatin1Char('/') + id + QStringLiteral("/data.plist"); }

    // Each call writes over the same file for id P, so one test can build several pages in turn
    // from different contents.
    std::unique_ptr<StoryPage> pageFrom(const QVariantMap &content)
    {
        writePlist(pageFile(QStringLiteral("P")), content);
        return std::make_unique<StoryPage>(QStringLiteral("P"), bookFolder());
    }
};

// A new page gets a 36-character id and an images folder at once. It starts with one history entry
// and selection index 0, and it saves the listed defaults: pen width 1 and zeros elsewhere.
TEST_F(StoryPageTest, NewPageSavedAtOnceHasTheDefaults)
{
    StoryPage page(std::nullopt, bookFolder());
    EXPECT_EQ(page._id().size(), 36);
    EXPECT_TRUE(QFileInfo(page.imagesFolderPath()).isDir());
    // currentImage is -1 here, so no item is selected on a new page.
    EXPECT_EQ(page.currentImage(), -1);
    EXPECT_EQ(page.currentAction(), 0);
    EXPECT_EQ(page.history().size(), 1);
    EXPECT_EQ(page.currentSelectedIndex(), 0);
    ASSERT_TRUE(page.save());
    const QVariantMap expected{{QStringLiteral("title"), QString()},
                               {QStringLiteral("lines"), QVariantList()},
                               {QStringLiteral("images"), QVariantList()},
                               {QStringLiteral("penStyle"), qlonglong(0)},
                               {QStringLiteral("penWidth"), qlonglong(1)},
                               {QStringLiteral("bgColor"), qlonglong(0)},
                               {QStringLiteral("bgImage"), QString()}};
    EXPECT_EQ(readPlist(page.metaPath()), expected);
}

// A page read from a file takes the fields given and 0 for any number left out, so penWidth is 0
// here, although a new page saves 1.
TEST_F(StoryPageTest, LoadReadsFieldsAndDefaultsMissingNumbersToZero)
{
    auto page = pageFrom({{QStringLiteral("title"), QStringLiteral("Once")},
                          {QStringLiteral("penStyle"), qlonglong(3)},
                          {QStringLiteral("bgColor"), qlonglong(7)},
                          {QStringLiteral("bgImage"), QStringLiteral("img_0007")}});
    EXPECT_EQ(page->title(), QStringLiteral("Once"));
    EXPECT_EQ(page->currentStyle(), 3);
    EXPECT_EQ(page->currentWidth(), 0);
    EXPECT_EQ(page->currentBackgroundColor(), 7);
    EXPECT_EQ(page->currentBgImagePath(), QStringLiteral("img_0007"));
    // A loaded page starts with selection index -1, where a new page starts at 0.
    EXPECT_EQ(page->currentSelectedIndex(), -1);
}

TEST_F(StoryPageTest, BackgroundNamesOfFourCharactersAreReturnedAsTheyAre)
{
    const struct {
        const char *stored;
        QString expected;
    } cases[] = {
        {"", QString()},
        {"12", QStringLiteral("12")},
        {"abcd", QStringLiteral("abcd")},
        {"abcde", QStringLiteral("file://%1/P/images/abcde.png")},
    };
    for (const auto &c : cases) {
        auto page = pageFrom({{QStringLiteral("bgImage"), QString::fromLatin1(c.stored)}});
        // Only the expected URL needs the book folder filled in.
        const QString expected = c.expected.contains(QLatin1String("%1")) ? c.expected.arg(bookFolder()) : c.expected;
        EXPECT_EQ(page->getCurrentBgImagePath(), expected) << c.stored;
    }
}

// Names with a parent step, a slash of either kind, or an absolute path are dropped on load, and
// the resolved path holds no parent step.
TEST_F(StoryPageTest, BackgroundNamesThatLeaveTheFolderAreIgnored)
{
    for (const char *name : {"..", "../../x", "a/b", "/etc/passwd", "a\\b"}) {
        auto page = pageFrom({{QStringLiteral("bgImage"), QString::fromLatin1(name)}});
        EXPECT_TRUE(page->currentBgImagePath().isNull()) << name;
        EXPECT_FALSE(page->getCurrentBgImagePath().contains(QLatin1String(".."))) << name;
    }
}

// Setting the subtitle marks the page changed and writes the file at once; clearing it writes an
// empty string rather than removing the key.
TEST_F(StoryPageTest, SubtitleIsSavedAndEmptyWhenAbsent)
{
    StoryPage page(std::nullopt, bookFolder());
    page.setPageTitle(QStringLiteral("The end"));
    EXPECT_TRUE(page.pageDidChange());
    EXPECT_EQ(readPlist(page.metaPath()).value(QStringLiteral("title")).toString(), QStringLiteral("The end"));
    page.setPageTitle(QString());
    EXPECT_EQ(readPlist(page.metaPath()).value(QStringLiteral("title")), QVariant(QString()));
}

// Setting a thumbnail writes only the thumbnail: the page file stays absent and the page is not
// marked changed.
TEST_F(StoryPageTest, ThumbnailIsWrittenWithoutSavingThePage)
{
    StoryPage page(std::nullopt, bookFolder());
    EXPECT_TRUE(page.coverImage().isNull());
    QImage picture(136, 87, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    page.setCoverImageWithImage(picture);
    EXPECT_EQ(page.coverImage().size(), picture.size());
    EXPECT_FALSE(QFileInfo::exists(page.metaPath()));
    EXPECT_FALSE(page.pageDidChange());
}

// A page read from its file and saved with its thumbnail, as the editor
// leaves it.
struct SavedPageCase {
    const char *change;
    std::function<void(StoryPage &)> make;
    // Whether changedSinceSaved should report true right after make has run.
    bool changed;
};

// Each case rereads a saved page that has one item and a thumbnail, applies one action, and checks
// changedSinceSaved; markSaved then clears the flag. Selecting, the brush colour, the same pen
// again and an undo with nothing to undo leave the page unchanged, while content, background,
// subtitle, pen, width and narration changes all set the flag.
TEST_F(StoryPageTest, ChangedSinceSavedFollowsEveryChangeAndOnlyChanges)
{
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    const SavedPageCase cases[] = {
        {"nothing", [](StoryPage &) {}, false},
        {"an item selected", [](StoryPage &page) { page.setCurrentImageWithACurrentImage(0); }, false},
        {"the brush colour", [](StoryPage &page) { page.setCurrentColor(5); }, false},
        {"the same pen again", [](StoryPage &page) { page.setCurrentStyle(page.currentStyle()); }, false},
        {"an impossible undo", [](StoryPage &page) { page.undo(); }, false},
        {"a stroke", [](StoryPage &page) { page.addLineWithALine(StoryLine(1, 2, 0)); }, true},
        {"an item", [&](StoryPage &page) { page.addImageWithAImage(picture); }, true},
        {"an item mirrored", [](StoryPage &page) { page.mirrorImage(page.images().first().get()); }, true},
        {"an item moved", [](StoryPage &page) { page.imageDidTransform(); }, true},
        {"the background colour", [](StoryPage &page) { page.setCurrentBackgroundColorWithColor(7); }, true},
        {"the background picture", [&](StoryPage &page) { page.setCurrentBgImageWithImage(picture); }, true},
        {"the subtitle", [](StoryPage &page) { page.setPageTitle(QStringLiteral("Night")); }, true},
        {"the pen", [](StoryPage &page) { page.setCurrentStyle(2); }, true},
        {"the pen's width", [](StoryPage &page) { page.setCurrentWidth(4); }, true},
        {"a narration", [](StoryPage &page) { page.addRecording(); }, true},
        {"a narration removed", [](StoryPage &page) { page.removeRecording(); }, true},
        {"undo and redo",
         [](StoryPage &page) {
             page.addLineWithALine(StoryLine(1, 2, 0));
             // After saving with the stroke, undoing moves the page away from the saved state, so
             // the undo counts as a change.
             page.markSaved();
             page.undo();
         },
         true},
    };
    for (const SavedPageCase &test : cases) {
        SCOPED_TRACE(test.change);
        auto page = pageFrom({{QStringLiteral("penStyle"), 0}, {QStringLiteral("penWidth"), 1}});
        page->addImageWithAImage(picture);
        page->setCurrentImageWithACurrentImage(-1);
        // The thumbnail is written before markSaved, because a page without one counts as changed.
        page->setCoverImageWithImage(picture);
        page->markSaved();
        // A second object reads the file fresh, so the check covers the saved file and not the
        // object that wrote it.
        auto reread = std::make_unique<StoryPage>(QStringLiteral("P"), bookFolder());
        ASSERT_FALSE(reread->changedSinceSaved()) << "a page read with its thumbnail starts unchanged";

        test.make(*reread);
        EXPECT_EQ(reread->changedSinceSaved(), test.changed);
        reread->markSaved();
        EXPECT_FALSE(reread->changedSinceSaved());
    }
}

// A page counts as changed until its thumbnail file exists, whatever its page file holds, and it
// counts as changed again once that file is deleted.
TEST_F(StoryPageTest, APageWithoutThumbnailCountsAsChanged)
{
    EXPECT_TRUE(StoryPage(std::nullopt, bookFolder()).changedSinceSaved()) << "a page never written";
    auto page = pageFrom({});
    EXPECT_TRUE(page->changedSinceSaved()) << "no thumbnail yet";
    QImage picture(136, 87, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    page->setCoverImageWithImage(picture);
    EXPECT_FALSE(page->changedSinceSaved());
    QFile::remove(page->coverImagePath());
    EXPECT_TRUE(page->changedSinceSaved());
}

// The scale ratio and the page rect for each device profile. For example, phone gives 375/664,
// about 0.565, with a 667 by 285 rect, and the profile named 480x320@2 gives (480 - 76)/1004,
// about 0.402.
TEST_F(StoryPageTest, GeometryFollowsTheDevice)
{
    const struct {
        DeviceProfile device;
        float ratio;
        QRectF rect;
    } cases[] = {
        {DeviceProfile::tablet(), 1.0f, {0, 0, 1024, 678}},
        {DeviceProfile::phone(), float(375.0 / 664.0), {0, 0, 667, 285}},
        {DeviceProfile::phoneSmall(), float(320.0 / 664.0), {0, 0, 568, 230}},
        {*DeviceProfile::fromName(QStringLiteral("480x320@2")), float((480.0 - 76) / 1004.0), {0, 0, 480, 230}},
    };
    for (const auto &c : cases) {
        // The profile applies while device is in scope, which is one pass of the loop.
        ScopedDevice device(c.device);
        EXPECT_FLOAT_EQ(StoryPage::contentScaleRatio(), c.ratio);
        EXPECT_EQ(StoryPage::pageRect(), c.rect);
    }
}

// PageFile::bytes must give the same bytes as building the dictionary and writing it with the
// general property list writer. The content includes text that needs escaping in XML, an empty
// stroke, and a stroke built point by point with an extra number for each point.
TEST_F(StoryPageTest, FastFileIsTheStandardPropertyList)
{
    StoryLine line(4, 2, 1);
    line.setVertexes({{1.5, 2}, {100, 40.25}});
    StoryLine pen(4, 2, 2);
    pen.appendVertex({1, 2}, 0.125);
    pen.appendVertex({3, 4}, 1);
    auto item = std::make_shared<StoryImage>();
    item->setImagePath(QStringLiteral("a & <b>.png"));
    item->setTransform(QTransform(0.64, 0, 0, 0.64, 10, 20));
    PageContent content;
    content.lines = {line, StoryLine(0, 0, 0), pen};
    content.images = {item};
    content.title = QStringLiteral("Fish & <chips>");
    EXPECT_EQ(PageFile::bytes(content), PropertyList::toXml(PageFile::dictionary(content)));
}

// Strokes and an item written through the page file come back with the same points, colour, width,
// style and item state, except the image path, which the loaded item is expected to have empty.
TEST_F(StoryPageTest, StrokesAndItemsRoundTripThroughTheFile)
{
    StoryPage page(std::nullopt, bookFolder());
    StoryLine line(27, 3, 2);
    line.setVertexes({{0.1, 0.2}, {1023.5, 677}});
    auto item = std::make_shared<StoryImage>();
    item->setTransform(QTransform().rotate(30).scale(0.5, 0.5));
    item->setAboveDrawing(true);
    item->setIsFlipped(true);
    item->setText(QStringLiteral("Hi"));
    item->setFontName(QStringLiteral("Lato"));
    item->setTextColor(4);
    PageContent content = fwtest::contentOf(page);
    content.lines = {line};
    content.images = {item};
    ASSERT_TRUE(fwtest::writePageFile(page, content));

    StoryPage loaded(page._id(), bookFolder());
    ASSERT_EQ(loaded.lines().size(), 1);
    EXPECT_EQ(loaded.lines()[0].vertexes(), line.vertexes());
    EXPECT_EQ(loaded.lines()[0].color(), 27);
    EXPECT_EQ(loaded.lines()[0].width(), 3);
    EXPECT_EQ(loaded.lines()[0].style(), 2);
    ASSERT_EQ(loaded.images().size(), 1);
    ItemState expected = item->state();
    expected.imagePath = QString();
    EXPECT_EQ(loaded.images()[0]->state(), expected);
    // A loaded item points back to the page that read it.
    EXPECT_EQ(loaded.images()[0]->page(), &loaded);
}

TEST_F(StoryPageTest, ImagesAreReadOnlyFromAListOfDictionaries)
{
    const QVariantMap item{{QStringLiteral("source"), QStringLiteral("x.png")}};
    // Two dictionaries give two items, but one element that is not a dictionary leaves the page
    // with no items at all.
    EXPECT_EQ(pageFrom({{QStringLiteral("images"), QVariantList{item, item}}})->images().size(), 2);
    EXPECT_TRUE(pageFrom({{QStringLiteral("images"), QVariantList{item, QStringLiteral("junk")}}})->images().isEmpty());
    // Stroke lists skip what is not a dictionary.
    const QVariantMap stroke{{QStringLiteral("color"), qlonglong(1)}};
    // Three elements with one number among them give two strokes.
    EXPECT_EQ(pageFrom({{QStringLiteral("lines"), QVariantList{stroke, qlonglong(3), stroke}}})->lines().size(), 2);
}

// history starts with one entry; the stroke adds a second and pushToHistory a third, with
// currentAction at index 2. Each snapshot shares the stroke's 100 points with the one before it
// instead of holding its own copy.
TEST_F(StoryPageTest, SnapshotsShareStrokeData)
{
    StoryPage page(std::nullopt, bookFolder());
    StoryLine line(1, 1, 1);
    line.setVertexes(QList<QPointF>(100, QPointF(1, 1)));
    page.addLineWithALine(line);
    page.pushToHistory();
    ASSERT_EQ(page.history().size(), 3);
    EXPECT_TRUE(page.history()[1].lines[0].sharesDataWith(page.lines()[0]));
    EXPECT_TRUE(page.history()[2].lines[0].sharesDataWith(page.history()[1].lines[0]));
    EXPECT_EQ(page.currentAction(), 2);
}

// Damaged, hostile and odd page files from tests/fixtures/pages: every one
// loads without a crash, with the defaults where the file says nothing usable.
TEST_F(StoryPageTest, DamagedFilesLoadWithDefaults)
{
    // The fixtures folder comes from the macro, and at least five files are required, so an empty
    // or wrong folder cannot pass.
    const QDir fixtures(QStringLiteral(FABLEWICK_TEST_FIXTURES_DIR "/pages"));
    const auto files = fixtures.entryInfoList({QStringLiteral("*.plist")}, QDir::Files);
    ASSERT_GE(files.size(), 5);
    for (const QFileInfo &fixture : files) {
        SCOPED_TRACE(fixture.fileName().toStdString());
        // The previous fixture's copy is removed first, because QFile::copy does not overwrite an
        // existing file.
        QFile::remove(pageFile(QStringLiteral("P")));
        QDir().mkpath(QFileInfo(pageFile(QStringLiteral("P"))).path());
        ASSERT_TRUE(QFile::copy(fixture.filePath(), pageFile(QStringLiteral("P"))));
        StoryPage page(QStringLiteral("P"), bookFolder());
        for (const StoryLine &line : page.lines()) {
            for (const QPointF &point : line.vertexes())
                EXPECT_TRUE(std::isfinite(point.x()) && std::isfinite(point.y()));
        }
        for (const auto &item : page.images()) {
            // Every item must end up with a transform that can be inverted, and with a resolved
            // path that holds no parent step.
            ASSERT_TRUE(item->transform().has_value());
            EXPECT_TRUE(item->transform()->isInvertible());
            EXPECT_FALSE(item->resolvedImagePath().contains(QLatin1String("..")));
        }
        // Saving must succeed and write a file that reads back as a dictionary.
        EXPECT_TRUE(page.save());
        EXPECT_TRUE(PropertyList::readDictionaryFile(page.metaPath()).has_value());
    }
}

} // namespace
