/*
 * Tests StoryPage editing inside a temporary store, with every page kept in one book folder under
 * dataFolder(). Each test changes a page through StoryPage's methods and then checks both the live
 * object and a second StoryPage built from the same id, which shows that the change reached the
 * page file. Checks cover the undo history (its size and currentAction), which picture files stay
 * in the images folder, how added pictures are placed and scaled, and how items and whole pages
 * are duplicated. Small helpers build solid-colour pictures and three-point strokes, list stroke
 * colours and read file bytes. PageDuplicateTest fills one source page in SetUp for the
 * page-duplication tests.
 */
#include "store/PageDisplay.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "support/TempStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <functional>

namespace {

using fwtest::TempStore;

// A solid fill lets tests tell pictures apart by the colour of pixel (0, 0) and by their size.
QImage picture(int width, int height, QColor color = Qt::red)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Tests compare strokes only by colour, so the other constructor values stay fixed; the default
// points make a three-point zigzag.
StoryLine stroke(int color, QList<QPointF> points = {{10, 10}, {20, 20}, {30, 10}})
{
    StoryLine line(color, 2, 1);
    line.setVertexes(points);
    return line;
}

// Keeps the stroke order, so comparing these lists checks both which strokes remain and in what
// order.
QList<int> colorsOf(const QList<StoryLine> &lines)
{
    QList<int> colors;
    for (const StoryLine &line : lines)
        colors.append(line.color());
    return colors;
}

// A file that cannot be opened reads as an empty byte array.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PageEditingTest : public TempStore
{
protected:
    // Every page made by these tests lives in this single book folder.
    QString bookFolder() const { return dataFolder() + QStringLiteral("/U/B"); }
    // No id is passed here; reread later passes the page's own _id() back to read the same page.
    std::unique_ptr<StoryPage> newPage() { return std::make_unique<StoryPage>(std::nullopt, bookFolder()); }
    // The page as a fresh start would read it from its file.
    std::unique_ptr<StoryPage> reread(const StoryPage &page)
    {
        // Building a second object from the saved file means a check on it proves the change was
        // written, not just held in memory.
        return std::make_unique<StoryPage>(page._id(), bookFolder());
    }
    QStringList imageFiles(const StoryPage &page) const
    {
        // Only files are listed, sorted by name, so the result can be compared with a sorted list
        // of expected names.
        return QDir(page.imagesFolderPath()).entryList(QDir::Files, QDir::Name);
    }
};

// Three strokes make four history steps: a starting step plus one per stroke. Two undos leave
// stroke 1. Drawing stroke 4 then drops both redo steps, so the history is start, stroke 1 and
// stroke 4, which is 3 steps.
TEST_F(PageEditingTest, DrawingAfterUndoDiscardsTheRedoSteps)
{
    auto page = newPage();
    for (int color : {1, 2, 3})
        page->addLineWithALine(stroke(color));
    EXPECT_EQ(page->history().size(), 4);
    EXPECT_TRUE(page->undo());
    EXPECT_TRUE(page->undo());
    EXPECT_EQ(colorsOf(page->lines()), QList<int>{1});
    // The undone state is saved as well: a fresh read also shows only stroke 1.
    EXPECT_EQ(colorsOf(reread(*page)->lines()), QList<int>{1});

    page->addLineWithALine(stroke(4));
    EXPECT_FALSE(page->redo());
    EXPECT_EQ(colorsOf(page->lines()), (QList<int>{1, 4}));
    EXPECT_EQ(page->history().size(), 3);
    EXPECT_EQ(colorsOf(reread(*page)->lines()), (QList<int>{1, 4}));
}

TEST_F(PageEditingTest, UndoAndRedoStopAtTheEnds)
{
    auto page = newPage();
    EXPECT_FALSE(page->undo());
    EXPECT_FALSE(page->redo());
    page->addLineWithALine(stroke(5));
    EXPECT_FALSE(page->redo());
    EXPECT_TRUE(page->undo());
    EXPECT_FALSE(page->undo());
    // currentAction indexes the history; index 0 is the starting step with nothing drawn.
    EXPECT_EQ(page->currentAction(), 0);
    EXPECT_TRUE(page->redo());
    EXPECT_EQ(colorsOf(page->lines()), QList<int>{5});
}

// Colour and picture are two steps. Undoing both brings the colour back to 0, but the background
// picture reference stays, both in memory and in the file.
TEST_F(PageEditingTest, UndoBringsTheColourBackButNotThePicture)
{
    auto page = newPage();
    page->setCurrentBackgroundColorWithColor(7);
    page->setCurrentBgImageWithImage(picture(20, 10, Qt::blue));
    const QString pictureName = page->currentBgImagePath();
    // The generated picture name has 36 characters; the file on disk adds ".png".
    EXPECT_EQ(pictureName.size(), 36);
    EXPECT_TRUE(QFileInfo::exists(page->imagesFolderPath() + QLatin1Char('/') + pictureName + QStringLiteral(".png")));

    EXPECT_TRUE(page->undo());
    EXPECT_EQ(page->currentBgImagePath(), pictureName);
    EXPECT_TRUE(page->undo());
    EXPECT_EQ(page->currentBackgroundColor(), 0);
    EXPECT_EQ(page->currentBgImagePath(), pictureName);
    const auto fromFile = reread(*page);
    EXPECT_EQ(fromFile->currentBackgroundColor(), 0);
    EXPECT_EQ(fromFile->currentBgImagePath(), pictureName);
}

// Removing an item keeps its file on disk, so an undo can bring the item back pointing at the same
// file. The restored item belongs to this page again but is not selected.
TEST_F(PageEditingTest, RemovedItemComesBackWithItsPicture)
{
    auto page = newPage();
    const auto item = page->addImageWithAImage(picture(30, 20));
    ASSERT_NE(item, nullptr);
    const QString file = item->resolvedImagePath();
    page->removeImageWithAImage(item.get());
    EXPECT_TRUE(page->images().isEmpty());
    EXPECT_TRUE(reread(*page)->images().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(file));

    ASSERT_TRUE(page->undo());
    ASSERT_EQ(page->images().size(), 1);
    EXPECT_EQ(page->images().first()->resolvedImagePath(), file);
    EXPECT_EQ(page->images().first()->page(), page.get());
    EXPECT_EQ(page->currentImage(), -1);
    EXPECT_FALSE(QImage(file).isNull());
}

// An item that is not on this page is ignored: no item goes and no step is recorded, so the
// history stays at 2 (the start plus the add).
TEST_F(PageEditingTest, RemovingAnItemOfAnotherPageDoesNothing)
{
    auto page = newPage();
    page->addImageWithAImage(picture(30, 20));
    StoryImage stranger;
    page->removeImageWithAImage(&stranger);
    EXPECT_EQ(page->images().size(), 1);
    EXPECT_EQ(page->history().size(), 2);
}

// Traced scales: 800x400 is wider than high, so 0.5*1024/800 = 0.64. 400x800 uses the height,
// 0.5*678/800 = 0.42375. The square 500x500 also falls to the height rule, 0.5*678/500 = 0.678.
TEST_F(PageEditingTest, AddedPicturesTakeHalfTheScreenWidthOrHalfThePageHeight)
{
    const struct {
        QSize size;
        qreal scale;
    } cases[] = {
        {{800, 400}, 0.5 * 1024 / 800}, // 0.64
        {{400, 800}, 0.5 * 678 / 800},  // about 0.42
        {{500, 500}, 0.5 * 678 / 500},
    };
    auto page = newPage();
    for (const auto &c : cases) {
        // Each added item is above the drawing, has no text, and becomes the current, selected,
        // last item.
        const auto item = page->addImageWithAImage(picture(c.size.width(), c.size.height()));
        ASSERT_NE(item, nullptr);
        EXPECT_DOUBLE_EQ(item->transform()->m11(), c.scale) << c.size.width() << "x" << c.size.height();
        EXPECT_DOUBLE_EQ(item->transform()->m22(), c.scale);
        EXPECT_TRUE(item->aboveDrawing());
        EXPECT_EQ(item->text(), QString(""));
        EXPECT_EQ(page->currentImage(), page->images().size() - 1);
        EXPECT_TRUE(item->selected());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^file://.*/images/[0-9A-F-]{36}\\.png$"))
                        .match(item->imagePath())
                        .hasMatch())
            << qPrintable(item->imagePath());
        // The file keeps the picture's own pixel size; the scale lives only in the transform.
        EXPECT_EQ(QImage(item->resolvedImagePath()).size(), c.size);
    }
    EXPECT_EQ(reread(*page)->images().size(), 3);
    // A null image is refused: the result is nullptr and the item count stays at 3.
    EXPECT_EQ(page->addImageWithAImage(QImage()), nullptr);
    EXPECT_EQ(page->images().size(), 3);
}

