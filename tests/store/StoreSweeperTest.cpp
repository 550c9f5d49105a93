#include "platform/AtomicFile.h"
#include "platform/FileTree.h"
#include "platform/Paths.h"
#include "store/BookPackage.h"
#include "store/StoreSweeper.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/ChildProcess.h"
#include "support/SelfChild.h"
#include "support/TempStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using fwtest::TempStore;

// The child: imports a package into an author of the store in the given
// documents folder, as fablewick-cli import-package does.
const fwtest::ChildRegistration importChild(QStringLiteral("import"), [](const QStringList &args) {
    Paths::setDocumentsFolder(args.value(0));
    StoryUser author(args.value(1), args.value(0) + QStringLiteral("/Data"));
    author.loadBooks();
    return BookPackage::importInto(author, args.value(2)) ? 0 : 1;
});

class StoreSweeperTest : public TempStore
{
protected:
    void SetUp() override
    {
        TempStore::SetUp();
        mia = root().addUserWithAName(QStringLiteral("Mia"), QImage());
        ASSERT_TRUE(mia->loadBooks());
        book = mia->addBookWithTitle(QStringLiteral("Sea"), 4);
        ASSERT_TRUE(book && book->addPageWithTitle(QStringLiteral("Fish")));
        ASSERT_TRUE(book->addPageWithTitle(QStringLiteral("Boat")));
    }

    // As at the start after a program that held the store died.
    void sweep()
    {
        writeText(dataFolder() + QLatin1Char('/') + StoreSweeper::inUseMarker, "");
        StoreSweeper(dataFolder()).sweep();
    }

    // The book as the next start reads it: listed by its author, with its
    // title and both pages.
    void expectBookWhole()
    {
        auto author = std::make_shared<StoryUser>(mia->_id(), dataFolder());
        ASSERT_TRUE(author->loadBooks());
        ASSERT_EQ(author->books().size(), 1);
        const auto &listed = author->books()[0];
        EXPECT_EQ(listed->_id(), book->_id());
        EXPECT_EQ(listed->title(), QStringLiteral("Sea"));
        listed->loadPages();
        ASSERT_EQ(listed->pages().size(), 2);
        EXPECT_EQ(listed->pages()[1]->title(), QStringLiteral("Boat"));
    }

    // Every hidden file or folder under the store, but its lock.
    QStringList hiddenEntries() const
    {
        QStringList found;
        QDirIterator it(dataFolder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (it.fileName().startsWith(u'.') && it.fileName() != QLatin1String(".lock"))
                found.append(it.filePath().mid(dataFolder().size()));
        }
        return found;
    }

    static void moveAside(const QString &from, const QString &to) { ASSERT_TRUE(QDir().rename(from, to)); }

    std::shared_ptr<StoryUser> mia;
    std::shared_ptr<StoryBook> book;
};

// What a program that died in the middle of a change leaves, one state at a
// time: after the sweep the book and the author are whole and listed, and
// nothing hidden is left.
TEST_F(StoreSweeperTest, InterruptedChangesAreFinishedOrUndone)
{
    const QString bookFolder = book->basePath();
    const QString authorFolder = mia->basePath();
    const struct {
        const char *what;
        std::function<void()> leave;
    } cases[] = {
        {"a re-import stopped between its renames",
         [&] { moveAside(bookFolder, StoreSweeper::replacedFolder(authorFolder, book->_id())); }},
        {"a re-import stopped before removing the previous folder",
         [&] { ASSERT_TRUE(FileTree::copyFolder(bookFolder, StoreSweeper::replacedFolder(authorFolder, book->_id()))); }},
        {"an import stopped while unpacking",
         [&] { writeText(StoreSweeper::importFolder(authorFolder) + QStringLiteral("/P/data.plist"), "half"); }},
        {"an author's removal stopped before the list was saved",
         [&] { moveAside(authorFolder, StoreSweeper::removalFolder(dataFolder(), mia->_id())); }},
        {"an author's removal stopped while emptying the folder of an author no longer listed",
         [&] { writeText(StoreSweeper::removalFolder(dataFolder(), QStringLiteral("GONE")) + QStringLiteral("/x"), "x"); }},
        {"saves stopped before their renames", [&] {
             for (const QString &file : {dataFolder() + QStringLiteral("/data.plist"), mia->metaPath(), book->metaPath(),
                                         book->pages()[0]->metaPath()})
                 writeText(AtomicFile::createTemporaryFor(file), "half");
         }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.what);
        test.leave();
        sweep();
        expectBookWhole();
        EXPECT_EQ(hiddenEntries(), QStringList());
    }
}

