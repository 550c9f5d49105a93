/*
 * Checks how stroke and picture-item records are written and read back. Points and transforms are
 * stored divided by the device's content scale ratio and multiplied back on reading. Fields that
 * are missing, of the wrong type or out of range read as defaults. Pen pressures are kept only
 * when they match the points one to one. A picture path resolves by its file name inside the
 * item's own page, and duplicating an item copies its picture file.
 */
#include "store/StoryImage.h"
#include "store/StoryLine.h"
#include "store/StoryPage.h"
#include "support/TempStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

using fwtest::ScopedDevice;
using fwtest::TempStore;

// A phone whose content scale ratio is exactly 0.5 (332 / 664).
DeviceProfile halfScalePhone()
{
    return *DeviceProfile::fromName(QStringLiteral("700x332@2"));
}

class StoryRecordsTest : public TempStore
{
};

TEST_F(StoryRecordsTest, StrokePointsAreStoredDeviceIndependent)
{
    ScopedDevice phone(halfScalePhone());
    // The ratio is checked first so that every number below is read against 0.5.
    ASSERT_FLOAT_EQ(StoryPage::contentScaleRatio(), 0.5f);
    StoryLine line(5, 2, 1);
    line.setVertexes({{100, 40}});
    const QVariantMap record = line.dictionaryRepresentation();
    // Stored points are view points divided by the ratio: 100 / 0.5 = 200 and 40 / 0.5 = 80,
    // written as the text "{200, 80}".
    EXPECT_EQ(record.value(QStringLiteral("vertexes")).toList(), QVariantList{QStringLiteral("{200, 80}")});
    // Reading the record multiplies back by the ratio, so the round trip gives the original {100,
    // 40}.
    EXPECT_EQ(StoryLine(record).vertexes(), (QList<QPointF>{{100, 40}}));
    // The XML form carries the same device-independent text, once for the one point.
    EXPECT_EQ(line.xmlRecord(0).count("{200, 80}"), 1);
}

TEST_F(StoryRecordsTest, StrokeRecordsReadTolerantly)
{
    // Each field has a type or shape the reader must tolerate: a real where an integer is
    // expected, a missing width, and vertex entries that are a bare number, a point written
    // without a space, and unreadable text.
    const StoryLine line(QVariantMap{{QStringLiteral("color"), 3.9},
                                     {QStringLiteral("vertexes"), QVariantList{qlonglong(1), QStringLiteral("{2,3}"),
                                                                               QStringLiteral("bad")}}});
    // The real colour is truncated, not rounded: 3.9 reads as 3.
    EXPECT_EQ(line.color(), 3);
    EXPECT_EQ(line.width(), 0);
    // Unreadable vertex entries become the origin instead of being dropped, so the stroke keeps
    // one point per entry.
    EXPECT_EQ(line.vertexes(), (QList<QPointF>{{0, 0}, {2, 3}, {0, 0}}));
    // A vertexes value that is a single string rather than a list gives no points at all.
    EXPECT_TRUE(StoryLine(QVariantMap{{QStringLiteral("vertexes"), QStringLiteral("{1, 2}")}}).vertexes().isEmpty());
}