// A picture name that is given is used as the file name in the images folder, and the transform is
// kept exactly. Text, font name and text colour read back from the file.
TEST_F(PageEditingTest, TextItemsKeepTheirTextFontColourAndName)
{
    auto page = newPage();
    const QTransform placed = QTransform().rotate(30).scale(0.8, 0.8);
    const auto item = page->addTextImage(picture(50, 20), placed, QPointF(), QStringLiteral("Once upon"),
                                         QStringLiteral("Chalkduster"), 4, QStringLiteral("name.png"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->resolvedImagePath(), page->imagesFolderPath() + QStringLiteral("/name.png"));
    EXPECT_EQ(*item->transform(), placed);
    const auto fromFile = reread(*page);
    ASSERT_EQ(fromFile->images().size(), 1);
    EXPECT_EQ(fromFile->images().first()->text(), QStringLiteral("Once upon"));
    EXPECT_EQ(fromFile->images().first()->fontName(), QStringLiteral("Chalkduster"));
    EXPECT_EQ(fromFile->images().first()->textColor(), 4);

    const auto fresh = page->addTextImage(picture(50, 20), placed, QPointF(), QStringLiteral("x"),
                                          QStringLiteral("Montserrat"), 1, QString());
    EXPECT_TRUE(fresh->resolvedImagePath().endsWith(QStringLiteral(".png")));
    // With no name given, a name is generated: 36 characters plus ".png" makes 40.
    EXPECT_EQ(QFileInfo(fresh->resolvedImagePath()).fileName().size(), 40);
}

// Names with a parent step, an absolute path or a subfolder all land directly in the images
// folder. Three files result, so the two names ending in escaped.png do not share one file.
TEST_F(PageEditingTest, TextPictureNamesCannotLeaveTheImagesFolder)
{
    auto page = newPage();
    for (const char *name : {"../escaped.png", "/tmp/escaped.png", "a/b.png"}) {
        const auto item = page->addTextImage(picture(5, 5), QTransform(), QPointF(), QStringLiteral("t"),
                                             QStringLiteral("Montserrat"), 1, QString::fromLatin1(name));
        EXPECT_EQ(QFileInfo(item->resolvedImagePath()).path(), page->imagesFolderPath()) << name;
    }
    // Nothing is written into the folder that holds basePath().
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(page->basePath()).path() + QStringLiteral("/escaped.png")));
    EXPECT_EQ(imageFiles(*page).size(), 3);
}

