/*
 * Tests of how a book keeps its pages and its own file, each run in a temporary store with one
 * author whose book list is loaded before the test starts. Books are made through that author and
 * then read back in one of two ways: through a second StoryBook built from the same id and author
 * folder, or from the raw property list. That way each test checks both the objects in memory and
 * what a later start would read from disk.
 */
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/TempStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

using fwtest::TempStore;

// Each test gets a fresh store from TempStore and one author, because books are only added through
// an author.
class StoryBookTest : public TempStore
{
protected:
    void SetUp() override
    {
        TempStore::SetUp();
        user = root().addUserWithAName(QStringLiteral("Mia"), QImage());
        // The author's book list is loaded before any book is added through it.
        user->loadBooks();
    }

    // Reads the page order straight from the book's file, not from the object, so it shows what
    // was saved; a missing key gives an empty list.
    QStringList pageIds(const StoryBook &book) const
    {
        return readPlist(book.metaPath()).value(QStringLiteral("pages")).toStringList();
    }

    std::shared_ptr<StoryUser> user;
};

// A book built from its id reads its title, its cover colour and only its first page; loadPages
// then reads every page in the file's order.
TEST_F(StoryBookTest, LightLoadHoldsTheFirstPageFullLoadAll)
{
    auto book = user->addBookWithTitle(QStringLiteral("Sea"), 2);
    QStringList ids;
    for (int i = 0; i < 3; ++i)
        ids.append(book->addPageWithTitle(QStringLiteral("p%1").arg(i))->_id());
    EXPECT_EQ(pageIds(*book), ids);

    // This second object over the same folder can only see what the first one saved.
    StoryBook light(book->_id(), user->basePath());
    EXPECT_EQ(light.title(), QStringLiteral("Sea"));
    EXPECT_EQ(light.coverColor(), 2);
    // With three pages listed, the light load holds one page, and it is the first id.
    ASSERT_EQ(light.pages().size(), 1);
    EXPECT_EQ(light.pages()[0]->_id(), ids[0]);
    // The page points back to the book that read it, not to the book that made it.
    EXPECT_EQ(light.pages()[0]->book(), &light);
    light.loadPages();
    ASSERT_EQ(light.pages().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(light.pages()[i]->_id(), ids[i]);
        EXPECT_EQ(light.pages()[i]->title(), QStringLiteral("p%1").arg(i));
    }
}

// Removing the last page unlists it and deletes its file. Reading the book again then gives one
// new page that is not in the file, and no cover, because that page has no thumbnail.
TEST_F(StoryBookTest, RemovingTheOnlyPageLeavesAnUnlistedNewPage)
{
    auto book = user->addBookWithTitle(QStringLiteral("Sea"), 2);
    auto page = book->addPageWithTitle(QString());
    // Index 1 is past the only page, so the call fails and nothing changes.
    EXPECT_FALSE(book->removePageAtIndex(1));
    EXPECT_TRUE(book->removePageAtIndex(0));
    // The page's file is gone from disk, not just from the list.
    EXPECT_FALSE(QFileInfo::exists(page->basePath() + QStringLiteral("/data.plist")));
    EXPECT_TRUE(pageIds(*book).isEmpty());

    StoryBook again(book->_id(), user->basePath());
    ASSERT_EQ(again.pages().size(), 1);
    // A different id shows the page was made fresh on reading, not reloaded from the removed one.
    EXPECT_NE(again.pages()[0]->_id(), page->_id());
    EXPECT_TRUE(pageIds(again).isEmpty());
    EXPECT_TRUE(again.coverImage().isNull());
}

// An existing page object is inserted at a given index; an index far past the end is rejected, and
// 0 puts the page before the first one.
TEST_F(StoryBookTest, InsertingAPageObject)
{
    auto book = user->addBookWithTitle(QStringLiteral("Sea"), 2);
    auto first = book->addPageWithTitle(QString());
    // std::nullopt as the id makes a page with a new id in the book's folder.
    auto extra = std::make_shared<StoryPage>(std::nullopt, book->basePath());
    book->addPageWithPage(extra, 5);
    // With one page in the book, index 5 is out of range, so the count stays at 1.
    EXPECT_EQ(book->pages().size(), 1);
    book->addPageWithPage(extra, 0);
    // The saved order shows that the insert was written to the book's file.
    EXPECT_EQ(pageIds(*book), (QStringList{extra->_id(), first->_id()}));
}

// Renaming and recolouring write the book's entry in the author's file, with the title under title
// and the colour under colorId.
TEST_F(StoryBookTest, TitleAndColourSaveTheAuthor)
{
    auto book = user->addBookWithTitle(QStringLiteral("Sea"), 2);
    book->setBookTitleWithTitle(QStringLiteral("Ocean"));
    book->setBookCoverWithCover(9);
    // The author's file holds one entry for each book; this author has just one.
    const QVariantMap entry = readPlist(user->metaPath()).value(QStringLiteral("books")).toList()[0].toMap();
    EXPECT_EQ(entry.value(QStringLiteral("title")).toString(), QStringLiteral("Ocean"));
    EXPECT_EQ(entry.value(QStringLiteral("colorId")).toLongLong(), 9);
    // The book's own file, written when the book was made, is not written by these two.
    const QVariantMap own = readPlist(book->metaPath());
    EXPECT_EQ(own.value(QStringLiteral("title")).toString(), QStringLiteral("Sea"));
    EXPECT_EQ(own.value(QStringLiteral("cover")).toLongLong(), 2);
}

// A book file with pages but no title, and a cover that is not a number, loads with no title and
// no colour. Saving then writes an empty title and colour 1.
TEST_F(StoryBookTest, BookFileWithoutTitleOrColourWritesDefaults)
{
    auto book = user->addBookWithTitle(QStringLiteral("Sea"), 2);
    book->addPageWithTitle(QString());
    // The cover is a string here, so it cannot be read as a colour number.
    writePlist(book->metaPath(), {{QStringLiteral("pages"), QVariantList{book->pages()[0]->_id()}},
                                  {QStringLiteral("cover"), QStringLiteral("blue")}});
    StoryBook loaded(book->_id(), user->basePath());
    EXPECT_TRUE(loaded.title().isNull());
    EXPECT_FALSE(loaded.coverColor().has_value());
    loaded.loadPages();
    ASSERT_EQ(loaded.pages().size(), 1);
    EXPECT_EQ(loaded.pages()[0]->_id(), book->pages()[0]->_id());
    // Saving fills in the defaults rather than leaving the keys out.
    loaded.save();
    const QVariantMap written = readPlist(loaded.metaPath());
    EXPECT_EQ(written.value(QStringLiteral("title")), QVariant(QString()));
    EXPECT_EQ(written.value(QStringLiteral("cover")).toLongLong(), 1);
}

// A book's cover is its first page's thumbnail, so a book with no pages has none.
TEST_F(StoryBookTest, CoverImageIsTheFirstPagesThumbnail)
{
    auto book = user->addBookWithTitle(QStringLiteral("Sea"), 2);
    EXPECT_TRUE(book->coverImage().isNull());
    auto page = book->addPageWithTitle(QString());
    QImage thumb(136, 87, QImage::Format_ARGB32);
    thumb.fill(Qt::yellow);
    // Setting the thumbnail on the page is enough; no call on the book is needed for its cover to
    // change.
    page->setCoverImageWithImage(thumb);
    EXPECT_EQ(book->coverImage().size(), thumb.size());
}

} // namespace
