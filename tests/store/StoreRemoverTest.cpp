#include "platform/Paths.h"
#include "store/StoreSweeper.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/ChildProcess.h"
#include "support/FileLimits.h"
#include "support/ScopedBindMount.h"
#include "support/ScopedImmutable.h"
#include "support/SelfChild.h"
#include "support/TempStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <functional>
#include <memory>
#include <optional>

namespace {

using fwtest::TempStore;

// The store of every case: Leo, and Mia with the books "Moon" and "Sea";
// "Sea" has three pages. The entry removed is Mia, "Sea" or its middle page.
enum class Entry { Author, Book, Page };

const QString kAuthor = QStringLiteral("Mia");
const QString kBook = QStringLiteral("Sea");
constexpr qsizetype kPage = 1;

template <typename List, typename Name>
qsizetype indexNamed(const List &list, const QString &wanted, Name name)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (name(*list[i]) == wanted)
            return i;
    }
    return -1;
}

// The entry to remove, in a store read afresh from the documents folder as
// the program reads it.
struct Target
{
    std::shared_ptr<StoryDataManager> root;
    std::shared_ptr<StoryUser> author;
    std::shared_ptr<StoryBook> book;
    // Whose list names the entry.
    StoryObject *owner = nullptr;
    QString folder;
    std::function<bool()> remove;
};

Target openTarget(const QString &documents, Entry entry)
{
    Target target;
    target.root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), documents);
    target.root->loadUsers();
    const qsizetype author = indexNamed(target.root->users(), kAuthor, [](const StoryUser &u) { return u.name(); });
    target.author = target.root->users().at(author);
    target.author->loadBooks();
    const qsizetype book = indexNamed(target.author->books(), kBook, [](const StoryBook &b) { return b.title(); });
    target.book = target.author->books().at(book);
    target.book->loadPages();
    switch (entry) {
    case Entry::Author:
        target.owner = target.root.get();
        target.folder = target.author->basePath();
        target.remove = [root = target.root, author] { return root->removeUserAtIndexWithAIndex(author); };
        break;
    case Entry::Book:
        target.owner = target.author.get();
        target.folder = target.book->basePath();
        target.remove = [owner = target.author, book] { return owner->removeBookWithIndex(book); };
        break;
    case Entry::Page:
        target.owner = target.book.get();
        target.folder = target.book->pages().at(kPage)->basePath();
        target.remove = [owner = target.book] { return owner->removePageAtIndex(kPage); };
        break;
    }
    return target;
}

// The child: removes the entry, as the program does, with the crash point
// its environment names.
const fwtest::ChildRegistration removeChild(QStringLiteral("remove"), [](const QStringList &args) {
    Paths::setDocumentsFolder(args.value(0));
    return openTarget(args.value(0), Entry(args.value(1).toInt())).remove() ? 0 : 1;
});

// Every file under a folder with its bytes.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.insert(it.filePath(), file.readAll());
    }
    return files;
}

class StoreRemoverTest : public TempStore
{
protected:
    void TearDown() override
    {
        clearFlags();
        TempStore::TearDown();
    }

    // A flagged file that a faulty removal moved away keeps its flag.
    void clearFlags() const
    {
        if (QFileInfo::exists(dataFolder()))
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-R"), QStringLiteral("-i"), dataFolder()});
    }

    // A fresh store for one case; the page identifiers in order.
    QStringList buildStore()
    {
        clearFlags();
        QDir(dataFolder()).removeRecursively();
        auto fresh = reopenRoot();
        for (const QString &name : {QStringLiteral("Leo"), kAuthor})
            EXPECT_TRUE(fresh->addUserWithAName(name, QImage()));
        auto mia = fresh->users().at(indexNamed(fresh->users(), kAuthor, [](const StoryUser &u) { return u.name(); }));
        mia->loadBooks();
        auto sea = mia->addBookWithTitle(kBook, 4);
        EXPECT_TRUE(sea && mia->addBookWithTitle(QStringLiteral("Moon"), 2));
        QStringList pages;
        for (const char *title : {"Fish", "Boat", "Shell"})
            pages.append(sea->addPageWithTitle(QLatin1String(title))->_id());
        return pages;
    }