// A text item edited in place is written over its own file: the steps that
// show the old text keep showing the old picture, under a name of its own,
// for as long as some step or the page shows it.
TEST_F(PageEditingTest, APictureWrittenOverOneTheHistoryShowsIsKeptForUndo)
{
    // For each case, 'after' is what happens once the edit is done, and oldShown says whether the
    // old text is on the page afterwards. The history runs start, add old, remove old, add edited.
    // Two undos return to the old text. A single undo stops where no item shows.
    const struct {
        const char *what;
        std::function<void(StoryPage &)> after;
        bool oldShown;
    } cases[] = {
        {"the edit stays", [](StoryPage &) {}, false},
        {"undone to the old text", [](StoryPage &page) { page.undo(); page.undo(); }, true},
        {"undone, then a new change drops the edit",
         [](StoryPage &page) {
             page.undo();
             page.undo();
             page.addLineWithALine(stroke(3));
         },
         true},
        {"undone once, then a new change drops both texts",
         [](StoryPage &page) {
             page.undo();
             page.addLineWithALine(stroke(3));
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto page = newPage();
        const auto old = page->addTextImage(picture(30, 10, Qt::red), QTransform(), QPointF(),
                                            QStringLiteral("old"), QStringLiteral("Montserrat"), 1, QString());
        // The edited item reuses the old item's picture name, so its blue picture is written over
        // the name the red one had.
        const QString name = old->state().pictureName();
        page->removeImageWithAImage(old.get());
        const auto edited = page->addTextImage(picture(40, 10, Qt::blue), QTransform(), QPointF(),
                                               QStringLiteral("new"), QStringLiteral("Montserrat"), 2, name);
        EXPECT_EQ(QImage(edited->resolvedImagePath()).pixelColor(0, 0), QColor(Qt::blue));
        // Writing over the name moves the red picture aside rather than losing it, so the folder
        // holds two files.
        EXPECT_EQ(imageFiles(*page).size(), 2) << "the old picture is kept beside the new one";

        StoryPage &shown = *page;
        c.after(shown);
        const auto items = page->images();
        // When the old text is shown, its red picture still loads from the file it was kept in.
        if (c.oldShown) {
            ASSERT_EQ(items.size(), 1);
            EXPECT_EQ(items[0]->text(), QStringLiteral("old"));
            EXPECT_EQ(QImage(items[0]->resolvedImagePath()).pixelColor(0, 0), QColor(Qt::red));
        }
        // Saving and then destroying the page drops its history, leaving only what the file and
        // folder hold.
        page->save();
        const QString id = page->_id();
        page.reset();
        // With the history gone, the folder holds what the page file shows
        // and, as for any item taken off a page, the edited text's picture.
        const auto reread = std::make_unique<StoryPage>(id, bookFolder());
        // The expected set is the edited name, which stays in every case, plus each picture the
        // reread page shows. It is sorted to match imageFiles' order.
        QStringList expected{name};
        for (const auto &item : reread->images()) {
            EXPECT_TRUE(QFileInfo::exists(item->resolvedImagePath()));
            if (!expected.contains(item->state().pictureName()))
                expected.append(item->state().pictureName());
        }
        expected.sort();
        EXPECT_EQ(imageFiles(*reread), expected);
    }
}

// A program that ended without tidying up left its kept pictures: the next
// reading of the page removes those its file does not show, unless a page
// object of this program still keeps them for its undo.
TEST_F(PageEditingTest, PicturesLeftFromUndoGoWhenThePageIsReadAgain)
{
    auto page = newPage();
    const auto old = page->addTextImage(picture(30, 10, Qt::red), QTransform(), QPointF(), QStringLiteral("old"),
                                        QStringLiteral("Montserrat"), 1, QString());
    const QString name = old->state().pictureName();
    page->removeImageWithAImage(old.get());
    page->addTextImage(picture(40, 10, Qt::blue), QTransform(), QPointF(), QStringLiteral("new"),
                       QStringLiteral("Montserrat"), 2, name);
    ASSERT_EQ(imageFiles(*page).size(), 2);

    // A fresh read while this object is still editing must not delete the red picture it keeps for
    // undo.
    reread(*page);
    EXPECT_EQ(imageFiles(*page).size(), 2) << "the page object still editing keeps its undo";
    // Two undos go back to the old text, whose picture is red; two redos return to the edit.
    page->undo();
    page->undo();
    EXPECT_EQ(QImage(page->images().at(0)->resolvedImagePath()).pixelColor(0, 0), QColor(Qt::red));
    page->redo();
    page->redo();

    // As if the program had been killed: the page file and the pictures stay.
    const QString left = page->imagesFolderPath() + QStringLiteral("/undo-0A1B2C3D-0000-0000-0000-000000000000.png");
    // This copy is set as the shown item's path and saved, so the page file refers to it and it
    // must survive the next read.
    const QString shownKept = page->imagesFolderPath() + QStringLiteral("/undo-0A1B2C3D-1111-0000-0000-000000000000.png");
    ASSERT_TRUE(QFile::copy(page->images().at(0)->resolvedImagePath(), shownKept));
    page->images().at(0)->setImagePath(shownKept);
    page->save();
    const QString id = page->_id();
    page.reset();
    // Copied only after page.reset(), so no page object of this program is keeping it.
    ASSERT_TRUE(QFile::copy(shownKept, left));
    const auto again = std::make_unique<StoryPage>(id, bookFolder());
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo::exists(shownKept)) << "a kept picture the page shows stays";
    EXPECT_TRUE(QFileInfo::exists(again->imagesFolderPath() + QLatin1Char('/') + name));
}

// The copy keeps the linear part and moves by (50, 50) mapped through it. Identity gives (50, 50).
// For the quarter turn, x = 0*50 + (-1)*50 = -50 and y = 1*50 + 0*50 = 50. The half scale gives 25
// + 10 = 35 and 25 + 20 = 45.
TEST_F(PageEditingTest, DuplicateIsShiftedInTheItemsOwnCoordinates)
{
    const struct {
        QTransform source;
        QPointF shift;
    } cases[] = {
        {QTransform(), {50, 50}},
        {QTransform(0, 1, -1, 0, 0, 0), {-50, 50}}, // a quarter turn
        {QTransform(0.5, 0, 0, 0.5, 10, 20), {35, 45}},
    };
    auto page = newPage();
    for (const auto &c : cases) {
        const auto item = page->addImageWithAImage(picture(40, 40));
        item->setTransform(c.source);
        const auto copy = page->duplicateWithAImage(*item);
        ASSERT_NE(copy, nullptr);
        const QTransform t = *copy->transform();
        EXPECT_EQ(QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0),
                  QTransform(c.source.m11(), c.source.m12(), c.source.m21(), c.source.m22(), 0, 0));
        EXPECT_NEAR(t.dx(), c.shift.x(), 1e-9);
        EXPECT_NEAR(t.dy(), c.shift.y(), 1e-9);
        // The copy gets a file of its own holding the same bytes.
        EXPECT_NE(copy->resolvedImagePath(), item->resolvedImagePath());
        EXPECT_EQ(contentOf(copy->resolvedImagePath()), contentOf(item->resolvedImagePath()));
        EXPECT_EQ(page->images().last(), copy);
        EXPECT_EQ(page->currentImage(), page->images().size() - 1);
    }
}

