/*
 * Tests BrushPalette's lookups from an index to a colour, colour name, check-mark choice and
 * stroke widths, and BackgroundList's scan of a folder into a numbered list of pictures.
 * Table-driven cases check indexes inside each range and past both ends, where lookups give
 * transparent, zero or an empty path. The background tests build throwaway folders with
 * QTemporaryDir, except the last, which reads the application's own backgrounds folder through
 * Resources.
 */
#include "canvas/BackgroundList.h"
#include "canvas/BrushPalette.h"
#include "shell/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(BrushPaletteTest, ColourIndexesGiveThePaletteOrTransparent)
{
    struct Case
    {
        int index;
        QColor expected;
    };
    // Index 28 is the last palette entry and 29 is the first one past it; INT_MIN checks that a
    // far negative index gives transparent rather than wrapping into the table.
    const Case cases[] = {
        {0, QColor(255, 255, 255)},  {1, QColor(0, 0, 0)},         {14, QColor(44, 62, 80)},
        {22, QColor(255, 220, 178)}, {27, QColor(248, 143, 160)}, {28, QColor(241, 60, 110)},
        {-1, QColor(Qt::transparent)}, {29, QColor(Qt::transparent)}, {INT_MIN, QColor(Qt::transparent)},
    };
    for (const Case &c : cases) {
        const QColor color = BrushPalette::colorForIndex(c.index);
        EXPECT_EQ(color.rgba(), c.expected.rgba()) << "index " << c.index;
    }
}

TEST(BrushPaletteTest, EveryColourHasANameOfItsOwnAndOnlyWhiteTakesTheDarkMark)
{
    QSet<QString> names;
    for (int index = 0; index < BrushPalette::colorCount; ++index) {
        const QString name = BrushPalette::colorName(index);
        EXPECT_FALSE(name.isEmpty()) << index;
        // Names must be words so a screen reader can tell colours apart; only the index past the
        // end falls back to a numbered name.
        EXPECT_FALSE(name.contains(QString::number(index))) << name.toStdString() << ": a word, not a number";
        names.insert(name);
        const bool white = BrushPalette::colorForIndex(index) == QColor(Qt::white);
        // The dark mark must be chosen for the white entry and for no other colour.
        EXPECT_EQ(BrushPalette::takesDarkCheckMark(index), white) << index;
    }
    EXPECT_EQ(names.size(), BrushPalette::colorCount) << "a screen reader tells every colour apart";
    EXPECT_EQ(BrushPalette::colorName(BrushPalette::colorCount), QStringLiteral("Colour 29"));
    EXPECT_EQ(BrushPalette::colors().size(), BrushPalette::colorCount);
}

TEST(BrushPaletteTest, WidthIndexesGiveTheDesignWidths)
{
    struct Case
    {
        int index;
        int pencil;
        int brush;
        int eraser;
    };
    // Pencil and brush share sizes for indexes 1 to 4, the eraser has sizes only at 1 and 2, and
    // index 0 or anything out of range gives 0.
    const Case cases[] = {
        {-1, 0, 0, 0}, {0, 0, 0, 0}, {1, 8, 8, 50}, {2, 16, 16, 100}, {3, 24, 24, 0}, {4, 60, 60, 0}, {5, 0, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BrushPalette::pencilStampSide(c.index), c.pencil) << "index " << c.index;
        EXPECT_EQ(BrushPalette::brushLineWidth(c.index), c.brush) << "index " << c.index;
        EXPECT_EQ(BrushPalette::eraserLineWidth(c.index), c.eraser) << "index " << c.index;
    }
}

// An ASSERT failing here returns only from this helper, not from the calling test, so the test
// carries on.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(BrushPaletteTest, BackgroundListNumbersPicturesInNameOrderWithoutThumbnails)
{
    QTemporaryDir resources;
    const QString folder = resources.filePath(QStringLiteral("Back"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/nested")));
    // The _th thumbnails, the hidden file and the nested folder must all be left out of the list.
    for (const char *name : {"zebra.png", "apple.png", "apple_th.png", "zebra_th.png", "empty.png", "empty_th.png",
                             "Moon.jpg", "dots.in.name.png", ".hidden.png"})
        touch(folder + QLatin1Char('/') + QLatin1String(name));

    // The trailing slash is passed on purpose; the paths below still come out with a single slash.
    const BackgroundList list(folder + QLatin1Char('/'));

    // empty.png comes first, then the rest sort case-sensitively, so "Moon" lands before "apple".
    const QStringList expected = {QStringLiteral("empty.png"), QStringLiteral("Moon.jpg"), QStringLiteral("apple.png"),
                                  QStringLiteral("dots.in.name.png"), QStringLiteral("zebra.png")};
    EXPECT_EQ(list.names(), expected);
    EXPECT_EQ(list.pathForIndex(0), folder + QStringLiteral("/empty.png"));
    EXPECT_EQ(list.pathForIndex(4), folder + QStringLiteral("/zebra.png"));
    EXPECT_EQ(list.pathForIndex(-1), QString());
    EXPECT_EQ(list.pathForIndex(5), QString());
}

TEST(BrushPaletteTest, MissingBackgroundFolderLeavesOnlyTheEmptyEntry)
{
    QTemporaryDir resources;
    const QString folder = resources.filePath(QStringLiteral("Back"));

    // The folder is never created, yet the list still holds the empty.png entry.
    const BackgroundList list(folder);

    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.pathForIndex(0), folder + QStringLiteral("/empty.png"));
    EXPECT_TRUE(list.pathForIndex(1).isEmpty());
}

TEST(BrushPaletteTest, ApplicationBackgroundsHaveThumbnailsBeside)
{
    const QString folder = Resources::backgroundsFolder();
    ASSERT_GT(BrushPalette::backgroundImageCount(), 1);
    EXPECT_EQ(BrushPalette::imageNameForIndex(0), folder + QStringLiteral("/empty.png"));
    // An index equal to the count is one past the end and gives an empty name.
    EXPECT_TRUE(BrushPalette::imageNameForIndex(BrushPalette::backgroundImageCount()).isEmpty());
    for (int index = 0; index < BrushPalette::backgroundImageCount(); ++index) {
        const QFileInfo picture(BrushPalette::imageNameForIndex(index));
        // completeBaseName drops only the last suffix, so "dots.in.name.png" expects
        // "dots.in.name_th.png".
        const QString thumbnail = picture.completeBaseName() + QStringLiteral("_th.") + picture.suffix();
        EXPECT_TRUE(picture.isFile()) << picture.filePath().toStdString();
        EXPECT_TRUE(picture.dir().exists(thumbnail)) << thumbnail.toStdString();
    }
}

} // namespace
