/*
 * Checks how an author's book list is kept on disk and in memory. Loading writes the list back
 * without duplicates or unusable entries, and new books go first. Removing, copying or moving a
 * book changes both the folders and the lists, or nothing at all when the folder work fails. The
 * fixture's helpers make an author through the store root, add books with pages, and read the
 * author's list file directly, so the tests check what was written, not only what is held in
 * memory.
 */
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/TempStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using fwtest::TempStore;

class StoryUserTest : public TempStore
{
protected:
    std::shared_ptr<StoryUser> author(const QString &name)
    {
        // The author is made with no photo and its books are loaded at once, so every test starts
        // from an author whose list has been read.
        auto user = root().addUserWithAName(name, QImage());
        user->loadBooks();
        return user;
    }

    static std::shared_ptr<StoryBook> bookWithPages(StoryUser &user, const QString &title, int pages)
    {
        // Every book is given colour 4, which the copy test expects to see carried over.
        auto book = user.addBookWithTitle(title, 4);
        for (int i = 0; i < pages; ++i)
            book->addPageWithTitle(QStringLiteral("page %1").arg(i));
        return book;
    }

    QStringList listedIds(const StoryUser &user) const
    {
        QStringList ids;
        // Reads the list file itself rather than the author object, so an entry changed only in
        // memory does not show here.
        const auto books = readPlist(user.metaPath()).value(QStringLiteral("books")).toList();
        for (const QVariant &entry : books)
            ids.append(entry.toMap().value(QStringLiteral("id")).toString());
        return ids;
    }

    static QStringList titles(const StoryUser &user)
    {
        QStringList result;
        for (const auto &book : user.books())
            result.append(book->title());
        return result;
    }
};

TEST_F(StoryUserTest, AuthorWithoutFileGainsAnEmptyList)
{
    // Only the author's folder is made, with no list file in it.
    QDir().mkpath(dataFolder() + QStringLiteral("/A1"));
    StoryUser user(QStringLiteral("A1"), dataFolder());
    user.loadBooks();
    EXPECT_TRUE(user.books().isEmpty());
    // Loading an author that has no list file writes one with an empty books array.
    EXPECT_EQ(readPlist(user.metaPath()).value(QStringLiteral("books")), QVariant(QVariantList()));
}

TEST_F(StoryUserTest, RepeatedBookEntriesLoadOnce)
{
    auto user = author(QStringLiteral("Mia"));
    auto book = bookWithPages(*user, QStringLiteral("Sea"), 1);
    const QVariantMap entry{{QStringLiteral("id"), book->_id()}, {QStringLiteral("title"), QStringLiteral("Sea")},
                            {QStringLiteral("colorId"), qlonglong(4)}};
    // The written list holds the same entry twice, one entry without an id and one whose id is
    // ".."; only the first copy of the book survives loading.
    writePlist(user->metaPath(), {{QStringLiteral("books"),
                                   QVariantList{entry, QVariantMap{{QStringLiteral("title"), QStringLiteral("no id")}},
                                                entry, QVariantMap{{QStringLiteral("id"), QStringLiteral("..")}}}}});
    user->loadBooks();
    ASSERT_EQ(user->books().size(), 1);
    EXPECT_EQ(user->books()[0]->title(), QStringLiteral("Sea"));
    // Loading also rewrites the list, keeping the single usable entry.
    EXPECT_EQ(listedIds(*user), QStringList{book->_id()});
}

TEST_F(StoryUserTest, BookEntriesWriteEmptyTitleAndColourOneWhenUnknown)
{
    auto user = author(QStringLiteral("Mia"));
    const QString bookId = QStringLiteral("B-1");
    // The book's own file is missing (a damaged one is mended from the entry).
    QDir().mkpath(user->basePath() + QStringLiteral("/B-1"));
    // The entry holds nothing but the id, and the book folder has no file of its own.
    writePlist(user->metaPath(), {{QStringLiteral("books"), QVariantList{QVariantMap{{QStringLiteral("id"), bookId}}}}});
    user->loadBooks();
    ASSERT_EQ(user->books().size(), 1);
    // With neither the entry nor the book's file giving them, the title reads as null and there is
    // no cover colour.
    EXPECT_TRUE(user->books()[0]->title().isNull());
    EXPECT_FALSE(user->books()[0]->coverColor().has_value());
    const QVariantMap written = readPlist(user->metaPath()).value(QStringLiteral("books")).toList().value(0).toMap();
    // The entry written back fills the gaps with an empty title and colour 1.
    EXPECT_EQ(written.value(QStringLiteral("title")), QVariant(QString()));
    EXPECT_EQ(written.value(QStringLiteral("colorId")).toLongLong(), 1);
}

TEST_F(StoryUserTest, NewBooksComeFirstAndRemovalDeletesTheFolder)
{
    auto user = author(QStringLiteral("Mia"));
    auto first = bookWithPages(*user, QStringLiteral("One"), 1);
    auto second = bookWithPages(*user, QStringLiteral("Two"), 2);
    // Each new book is put before the older ones, both in memory and in the list file.
    EXPECT_EQ(titles(*user), (QStringList{QStringLiteral("Two"), QStringLiteral("One")}));
    EXPECT_EQ(listedIds(*user), (QStringList{second->_id(), first->_id()}));

    // With two books, index 2 and index -1 are both outside the list and are refused.
    EXPECT_FALSE(user->removeBookWithIndex(2));
    EXPECT_FALSE(user->removeBookWithIndex(-1));
    EXPECT_TRUE(user->removeBookWithIndex(0));
    // Removing a book deletes its folder as well as its entry.
    EXPECT_FALSE(QFileInfo::exists(second->basePath()));
    EXPECT_EQ(listedIds(*user), QStringList{first->_id()});
}