// A pen stroke keeps one pressure per point under a key of its own; a
// mouse or finger stroke's record has no such key. Pressures that do not
// fit the points one to one read as none.
TEST_F(StoryRecordsTest, PenPressuresAreStoredOnlyForPenStrokes)
{
    StoryLine finger(5, 2, 1);
    finger.appendVertex({1, 2});
    // The first point decides: it had no pressure, so the pressure given with the second point is
    // not kept.
    finger.appendVertex({3, 4}, 0.5);
    EXPECT_FALSE(finger.hasPressure());
    EXPECT_FALSE(finger.dictionaryRepresentation().contains(QStringLiteral("pressures")));
    EXPECT_FALSE(finger.xmlRecord(0).contains("pressures"));

    StoryLine pen(5, 2, 1);
    pen.appendVertex({1, 2}, 0.2);
    pen.appendVertex({3, 4});
    // The second point, given no pressure, repeats the previous one (0.2), and 1.7 is clamped to
    // 1.
    pen.appendVertex({5, 6}, 1.7);
    EXPECT_EQ(pen.pressures(), (QList<qreal>{0.2, 0.2, 1}));
    // Pressures survive a round trip through the record unchanged.
    EXPECT_EQ(StoryLine(pen.dictionaryRepresentation()).pressures(), pen.pressures());

    const QString key = QStringLiteral("pressures");
    const QVariantList points{QStringLiteral("{1, 2}"), QStringLiteral("{3, 4}")};
    struct Case
    {
        const char *name;
        QVariant pressures;
        QList<qreal> read;
    };
    // Only lists of numbers whose length equals the point count are kept, each value clamped to
    // 0..1; one string, one NaN, a wrong length or a value that is not a list discards every
    // pressure.
    const Case cases[] = {
        {"reals and integers", QVariantList{0.25, qlonglong(1)}, {0.25, 1}},
        {"out of range", QVariantList{-0.5, 3.0}, {0, 1}},
        {"too few", QVariantList{0.25}, {}},
        {"too many", QVariantList{0.25, 0.5, 0.75}, {}},
        {"a string", QVariantList{0.25, QStringLiteral("0.5")}, {}},
        {"not a number", QVariantList{0.25, qQNaN()}, {}},
        {"not a list", 0.5, {}},
    };
    for (const Case &c : cases) {
        const StoryLine line(QVariantMap{{QStringLiteral("vertexes"), points}, {key, c.pressures}});
        EXPECT_EQ(line.pressures(), c.read) << c.name;
        // In every case both points are still read, whatever happens to the pressures.
        EXPECT_EQ(line.vertexes().size(), 2) << c.name;
    }
}

// Numbers beyond a double read as infinities and give the field's default;
// too small ones read as 0.
TEST_F(StoryRecordsTest, OutOfRangeNumbersGiveTheFieldsDefault)
{
    // The values are written as raw plist text, since numbers this far out of range cannot be
    // built as doubles in code.
    writeText(dataFolder() + QStringLiteral("/line.plist"),
              "<plist><dict><key>color</key><real>-1e400</real><key>width</key><real>1e-400</real>"
              "<key>style</key><real>1e400</real></dict></plist>");
    const StoryLine line(readPlist(dataFolder() + QStringLiteral("/line.plist")));
    // -1e400 reads as minus infinity and gives the colour's default of 0; 1e-400 underflows to 0;
    // 1e400 reads as infinity and gives the style's default.
    EXPECT_EQ(line.color(), 0);
    EXPECT_EQ(line.width(), 0);
    EXPECT_EQ(line.style(), 0);
}

TEST_F(StoryRecordsTest, ItemTransformsAreStoredDeviceIndependent)
{
    ScopedDevice phone(halfScalePhone());
    StoryImage item;
    item.setTransform(QTransform(1, 0, 0, 1, 10, 20));
    const QVariantMap record = item.dictionaryRepresentation();
    // The whole matrix is divided by the ratio: scale 1 becomes 2, and translation (10, 20)
    // becomes (20, 40).
    EXPECT_EQ(record.value(QStringLiteral("transform")).toString(), QStringLiteral("[2, 0, 0, 2, 20, 40]"));
    // Reading multiplies back, so the item gets its original transform.
    EXPECT_EQ(*StoryImage(record).transform(), QTransform(1, 0, 0, 1, 10, 20));
}