    // The store as the next start reads it: the authors, Mia's books and the
    // pages of "Sea", and every hidden folder the store's own work left.
    std::string readBack() const
    {
        QStringList authors;
        QStringList books;
        QStringList pages;
        StoryDataManager fresh(QStringLiteral("Data"), documents());
        fresh.loadUsers();
        for (const auto &user : fresh.users()) {
            authors.append(user->name());
            if (user->name() != kAuthor)
                continue;
            user->loadBooks();
            for (const auto &book : user->books()) {
                books.append(book->title());
                if (book->title() != kBook)
                    continue;
                book->loadPages();
                for (const auto &page : book->pages())
                    pages.append(page->_id());
            }
        }
        return QStringLiteral("authors %1; books %2; pages %3; left %4")
            .arg(authors.join(u','), books.join(u','), pages.join(u','), hiddenFolders().join(u','))
            .toStdString();
    }

    static std::string expected(const QStringList &authors, const QStringList &books, const QStringList &pages)
    {
        return QStringLiteral("authors %1; books %2; pages %3; left ")
            .arg(authors.join(u','), books.join(u','), pages.join(u','))
            .toStdString();
    }

    QStringList hiddenFolders() const
    {
        QStringList found;
        QDirIterator it(dataFolder(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (it.fileName().startsWith(u'.'))
                found.append(it.fileName());
        }
        return found;
    }

    // Runs the removal in a child that dies at the crash point, then starts
    // again as the program does.
    void removeAndDieAt(Entry entry, const QString &crashPoint)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FABLEWICK_CRASH_AT"), crashPoint);
        const auto child =
            fwtest::runSelfAsChild(QStringLiteral("remove"), {documents(), QString::number(int(entry))}, environment);
        ASSERT_TRUE(child.finished);
        ASSERT_EQ(child.exitStatus, QProcess::CrashExit) << child.err.constData();
        ASSERT_FALSE(hiddenFolders().isEmpty()) << "the child died with its folder aside";
        StoreSweeper(dataFolder()).sweep();
    }
};

// A removal does all of it or none of it, whatever stops it: the store read
// back from disk lists the entry with its folder whole, or neither, and no
// folder set aside is left once the next start has swept.
TEST_F(StoreRemoverTest, EachRemovalIsAllOrNothing)
{
    // What stops the removal: nothing, or something that leaves the entry
    // in place (with the reason in the owner's writeError), or a crash.
    enum class Stop { Nothing, FileInside, FolderInUse, FullDisk, CrashAside, CrashUnlisted };
    const struct
    {
        const char *what;
        Stop stop;
        bool removed;
        const char *reason;
    } stops[] = {
        {"nothing stops it", Stop::Nothing, true, ""},
        {"a file inside cannot be removed", Stop::FileInside, false, "cannot be removed (data.plist)"},
        {"the folder cannot be moved", Stop::FolderInUse, false, "folder cannot be removed: "},
        {"the list cannot be saved", Stop::FullDisk, false, "data.plist"},
        {"the process dies with the folder aside", Stop::CrashAside, false, nullptr},
        {"the process dies once the list is saved", Stop::CrashUnlisted, true, nullptr},
    };
    const struct
    {
        const char *what;
        Entry entry;
    } entries[] = {{"author", Entry::Author}, {"book", Entry::Book}, {"page", Entry::Page}};
    const QStringList allAuthors = {QStringLiteral("Leo"), kAuthor};
    const QStringList allBooks = {QStringLiteral("Moon"), kBook};
    QStringList skipped;
    for (const auto &entry : entries) {
        for (const auto &stop : stops) {
            SCOPED_TRACE(std::string(entry.what) + ": " + stop.what);
            const QStringList pages = buildStore();
            const std::string before = expected(allAuthors, allBooks, pages);
            const std::string after =
                entry.entry == Entry::Author ? expected({QStringLiteral("Leo")}, {}, {})
                : entry.entry == Entry::Book ? expected(allAuthors, {QStringLiteral("Moon")}, {})
                                             : expected(allAuthors, allBooks, {pages[0], pages[2]});
            if (stop.stop == Stop::CrashAside || stop.stop == Stop::CrashUnlisted) {
                removeAndDieAt(entry.entry, stop.stop == Stop::CrashAside ? QStringLiteral("removal-aside")
                                                                           : QStringLiteral("removal-unlisted"));
                EXPECT_EQ(readBack(), stop.removed ? after : before);
                continue;
            }
            Target target = openTarget(documents(), entry.entry);
            const auto filesBefore = filesUnder(target.folder);
            // The deepest file of the entry: a page's own file.
            std::optional<fwtest::ScopedImmutable> lockedFile;
            std::optional<fwtest::ScopedBindMount> busyFolder;
            std::optional<fwtest::ScopedFileSizeLimit> fullDisk;
            if (stop.stop == Stop::FileInside)
                lockedFile.emplace(target.book->pages().at(kPage)->metaPath());
            if (stop.stop == Stop::FolderInUse)
                busyFolder.emplace(target.folder);
            if ((lockedFile && !lockedFile->flagged()) || (busyFolder && !busyFolder->mounted())) {
                skipped.append(QLatin1String(stop.what));
                continue;
            }
            if (stop.stop == Stop::FullDisk)
                fullDisk.emplace(0);
            const bool removed = target.remove();
            fullDisk.reset();
            lockedFile.reset();
            busyFolder.reset();

            EXPECT_EQ(removed, stop.removed);
            EXPECT_TRUE(target.owner->writeError().contains(QLatin1String(stop.reason)))
                << qPrintable(target.owner->writeError());
            EXPECT_EQ(filesUnder(target.folder), removed ? decltype(filesBefore)() : filesBefore);
            EXPECT_EQ(readBack(), removed ? after : before);
        }
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << "needs root (chattr, bind mounts); not tried: " << qPrintable(skipped.join(u", "));
}

// A book whose folder is a link to a folder elsewhere: the removal takes the
// link away and leaves what it pointed to.
TEST_F(StoreRemoverTest, ALinkedFolderGoesWithoutWhatItPointsTo)
{
    buildStore();
    Target target = openTarget(documents(), Entry::Book);
    const QString elsewhere = temporary() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().rename(target.book->basePath(), elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, target.book->basePath()));
    const auto files = filesUnder(elsewhere);

    ASSERT_TRUE(target.remove()) << qPrintable(target.owner->writeError());
    EXPECT_FALSE(QFileInfo(target.book->basePath()).isSymLink());
    EXPECT_EQ(filesUnder(elsewhere), files);
    EXPECT_EQ(hiddenFolders(), QStringList());
}