TEST_F(StoryUserTest, CopyToAnotherAuthorMakesAFreshFolder)
{
    auto mia = author(QStringLiteral("Mia"));
    auto leo = author(QStringLiteral("Leo"));
    auto book = bookWithPages(*mia, QStringLiteral("Sea"), 2);

    ASSERT_TRUE(mia->copyWithBook(book, leo.get()));
    ASSERT_EQ(leo->books().size(), 1);
    const auto copy = leo->books()[0];
    // The copy gets a new 36-character identifier and its own folder, while its title, colour and
    // pages come from the source.
    EXPECT_NE(copy->_id(), book->_id());
    EXPECT_EQ(copy->_id().size(), 36);
    EXPECT_EQ(copy->title(), QStringLiteral("Sea"));
    EXPECT_EQ(copy->coverColor(), 4);
    EXPECT_EQ(listedIds(*leo), QStringList{copy->_id()});
    copy->loadPages();
    EXPECT_EQ(copy->pages().size(), 2);
    // The source is untouched.
    EXPECT_EQ(listedIds(*mia), QStringList{book->_id()});
    EXPECT_TRUE(QFileInfo(book->basePath() + QStringLiteral("/data.plist")).isFile());
}

TEST_F(StoryUserTest, CopyToItselfListsTheCopyFirst)
{
    auto mia = author(QStringLiteral("Mia"));
    auto book = bookWithPages(*mia, QStringLiteral("Sea"), 1);
    // Copying to the same author is allowed and puts the copy before the original.
    ASSERT_TRUE(mia->copyWithBook(book, mia.get()));
    EXPECT_EQ(titles(*mia), (QStringList{QStringLiteral("Sea"), QStringLiteral("Sea")}));
    EXPECT_NE(mia->books()[0]->_id(), book->_id());
    EXPECT_EQ(mia->books()[1]->_id(), book->_id());
}

TEST_F(StoryUserTest, MoveKeepsTheIdentifierAndRefusesTheSameAuthor)
{
    auto mia = author(QStringLiteral("Mia"));
    auto leo = author(QStringLiteral("Leo"));
    auto book = bookWithPages(*mia, QStringLiteral("Sea"), 1);
    auto other = bookWithPages(*leo, QStringLiteral("Sky"), 1);

    // Moving a book to the author that already holds it is refused and leaves the list as it was.
    EXPECT_FALSE(mia->moveWithBook(book, mia.get()));
    EXPECT_EQ(listedIds(*mia), QStringList{book->_id()});

    ASSERT_TRUE(mia->moveWithBook(book, leo.get()));
    EXPECT_TRUE(listedIds(*mia).isEmpty());
    // A moved book keeps its identifier and goes first in the receiving list, before the book
    // already there.
    EXPECT_EQ(listedIds(*leo), (QStringList{book->_id(), other->_id()}));
    // The folder itself moves: it is present under the new author and gone from the old one.
    EXPECT_TRUE(QFileInfo(leo->basePath() + QLatin1Char('/') + book->_id() + QStringLiteral("/data.plist")).isFile());
    EXPECT_FALSE(QFileInfo::exists(mia->basePath() + QLatin1Char('/') + book->_id()));
}

// When the folder cannot be copied or moved, no list changes and nothing is
// written, so no author lists a book whose folder is not there.
TEST_F(StoryUserTest, FailedCopyOrMoveChangesNothing)
{
    auto mia = author(QStringLiteral("Mia"));
    auto leo = author(QStringLiteral("Leo"));
    auto book = bookWithPages(*mia, QStringLiteral("Sea"), 1);
    // The destination already has a folder of that name: the move cannot happen.
    QDir().mkpath(leo->basePath() + QLatin1Char('/') + book->_id());
    EXPECT_FALSE(mia->moveWithBook(book, leo.get()));
    EXPECT_EQ(listedIds(*mia), QStringList{book->_id()});
    EXPECT_TRUE(listedIds(*leo).isEmpty());

    // The source folder is gone: nothing to copy.
    QDir(book->basePath()).removeRecursively();
    EXPECT_FALSE(mia->copyWithBook(book, leo.get()));
    EXPECT_TRUE(leo->books().isEmpty());
    EXPECT_TRUE(listedIds(*leo).isEmpty());
}

TEST_F(StoryUserTest, BooksNotInTheListAreNotCopiedOrMoved)
{
    auto mia = author(QStringLiteral("Mia"));
    auto leo = author(QStringLiteral("Leo"));
    // A book made straight from a folder path, never added to either author.
    auto stranger = std::make_shared<StoryBook>(std::nullopt, dataFolder() + QStringLiteral("/X"));
    // A book not in the source list makes copy and move report success while adding nothing to the
    // destination.
    EXPECT_TRUE(mia->copyWithBook(stranger, leo.get()));
    EXPECT_TRUE(mia->moveWithBook(stranger, leo.get()));
    EXPECT_TRUE(leo->books().isEmpty());
}

TEST_F(StoryUserTest, PhotoIsWrittenAndReadBack)
{
    auto mia = author(QStringLiteral("Mia"));
    EXPECT_TRUE(mia->photo().isNull());
    QImage photo(20, 10, QImage::Format_RGB32);
    photo.fill(Qt::green);
    // The photo is written and read back at its own size.
    mia->setWithPhoto(photo);
    EXPECT_EQ(mia->photo().size(), QSize(20, 10));
    // Setting a null image keeps the photo that was already there.
    mia->setWithPhoto(QImage());
    EXPECT_EQ(mia->photo().size(), QSize(20, 10));
}

} // namespace
