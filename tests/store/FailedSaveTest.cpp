#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/FileLimits.h"
#include "support/TempStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <functional>

#include <sys/stat.h>

namespace {

using fwtest::ScopedFileSizeLimit;
using fwtest::TempStore;

// Every file of the store with its bytes and inode: equal snapshots mean
// nothing was written, not even the same bytes again.
QMap<QString, QPair<QByteArray, ino_t>> snapshot(const QString &folder)
{
    QMap<QString, QPair<QByteArray, ino_t>> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        files.insert(path, {file.readAll(), info.st_ino});
    }
    return files;
}

class FailedSaveTest : public TempStore
{
protected:
    void SetUp() override
    {
        TempStore::SetUp();
        mia = root().addUserWithAName(QStringLiteral("Mia"), QImage());
        root().addUserWithAName(QStringLiteral("Leo"), QImage());
        ASSERT_TRUE(mia->loadBooks());
        book = mia->addBookWithTitle(QStringLiteral("Sea"), 3);
        ASSERT_TRUE(book->addPageWithTitle(QString()));
        // As after a restart: the authors sorted by name, Mia's book loaded.
        root().loadUsers();
        mia = root().users()[1];
        ASSERT_TRUE(mia->loadBooks());
        ASSERT_TRUE(root().users()[0]->loadBooks());
        ASSERT_EQ(mia->books().size(), 1);
        book = mia->books()[0];
        book->loadPages();
    }

    std::shared_ptr<StoryUser> mia;
    std::shared_ptr<StoryBook> book;
};

// Listing and looking up reads the files and writes none of them, so it
// works on a full disk.
TEST_F(FailedSaveTest, ReadingTheStoreWritesNothing)
{
    const auto before = snapshot(dataFolder());
    {
        const ScopedFileSizeLimit limit(0);
        EXPECT_TRUE(root().loadUsers());
        for (const auto &user : root().users())
            EXPECT_TRUE(user->loadBooks());
        mia->books()[0]->loadPages();
    }
    EXPECT_EQ(root().users().size(), 2);
    EXPECT_EQ(mia->books().size(), 1);
    EXPECT_EQ(snapshot(dataFolder()), before);
}

// Each operation that cannot write its file says so and names the file;
// the store on disk and in memory stays as it was.
TEST_F(FailedSaveTest, FailedSavesAreReportedAndChangeNothing)
{
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::green);
    const QString rootFile = root().metaPath();
    const QString authorFile = mia->metaPath();
    const struct {
        const char *what;
        std::function<bool()> operation;
        std::function<QString()> error;
        QString file;
    } cases[] = {
        {"add an author", [&] { return root().addUserWithAName(QStringLiteral("Ann"), QImage()) != nullptr; },
         [&] { return root().writeError(); }, rootFile},
        {"add an author with a photo", [&] { return root().addUserWithAName(QStringLiteral("Ann"), photo) != nullptr; },
         [&] { return root().writeError(); }, QStringLiteral("photo.png")},
        {"insert an author", [&] { return root().insertUserWithAName(QStringLiteral("Ann"), QImage(), 0) != nullptr; },
         [&] { return root().writeError(); }, rootFile},
        {"remove an author", [&] { return root().removeUserAtIndexWithAIndex(0); }, [&] { return root().writeError(); },
         rootFile},
        {"rename an author", [&] { return mia->setWithUserName(QStringLiteral("Mila")); },
         [&] { return mia->writeError(); }, rootFile},
        // The new book's own file is written first (see below).
        {"add a book", [&] { return mia->addBookWithTitle(QStringLiteral("Moon"), 2) != nullptr; },
         [&] { return mia->writeError(); }, mia->basePath()},
        {"remove a book", [&] { return mia->removeBookWithIndex(0); }, [&] { return mia->writeError(); }, authorFile},
        {"retitle a book", [&] { return book->setBookTitleWithTitle(QStringLiteral("Lake")); },
         [&] { return book->writeError(); }, authorFile},
        {"add a page", [&] { return book->addPageWithTitle(QString()) != nullptr; },
         [&] { return book->writeError(); }, QStringLiteral("data.plist")},
        {"remove a page", [&] { return book->removePageAtIndex(0); }, [&] { return book->writeError(); },
         book->metaPath()},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.what);
        const auto before = snapshot(dataFolder());
        const qsizetype authors = root().users().size();
        const qsizetype books = mia->books().size();
        bool done = true;
        {
            const ScopedFileSizeLimit limit(0);
            done = test.operation();
        }
        EXPECT_FALSE(done);
        EXPECT_TRUE(test.error().contains(test.file)) << qPrintable(test.error());
        EXPECT_EQ(root().users().size(), authors);
        EXPECT_EQ(mia->books().size(), books);
        EXPECT_EQ(book->pages().size(), 1);
        EXPECT_EQ(snapshot(dataFolder()), before);
        EXPECT_TRUE(QFileInfo(book->basePath()).isDir());
    }
    EXPECT_EQ(mia->name(), QStringLiteral("Mia"));
    EXPECT_EQ(book->title(), QStringLiteral("Sea"));
}

// A new book's own file is written before the author's list names it: on a
// full disk the book's file is the one that fails, and the list is untouched.
TEST_F(FailedSaveTest, NewBookFileIsWrittenBeforeTheList)
{
    const auto before = snapshot(dataFolder());
    {
        const ScopedFileSizeLimit limit(0);
        EXPECT_EQ(mia->addBookWithTitle(QStringLiteral("Moon"), 2), nullptr);
    }
    EXPECT_TRUE(mia->writeError().contains(mia->basePath() + QLatin1Char('/'))) << qPrintable(mia->writeError());
    EXPECT_FALSE(mia->writeError().contains(mia->metaPath())) << qPrintable(mia->writeError());
    EXPECT_EQ(snapshot(dataFolder()), before);
    EXPECT_EQ(QDir(mia->basePath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{book->_id()});
}

// A move whose source or destination list cannot be written (here: the
// file's name is taken by a folder) puts the book back: listed by its author
// only, its folder where it was, and the error names the list.
TEST_F(FailedSaveTest, FailedMoveLeavesTheBookWithItsAuthor)
{
    const auto leo = root().users()[0];
    const auto bytesOnly = [](const QMap<QString, QPair<QByteArray, ino_t>> &files) {
        QMap<QString, QByteArray> bytes;
        for (auto it = files.begin(); it != files.end(); ++it)
            bytes.insert(it.key(), it.value().first);
        return bytes;
    };
    for (StoryUser *blocked : {mia.get(), leo.get()}) {
        SCOPED_TRACE(qPrintable(blocked->name()));
        const QString list = blocked->metaPath();
        const auto before = bytesOnly(snapshot(dataFolder()));
        ASSERT_TRUE(QFile::rename(list, list + QStringLiteral(".kept")));
        ASSERT_TRUE(QDir().mkdir(list));
        EXPECT_FALSE(mia->moveWithBook(book, leo.get()));
        ASSERT_TRUE(QDir().rmdir(list));
        ASSERT_TRUE(QFile::rename(list + QStringLiteral(".kept"), list));
        EXPECT_TRUE(mia->writeError().contains(list)) << qPrintable(mia->writeError());
        EXPECT_EQ(bytesOnly(snapshot(dataFolder())), before);
        EXPECT_EQ(mia->books().size(), 1);
        EXPECT_TRUE(leo->books().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(book->metaPath()));
    }
}

} // namespace
