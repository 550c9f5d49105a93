/*
 * Tests that text fields read from store files are capped at RecordValues::kMaxTextLength UTF-16
 * units without splitting a surrogate pair. Huge names and titles on disk are read cut short and
 * written back small. RecordValues::text is checked directly on maps. HugeFieldsTest writes a
 * one-author, one-book, one-page store by hand with a multi-megabyte value in one place, reads it
 * through the store, and checks the size of the file saved from that value.
 */
#include "store/RecordValues.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/TempStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <functional>

namespace {

using fwtest::TempStore;

const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kTitle = QStringLiteral("title");
const QString kUsers = QStringLiteral("users");
const QString kBooks = QStringLiteral("books");

// A text of length UTF-16 units made of unit again and again.
QString repeated(qsizetype length, const QString &unit = QStringLiteral("x"))
{
    // Repeats unit once more than needed, then cuts to length, so an odd length with a two-unit
    // emoji ends on half a pair: repeated(5, fish) is two fish and a lone high surrogate.
    return unit.repeated(length / unit.size() + 1).left(length);
}

TEST(RecordValuesText, LongTextsAreCutAtACharacterBoundary)
{
    const QString fish = QStringLiteral("🐟");
    // The cases show a cap of 1000 UTF-16 units: a surrogate pair that would straddle unit 1000 is
    // dropped whole, and 4000 units of pairs read as 500 pairs.
    const struct {
        const char *what;
        QString stored;
        QString read;
    } cases[] = {
        {"a screenful", repeated(1000), repeated(1000)},
        {"one character more", repeated(1001), repeated(1000)},
        {"a pair that the cut would split", repeated(999) + fish + fish, repeated(999)},
        {"a pair that ends at the cut", repeated(998) + fish + fish, repeated(998) + fish},
        {"only pairs", repeated(4000, fish), repeated(1000, fish)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = RecordValues::text({{kTitle, c.stored}}, kTitle);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.read);
        // A cut inside a pair would leave a lone surrogate and fail this check.
        EXPECT_TRUE(read->isValidUtf16());
    }
    // A value that is not text gives no value at all, rather than an empty or converted string.
    EXPECT_FALSE(RecordValues::text({{kTitle, qlonglong(4)}}, kTitle).has_value());
}

// A name, title or subtitle of megabytes in a store file (damaged, or made to
// harm) is read as a screenful, and the files written from it stay small.
class HugeFieldsTest : public TempStore
{
protected:
    QString authorFolder() const { return dataFolder() + QStringLiteral("/A1"); }
    QString bookFolder() const { return authorFolder() + QStringLiteral("/B1"); }
    QString pageFolder() const { return bookFolder() + QStringLiteral("/P1"); }

    void writeStore(const QString &authorName, const QString &listedTitle, const QString &bookTitle)
    {
        // Each of the three lists names exactly one child (A1, B1 and P1), so the value checked is
        // always at index 0.
        writePlist(root().metaPath(), {{kUsers, QVariantList{QVariantMap{{kId, QStringLiteral("A1")}, {kName, authorName}}}}});
        writePlist(authorFolder() + QStringLiteral("/data.plist"),
                   {{kBooks, QVariantList{QVariantMap{{kId, QStringLiteral("B1")}, {kTitle, listedTitle},
                                                      {QStringLiteral("colorId"), qlonglong(1)}}}}});
        writePlist(bookFolder() + QStringLiteral("/data.plist"),
                   {{kTitle, bookTitle}, {QStringLiteral("cover"), qlonglong(1)},
                    {QStringLiteral("pages"), QVariantList{QStringLiteral("P1")}}});
    }

    qint64 storeBytes() const
    {
        qint64 bytes = 0;
        for (QDirIterator it(dataFolder(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            bytes += it.nextFileInfo().size();
        return bytes;
    }

    // The first author's first book, read as the library reads it.
    std::shared_ptr<StoryBook> firstBook()
    {
        root().loadUsers();
        const auto author = root().users().value(0);
        // Returns null when there is no author, its books fail to load, or it has none, so the
        // case reads as an empty title.
        if (!author || !author->loadBooks() || author->books().isEmpty())
            return nullptr;
        return author->books()[0];
    }
};

TEST_F(HugeFieldsTest, AreCutWhenReadAndStaySmallWhenWritten)
{
    const QString huge = repeated(5 * 1000 * 1000);
    const QString small = QStringLiteral("Sea");
    const struct {
        const char *what;
        std::function<void()> write;
        std::function<QString()> readAndSave; // the value read, after a save from it
        QString writtenFile;
    } cases[] = {
        {"author name in the root list", [&] { writeStore(huge, small, small); },
         [&] { return root().loadUsers() ? root().users()[0]->name() : QString(); }, root().metaPath()},
        {"author name in the author's own file",
         [&] {
             writeStore(small, small, small);
             // The root list is rewritten with the bare id, so the author's name can come only
             // from A1's own file.
             writePlist(root().metaPath(), {{kUsers, QVariantList{QStringLiteral("A1")}}});
             QVariantMap author = readPlist(authorFolder() + QStringLiteral("/data.plist"));
             author.insert(kName, huge);
             writePlist(authorFolder() + QStringLiteral("/data.plist"), author);
         },
         [&] { return root().loadUsers() ? root().users()[0]->name() : QString(); }, root().metaPath()},
        {"book title in the author's list", [&] { writeStore(small, huge, small); },
         [&] { const auto book = firstBook(); return book ? book->title() : QString(); },
         authorFolder() + QStringLiteral("/data.plist")},
        {"book title in the book's file", [&] { writeStore(small, small, huge); },
         [&] { const auto book = firstBook(); return book ? book->title() : QString(); },
         authorFolder() + QStringLiteral("/data.plist")},
        {"page subtitle",
         [&] {
             writeStore(small, small, small);
             StoryPage page(QStringLiteral("P1"), bookFolder());
             // The huge subtitle goes to disk as given; the size assertion in the loop confirms it
             // got there.
             page.setPageTitle(huge);
         },
         [&] {
             StoryPage page(QStringLiteral("P1"), bookFolder());
             // Adding a line makes the page save, writing its file from the subtitle just read.
             page.addLineWithALine(StoryLine(1, 1, 0));
             return page.title();
         },
         pageFolder() + QStringLiteral("/data.plist")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty data folder.
        QDir(dataFolder()).removeRecursively();
        c.write();
        // Proves the huge value really reached disk, so a small result below comes from the cut.
        ASSERT_GT(storeBytes(), huge.size());
        const QString value = c.readAndSave();
        EXPECT_FALSE(value.isEmpty());
        EXPECT_LE(value.size(), RecordValues::kMaxTextLength);
        // A file holding the whole value would be megabytes; under 8 KiB means only the cut text
        // was saved.
        EXPECT_LT(QFileInfo(c.writtenFile).size(), 8 * 1024);
    }
}

} // namespace