TEST_F(StoryRecordsTest, ItemRecordDefaults)
{
    // An absent text key reads as an empty but non-null string, while a text that is not a string
    // reads as a null one; a font name that is not a string falls back to the default font, as a
    // missing one does.
    const struct {
        const char *what;
        QVariantMap record;
        QString text;
        bool textIsNull;
        QString fontName;
    } cases[] = {
        {"no keys", {}, QString(), false, QStringLiteral("Montserrat")},
        {"text is a number", {{QStringLiteral("text"), qlonglong(4)}}, QString(), true, QStringLiteral("Montserrat")},
        {"text and font", {{QStringLiteral("text"), QStringLiteral("Hi")}, {QStringLiteral("fontName"), QStringLiteral("Lato")}},
         QStringLiteral("Hi"), false, QStringLiteral("Lato")},
        {"font is a number", {{QStringLiteral("fontName"), qlonglong(1)}}, QString(), false, QStringLiteral("Montserrat")},
    };
    for (const auto &c : cases) {
        const StoryImage item(c.record);
        EXPECT_EQ(item.text(), c.text) << c.what;
        EXPECT_EQ(item.text().isNull(), c.textIsNull) << c.what;
        EXPECT_EQ(item.fontName(), c.fontName) << c.what;
        EXPECT_TRUE(item.transform()->isIdentity()) << c.what;
        EXPECT_FALSE(item.aboveDrawing()) << c.what;
        EXPECT_EQ(item.imagePath(), QString()) << c.what;
    }
    // A default item writes empty strings for its source, text and font, and seven keys in all.
    const QVariantMap written = StoryImage().dictionaryRepresentation();
    for (const char *key : {"source", "text", "fontName"})
        EXPECT_EQ(written.value(QString::fromLatin1(key)), QVariant(QString())) << key;
    EXPECT_EQ(written.size(), 7);
}

TEST_F(StoryRecordsTest, ItemPicturesResolveInTheirOwnPage)
{
    StoryPage page(std::nullopt, dataFolder() + QStringLiteral("/U/B"));
    // Only the file name of the stored path counts, whatever folder or scheme comes before it, and
    // it is joined to the page's own images folder; an empty path, a name of ".." and a path
    // ending in a slash resolve to nothing.
    const struct {
        const char *imagePath;
        QString expectedName; // empty: no file
    } cases[] = {
        {"/var/mobile/Containers/Data/Other/U/B/P/images/sun.png", QStringLiteral("sun.png")},
        {"file:///old/device/images/moon.png", QStringLiteral("moon.png")},
        {"star.png", QStringLiteral("star.png")},
        {"", QString()},
        {"/images/..", QString()},
        {"dir/", QString()},
    };
    for (const auto &c : cases) {
        StoryImage item;
        item.setPage(&page);
        item.setImagePath(QString::fromLatin1(c.imagePath));
        const QString expected = c.expectedName.isEmpty() ? QString()
                                                          : page.imagesFolderPath() + QLatin1Char('/') + c.expectedName;
        EXPECT_EQ(item.resolvedImagePath(), expected) << c.imagePath;
    }
}

TEST_F(StoryRecordsTest, DuplicateCopiesThePictureUnderAFreshName)
{
    StoryPage page(std::nullopt, dataFolder() + QStringLiteral("/U/B"));
    const QString source = page.imagesFolderPath() + QStringLiteral("/sticker.png");
    writeText(source, "picture bytes");
    StoryImage item;
    item.setPage(&page);
    item.setImagePath(source);
    item.setTransform(QTransform().rotate(45));

    // The copy's picture is written to a new file in the same images folder as the source.
    const auto copy = item.makeDuplicate();
    ASSERT_NE(copy, nullptr);
    const QFileInfo copied(copy->imagePath());
    EXPECT_EQ(copied.path(), page.imagesFolderPath());
    // The new name is a 36-character upper-case identifier of hex digits and dashes, with the .png
    // extension.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F-]{36}\\.png$")).match(copied.fileName()).hasMatch());
    EXPECT_EQ(copy->page(), &page);
    EXPECT_EQ(copy->transform(), item.transform());
    QFile file(copied.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("picture bytes"));

    // With its picture file gone, the item cannot be duplicated and no copy is made.
    QFile::remove(source);
    EXPECT_EQ(item.makeDuplicate(), nullptr);
}

} // namespace