// A book moved to an author on another file system is copied, listed there,
// and then removed from its author all or nothing: a source that cannot go
// takes the copy away again.
TEST_F(StoreRemoverTest, AMoveAcrossFileSystemsRemovesTheSourceAllOrNothing)
{
    for (const bool sourceCanGo : {true, false}) {
        SCOPED_TRACE(sourceCanGo ? "the source can go" : "a file of the source cannot go");
        buildStore();
        Target target = openTarget(documents(), Entry::Book);
        auto leo = target.root->users().at(0);
        leo->loadBooks();
        const QString copied = leo->basePath() + QLatin1Char('/') + target.book->_id();
        const auto filesBefore = filesUnder(target.book->basePath());
        bool moved = false;
        {
            const fwtest::ScopedBindMount otherFileSystem(leo->basePath());
            std::optional<fwtest::ScopedImmutable> lockedFile;
            if (!sourceCanGo)
                lockedFile.emplace(target.book->pages().at(kPage)->metaPath());
            if (!otherFileSystem.mounted() || (lockedFile && !lockedFile->flagged()))
                GTEST_SKIP() << "needs root (chattr, bind mounts)";
            moved = target.author->moveWithBook(target.book, leo.get());
        }
        EXPECT_EQ(moved, sourceCanGo) << qPrintable(target.author->writeError());
        auto reread = std::make_shared<StoryUser>(leo->_id(), dataFolder());
        reread->loadBooks();
        EXPECT_EQ(reread->books().size(), sourceCanGo ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(copied), sourceCanGo);
        EXPECT_EQ(QFileInfo::exists(target.book->basePath()), !sourceCanGo);
        const QStringList mias = sourceCanGo ? QStringList{QStringLiteral("Moon")}
                                             : QStringList{QStringLiteral("Moon"), kBook};
        EXPECT_EQ(QString::fromStdString(readBack()).section(u';', 1, 1), QStringLiteral(" books ") + mias.join(u','));
        EXPECT_EQ(hiddenFolders(), QStringList());
        EXPECT_EQ(filesUnder(target.book->basePath()), sourceCanGo ? decltype(filesBefore)() : filesBefore);
    }
}

} // namespace