// Out-of-range indexes (2 with only two items, negative, large) clear the selection. The first
// item, selected just before, ends up unselected.
TEST_F(PageEditingTest, SelectionOutsideTheItemsSelectsNothing)
{
    auto page = newPage();
    page->addImageWithAImage(picture(10, 10));
    page->addImageWithAImage(picture(10, 10));
    // Index 2 is out of range because the page holds only two items.
    for (int index : {2, -2, 99}) {
        page->setCurrentImageWithACurrentImage(0);
        page->setCurrentImageWithACurrentImage(index);
        EXPECT_EQ(page->currentImage(), -1) << index;
        EXPECT_FALSE(page->images()[0]->selected());
    }
}

// Every change is saved at once; those that change what the page shows
// record one undo step.
TEST_F(PageEditingTest, EveryChangeIsSavedAtOnce)
{
    // Each case gives the change, how many undo steps it should add, and a check to run on a page
    // reread from the file.
    const struct {
        const char *name;
        std::function<void(StoryPage &)> change;
        int undoSteps;
        std::function<bool(const StoryPage &)> inFile;
    } cases[] = {
        {"stroke", [](StoryPage &p) { p.addLineWithALine(stroke(3)); }, 1,
         [](const StoryPage &p) { return p.lines().size() == 2; }},
        {"clear ink", [](StoryPage &p) { p.clearInk(); }, 1,
         [](const StoryPage &p) { return p.lines().isEmpty() && p.images().size() == 1; }},
        {"clear page", [](StoryPage &p) { p.clearPage(); }, 1,
         [](const StoryPage &p) { return p.lines().isEmpty() && p.images().isEmpty(); }},
        {"picture", [](StoryPage &p) { p.addImageWithAImage(picture(8, 8)); }, 1,
         [](const StoryPage &p) { return p.images().size() == 2; }},
        {"remove", [](StoryPage &p) { p.removeImageWithAImage(p.images().first().get()); }, 1,
         [](const StoryPage &p) { return p.images().isEmpty(); }},
        {"duplicate", [](StoryPage &p) { p.duplicateWithAImage(*p.images().first()); }, 1,
         [](const StoryPage &p) { return p.images().size() == 2; }},
        {"moved", [](StoryPage &p) {
             p.images().first()->setTransform(QTransform::fromTranslate(7, 9));
             p.imageDidTransform();
         }, 1, [](const StoryPage &p) { return p.images().first()->transform()->dx() == 7; }},
        {"colour", [](StoryPage &p) { p.setCurrentBackgroundColorWithColor(12); }, 1,
         [](const StoryPage &p) { return p.currentBackgroundColor() == 12; }},
        {"background", [](StoryPage &p) { p.setCurrentBgImageWithImage(picture(8, 8)); }, 1,
         [](const StoryPage &p) { return p.currentBgImagePath().size() == 36; }},
        {"recording", [](StoryPage &p) { p.addRecording(); }, 0, [](const StoryPage &) { return true; }},
    };
    for (const auto &c : cases) {
        // Each case starts from one stroke and one picture. Reading it afresh makes pageDidChange
        // start out false.
        auto drawn = newPage();
        drawn->addLineWithALine(stroke(1));
        drawn->addImageWithAImage(picture(8, 8));
        // Read afresh, the page starts unchanged.
        auto page = reread(*drawn);
        ASSERT_FALSE(page->pageDidChange()) << c.name;
        const qsizetype steps = page->history().size();
        c.change(*page);
        EXPECT_EQ(page->history().size() - steps, c.undoSteps) << c.name;
        // After any change the current action is the last step, so nothing is left to redo.
        EXPECT_EQ(page->currentAction(), page->history().size() - 1) << c.name;
        EXPECT_TRUE(page->pageDidChange()) << c.name;
        EXPECT_TRUE(c.inFile(*reread(*page))) << c.name;
    }
}

