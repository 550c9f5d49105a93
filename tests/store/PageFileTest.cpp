/*
 * Tests how StoryPage reads and writes its plist page file. Hand-built files, each holding one
 * stroke record, show when the stroke's text from the file is written back unchanged and when it
 * is written afresh. A second test checks that a page saved, read and saved again gives identical
 * bytes. pageFileWithStroke wraps a record in a full page dictionary, and strokeRecord builds the
 * record from a given width, points and optional pressures.
 */
#include "store/StoryPage.h"
#include "support/TempStore.h"

#include <QDir>
#include <QFile>

namespace {

using fwtest::TempStore;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page file as the page writes it, with one stroke whose record is given.
QByteArray pageFileWithStroke(const QByteArray &record)
{
    // The keys appear in sorted order (bgColor, bgImage, images, lines, penStyle, penWidth,
    // title), tab-indented.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "\t<key>bgColor</key>\n\t<integer>0</integer>\n"
           "\t<key>bgImage</key>\n\t<string></string>\n"
           "\t<key>images</key>\n\t<array/>\n"
           "\t<key>lines</key>\n\t<array>\n"
        + record
        + "\t</array>\n"
          "\t<key>penStyle</key>\n\t<integer>0</integer>\n"
          "\t<key>penWidth</key>\n\t<integer>1</integer>\n"
          "\t<key>title</key>\n\t<string></string>\n"
          "</dict>\n</plist>\n";
}

// Width is the whole element text, so a case can use a real in its place or append an extra key
// after it. Pressures go between color and style, which keeps the keys sorted.
QByteArray strokeRecord(const QByteArray &width, const QByteArray &points, const QByteArray &pressures = {})
{
    return "\t\t<dict>\n"
           "\t\t\t<key>color</key>\n\t\t\t<integer>3</integer>\n"
        + (pressures.isEmpty() ? QByteArray()
                               : "\t\t\t<key>pressures</key>\n\t\t\t<array>\n" + pressures + "\t\t\t</array>\n")
        + "\t\t\t<key>style</key>\n\t\t\t<integer>1</integer>\n"
          "\t\t\t<key>vertexes</key>\n\t\t\t<array>\n"
        + points
        + "\t\t\t</array>\n"
          "\t\t\t<key>width</key>\n\t\t\t"
        + width + "\n\t\t</dict>\n";
}

// Strokes read from a file are written back from the text they were read
// from: a point spelt "{10.50, 20.0}" stays so. A stroke record that is not
// laid out as the page writes it is written afresh, in the page's own form.
TEST_F(TempStore, StrokesKeepTheirRecordTextFromTheFile)
{
    // "{10.50, 20.0}" carries trailing zeros, so finding that exact text after a save shows the
    // record was kept as read.
    const QByteArray unusualPoints = "\t\t\t\t<string>{10.50, 20.0}</string>\n\t\t\t\t<string>{30, 40}</string>\n";
    const QByteArray comment = "<!-- drawn elsewhere -->\n";
    const QByteArray pressures = "\t\t\t\t<real>0.25</real>\n\t\t\t\t<real>0.75</real>\n";
    struct Case {
        const char *name;
        QByteArray file;
        bool keptAsRead;
    };
    // Kept cases have an integer width, well-formed points, no extra key and pressures spelt as
    // usual. A comment anywhere in the file, even outside the stroke, or "0.750" in place of
    // "0.75" makes the page rewrite the record.
    const Case cases[] = {
        {"as the page writes it", pageFileWithStroke(strokeRecord("<integer>2</integer>", unusualPoints)), true},
        {"width not an integer", pageFileWithStroke(strokeRecord("<real>2.5</real>", unusualPoints)), false},
        {"malformed point",
         pageFileWithStroke(strokeRecord("<integer>2</integer>", "\t\t\t\t<string>{10.50 20}</string>\n")), false},
        {"a comment in the file",
         pageFileWithStroke(strokeRecord("<integer>2</integer>", unusualPoints)).replace("<dict>\n\t<key>bg",
                                                                                        "<dict>\n" + comment + "\t<key>bg"),
         false},
        {"an extra key", pageFileWithStroke(strokeRecord("<integer>2</integer>\n\t\t\t<key>z</key>\n\t\t\t<true/>",
                                                         unusualPoints)),
         false},
        {"pen pressures", pageFileWithStroke(strokeRecord("<integer>2</integer>", unusualPoints, pressures)), true},
        {"pressures spelt otherwise",
         pageFileWithStroke(
             strokeRecord("<integer>2</integer>", unusualPoints, QByteArray(pressures).replace("0.75", "0.750"))),
         false},
    };
    const QString folder = dataFolder() + QStringLiteral("/U/B/P");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const Case &c : cases) {
        writeText(folder + QStringLiteral("/data.plist"), c.file);
        // Opening id "P" in book U/B reads the data.plist just written.
        StoryPage page(QStringLiteral("P"), dataFolder() + QStringLiteral("/U/B"));
        ASSERT_EQ(page.lines().size(), 1) << c.name;
        ASSERT_TRUE(page.save()) << c.name;
        const QByteArray saved = contentOf(page.metaPath());
        EXPECT_EQ(saved.contains("{10.50, 20.0}"), c.keptAsRead) << c.name;
        // Either way the file reads back as the same stroke.
        StoryPage again(QStringLiteral("P"), dataFolder() + QStringLiteral("/U/B"));
        ASSERT_EQ(again.lines().size(), 1) << c.name;
        EXPECT_EQ(again.lines().first().vertexes(), page.lines().first().vertexes()) << c.name;
        EXPECT_EQ(again.lines().first().width(), page.lines().first().width()) << c.name;
        EXPECT_EQ(again.lines().first().pressures(), page.lines().first().pressures()) << c.name;
    }
}

// A page saved, read and saved again gives the same bytes.
TEST_F(TempStore, APageReadBackSavesTheSameBytes)
{
    // Strokes starting at x = 0, 1.25 and 2.5, a pen stroke with pressures 0.1, 0.5 and 0.9 at x =
    // 10, 50 and 90, and a stroke with no points.
    StoryPage page(std::nullopt, dataFolder() + QStringLiteral("/U/B"));
    for (int i = 0; i < 3; ++i) {
        StoryLine line(i, 2, i % 3);
        line.setVertexes({{1.25 * i, 2}, {3, 4.5}, {5, 6}});
        page.addLineWithALine(line);
    }
    StoryLine pen(4, 3, 2);
    for (const qreal pressure : {0.1, 0.5, 0.9})
        pen.appendVertex({pressure * 100, 7}, pressure);
    page.addLineWithALine(pen);
    page.addLineWithALine(StoryLine(1, 1, 1));
    // Taken after the last add, since each add saves the page at once.
    const QByteArray first = contentOf(page.metaPath());
    StoryPage again(page._id(), page.superPath());
    ASSERT_TRUE(again.save());
    EXPECT_EQ(contentOf(again.metaPath()), first);
}

} // namespace