// With a root list that cannot be read nobody knows whether an author being
// removed was still listed: the folder goes back rather than being lost.
TEST_F(StoreSweeperTest, AuthorFolderGoesBackWhenTheListCannotBeRead)
{
    const QString authorFolder = mia->basePath();
    moveAside(authorFolder, StoreSweeper::removalFolder(dataFolder(), mia->_id()));
    writeText(dataFolder() + QStringLiteral("/data.plist"), "<plist><dict><key>users");
    sweep();
    EXPECT_TRUE(QFileInfo::exists(mia->metaPath()));
    EXPECT_EQ(hiddenEntries(), QStringList());
}

// Only the atomic writer's own temporary files go; files that merely look
// alike stay.
TEST_F(StoreSweeperTest, OnlyTheWritersTemporaryFilesAreRemoved)
{
    const QString folder = book->basePath();
    const QStringList kept = {QStringLiteral("data.plist.saving-AbC123"), QStringLiteral(".data.plist.saving-AbC12"),
                              QStringLiteral(".notes"), QStringLiteral(".data.plist.saving-AbC1234")};
    for (const QString &name : kept)
        writeText(folder + QLatin1Char('/') + name, "x");
    writeText(folder + QStringLiteral("/.data.plist.saving-AbC123"), "x");
    sweep();
    QStringList expected = kept + QStringList{QStringLiteral("data.plist")};
    expected.sort();
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, expected);
}

// A take that a program ended mid-recording left in the page's folder goes;
// the page's narration and files named like it stay.
TEST_F(StoreSweeperTest, AnUnfinishedTakeGoesAndTheNarrationStays)
{
    const StoryPage &page = *book->pages()[0];
    const QString take = page.newTakePath();
    const QString folder = QFileInfo(take).absolutePath();
    const QStringList kept = {QStringLiteral("recording.m4a"), QStringLiteral("recording-notes.txt"),
                              QStringLiteral("recording.m4a.part")};
    for (const QString &name : kept)
        writeText(folder + QLatin1Char('/') + name, "x");
    writeText(take, "half a take");
    sweep();
    EXPECT_FALSE(QFileInfo::exists(take));
    for (const QString &name : kept)
        EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + name)) << name.toStdString();
}

// A re-import killed between the two renames of its swap leaves the book's
// name free; the next start puts the previous folder back.
TEST_F(StoreSweeperTest, KilledReimportIsUndoneAtTheNextStart)
{
    const auto package = BookPackage::exportBook(*book);
    ASSERT_TRUE(package);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FABLEWICK_CRASH_AT"), QStringLiteral("import-swap"));
    const auto child = fwtest::runSelfAsChild(QStringLiteral("import"), {documents(), mia->_id(), *package},
                                              environment);
    ASSERT_TRUE(child.finished);
    ASSERT_EQ(child.exitStatus, QProcess::CrashExit) << child.err.constData();
    ASSERT_FALSE(QFileInfo::exists(book->basePath())) << "the child stopped between the renames";

    sweep();
    expectBookWhole();
    EXPECT_EQ(hiddenEntries(), QStringList());
}

// Temporary files are searched for only after a program that held the
// store died: a program that ends cleanly takes its marker away.
TEST_F(StoreSweeperTest, OnlyAnUncleanEndSendsTheSweepThroughEveryFolder)
{
    const QString marker = dataFolder() + QLatin1Char('/') + StoreSweeper::inUseMarker;
    const QString unfinished = book->basePath() + QStringLiteral("/.data.plist.saving-AbC123");
    writeText(unfinished, "half");
    {
        StoreSweeper cleanStart(dataFolder());
        cleanStart.sweep();
        EXPECT_TRUE(QFileInfo::exists(marker));
        EXPECT_TRUE(QFileInfo::exists(unfinished)) << "no program died, so nothing was left unfinished";
    }
    EXPECT_FALSE(QFileInfo::exists(marker));
    sweep();
    EXPECT_FALSE(QFileInfo::exists(unfinished));
}

} // namespace