// Selecting and deselecting, or choosing no background, leave the page unchanged: the history
// keeps only its starting step.
TEST_F(PageEditingTest, SelectingAndChoosingNoBackgroundChangeNothing)
{
    auto drawn = newPage();
    drawn->addImageWithAImage(picture(8, 8));
    auto page = reread(*drawn);
    page->setCurrentImageWithACurrentImage(0);
    page->setCurrentImageWithACurrentImage(-1);
    page->setCurrentBgImagePathWithPath(std::nullopt);
    EXPECT_FALSE(page->pageDidChange());
    EXPECT_EQ(page->history().size(), 1);
    EXPECT_TRUE(page->currentBgImagePath().isEmpty());
}

// hasRecording follows the file at recordingPath. Removing it counts as a change but records no
// undo step.
TEST_F(PageEditingTest, RemovingTheRecordingDeletesItsFile)
{
    auto page = newPage();
    writeText(page->recordingPath(), "audio");
    EXPECT_TRUE(page->hasRecording());
    page->removeRecording();
    EXPECT_FALSE(page->hasRecording());
    EXPECT_TRUE(page->pageDidChange());
    EXPECT_EQ(page->history().size(), 1);
}

// A given name becomes both the reference and the file name (with ".png"). A reference that leaves
// the folder is refused, and the old one stays.
TEST_F(PageEditingTest, StoredPictureNamesBecomeTheReference)
{
    auto page = newPage();
    page->setCurrentBgImage(picture(8, 8), QStringLiteral("img_0003"));
    EXPECT_EQ(page->currentBgImagePath(), QStringLiteral("img_0003"));
    EXPECT_TRUE(QFileInfo::exists(page->imagesFolderPath() + QStringLiteral("/img_0003.png")));
    EXPECT_EQ(reread(*page)->currentBgImagePath(), QStringLiteral("img_0003"));
    page->setCurrentBgImagePathWithPath(QStringLiteral("../../elsewhere"));
    EXPECT_EQ(page->currentBgImagePath(), QStringLiteral("img_0003"));
}

// The built-in picture is whatever the view shows for the index.
class ShowingDisplay : public PageDisplay
{
public:
    // Green 16x9, so the test can tell this picture by its size once it is copied into the page.
    QImage shownBackgroundImage() const override { return picture(16, 9, Qt::green); }
};

// A numeric reference "5" is sent as is by the signal and selects index 5. The picture the view
// shows is copied in as img_0005, which adds one step.
TEST_F(PageEditingTest, BuiltInBackgroundsAreCopiedIntoThePage)
{
    auto page = newPage();
    ShowingDisplay view;
    page->attachDisplay(&view);
    QString shown;
    QObject::connect(page.get(), &StoryPage::backgroundImageChanged,
                     [&shown](const QString &reference) { shown = reference; });
    page->setCurrentBgImagePathWithPath(QStringLiteral("5"));
    EXPECT_EQ(shown, QStringLiteral("5"));
    EXPECT_EQ(page->currentSelectedIndex(), 5);
    EXPECT_EQ(page->currentBgImagePath(), QStringLiteral("img_0005"));
    EXPECT_EQ(QImage(page->imagesFolderPath() + QStringLiteral("/img_0005.png")).size(), QSize(16, 9));
    EXPECT_EQ(page->history().size(), 2);
    // view is declared after page and so is destroyed first; it is detached before that happens.
    page->detachDisplay(&view);
}

class PageDuplicateTest : public PageEditingTest
{
protected:
    // Builds a page holding a stroke, two pictures, a background picture and colour, a cover, a
    // title, a recording and a selection.
    void SetUp() override
    {
        PageEditingTest::SetUp();
        source = newPage();
        source->addLineWithALine(stroke(6));
        source->addImageWithAImage(picture(30, 20, Qt::blue));
        source->addImageWithAImage(picture(10, 40, Qt::green));
        source->setCurrentBgImageWithImage(picture(64, 48, Qt::yellow));
        source->setCurrentBackgroundColorWithColor(9);
        source->setCoverImageWithImage(picture(136, 87));
        source->setPageTitle(QStringLiteral("The sea"));
        writeText(source->recordingPath(), "narration");
        // Selects the second item; the copy is expected to keep index 1.
        source->setCurrentImageWithACurrentImage(1);
        source->pushToHistory();
    }
    std::unique_ptr<StoryPage> source;
};

// The copy gets a new id in the same book and shows the same page, both in memory and in its file.
// Its history restarts at one step. Pictures get new names in the copy's folder with the same
// bytes; the background keeps its reference and bytes.
TEST_F(PageDuplicateTest, CopyHasTheSamePageWithFilesOfItsOwn)
{
    const auto copy = source->duplicate();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->_id(), source->_id());
    EXPECT_EQ(copy->superPath(), source->superPath());
    const auto fromFile = reread(*copy);
    for (const StoryPage *page : {copy.get(), fromFile.get()}) {
        EXPECT_EQ(colorsOf(page->lines()), QList<int>{6});
        EXPECT_EQ(page->currentBackgroundColor(), 9);
        EXPECT_EQ(page->title(), QStringLiteral("The sea"));
        EXPECT_EQ(page->currentBgImagePath(), source->currentBgImagePath());
        ASSERT_EQ(page->images().size(), 2);
    }
    EXPECT_EQ(copy->history().size(), 1);
    EXPECT_EQ(copy->currentAction(), 0);
    EXPECT_EQ(copy->currentImage(), 1);
    EXPECT_TRUE(copy->hasRecording());
    EXPECT_EQ(copy->coverImage().size(), QSize(136, 87));
    for (qsizetype i = 0; i < 2; ++i) {
        const QString original = source->images()[i]->resolvedImagePath();
        const QString copied = copy->images()[i]->resolvedImagePath();
        EXPECT_EQ(QFileInfo(copied).path(), copy->imagesFolderPath());
        EXPECT_NE(QFileInfo(copied).fileName(), QFileInfo(original).fileName());
        EXPECT_EQ(contentOf(copied), contentOf(original));
        EXPECT_EQ(*copy->images()[i]->transform(), *source->images()[i]->transform());
    }
    const QString background = QStringLiteral("/") + source->currentBgImagePath() + QStringLiteral(".png");
    EXPECT_EQ(contentOf(copy->imagesFolderPath() + background), contentOf(source->imagesFolderPath() + background));
}

// After clearPage and undo, the restored items resolve into the copy's own images folder, not the
// source's.
TEST_F(PageDuplicateTest, UndoingAChangeOfTheCopyFindsItsOwnPictures)
{
    const auto copy = source->duplicate();
    copy->clearPage();
    ASSERT_TRUE(copy->undo());
    ASSERT_EQ(copy->images().size(), 2);
    for (const auto &item : copy->images()) {
        EXPECT_EQ(QFileInfo(item->resolvedImagePath()).path(), copy->imagesFolderPath());
        EXPECT_FALSE(QImage(item->resolvedImagePath()).isNull());
    }
}

} // namespace
