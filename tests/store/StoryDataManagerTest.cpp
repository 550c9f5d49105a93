/*
 * Tests of the root that lists the store's authors. They cover how it reads its file in the older
 * and the current form, how it orders and filters entries, and how adding, removing and renaming
 * authors write the file back. Most tests write the root's property list by hand, call loadUsers,
 * and then check both the authors in memory and the file as rewritten. The helpers build one list
 * entry, a small photo, and the names of the loaded authors in order, so a comparison checks the
 * sort as well as the content.
 */
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"
#include "support/TempStore.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

using fwtest::TempStore;

// Keeps the list's order, so comparing the result also checks how the authors were sorted.
QStringList names(const StoryDataManager::UserList &users)
{
    QStringList result;
    for (const auto &user : users)
        result.append(user->name());
    return result;
}

// One entry in the current form of the root list: a map holding an id and a name.
QVariantMap entry(const QString &id, const QString &name)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

// Any image that is not null will do; the tests only need an author with a photo.
QImage photo()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

// No setup of its own: each test uses the root that TempStore provides.
class StoryDataManagerTest : public TempStore
{
};

// Loading with no files gives no authors and makes no folder. The data folder and its list appear
// only once the first author is added.
TEST_F(StoryDataManagerTest, FreshInstallHasNoAuthorsAndCreatesNothing)
{
    root().loadUsers();
    EXPECT_TRUE(root().users().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dataFolder()));

    root().addUserWithAName(QStringLiteral("Mia"), photo());
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + QStringLiteral("/data.plist")));
    const auto users = readPlist(root().metaPath()).value(QStringLiteral("users")).toList();
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0].toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Mia"));
    // The new author's id is a generated string of 36 characters.
    EXPECT_EQ(users[0].toMap().value(QStringLiteral("id")).toString().size(), 36);
}

// Once the shared root is cleared, the next call makes one over the data folder, and later calls
// return that same object.
TEST_F(StoryDataManagerTest, SharedRootLivesInTheDocumentsFolder)
{
    // Clearing it first makes the test see a freshly made root rather than one left by an earlier
    // test.
    StoryDataManager::setSharedStoryDataManager(nullptr);
    const auto &shared = StoryDataManager::sharedStoryDataManager();
    EXPECT_EQ(shared->basePath(), dataFolder());
    EXPECT_EQ(shared.get(), StoryDataManager::sharedStoryDataManager().get());
    EXPECT_TRUE(shared->users().isEmpty());
}

// The older form lists bare ids, and each name comes from the author's own file. Loading sorts by
// name ignoring case, so amy comes before Zed, but the file is rewritten as id-and-name entries in
// the order it was read.
TEST_F(StoryDataManagerTest, OlderRootFormIsReadAndRewritten)
{
    writePlist(root().metaPath(), {{QStringLiteral("users"), QVariantList{QStringLiteral("A1"), QStringLiteral("B2")}}});
    writePlist(dataFolder() + QStringLiteral("/A1/data.plist"),
               {{QStringLiteral("name"), QStringLiteral("Zed")}, {QStringLiteral("studentId"), QStringLiteral("s-1")}});
    writePlist(dataFolder() + QStringLiteral("/B2/data.plist"), {{QStringLiteral("name"), QStringLiteral("amy")}});

    root().loadUsers();
    EXPECT_EQ(names(root().users()), (QStringList{QStringLiteral("amy"), QStringLiteral("Zed")}));
    // After sorting, index 1 is Zed, the author read from A1, with its studentId.
    EXPECT_EQ(root().users()[1]->studentId(), QStringLiteral("s-1"));
    // The file keeps the order it was read in, in the current form.
    EXPECT_EQ(readPlist(root().metaPath()).value(QStringLiteral("users")).toList(),
              (QVariantList{entry(QStringLiteral("A1"), QStringLiteral("Zed")),
                            entry(QStringLiteral("B2"), QStringLiteral("amy"))}));
}

// An older id whose folder has no file loads as an author with no name, and it is written back
// with an empty name.
TEST_F(StoryDataManagerTest, OlderAuthorWithoutNameIsWrittenWithEmptyName)
{
    writePlist(root().metaPath(), {{QStringLiteral("users"), QVariantList{QStringLiteral("A1")}}});
    root().loadUsers();
    ASSERT_EQ(root().users().size(), 1);
    EXPECT_EQ(readPlist(root().metaPath()).value(QStringLiteral("users")).toList(),
              (QVariantList{entry(QStringLiteral("A1"), QString())}));
}

// Ignoring case gives alice, anna, Bob; a plain character order would put Bob first, since
// capitals sort before small letters.
TEST_F(StoryDataManagerTest, AuthorsAreSortedIgnoringCase)
{
    writePlist(root().metaPath(), {{QStringLiteral("users"),
                                    QVariantList{entry(QStringLiteral("1"), QStringLiteral("anna")),
                                                 entry(QStringLiteral("2"), QStringLiteral("Bob")),
                                                 entry(QStringLiteral("3"), QStringLiteral("alice"))}}});
    root().loadUsers();
    EXPECT_EQ(names(root().users()),
              (QStringList{QStringLiteral("alice"), QStringLiteral("anna"), QStringLiteral("Bob")}));
}

// Entries that could make an author's folder coincide with the root, or lie
// outside it, are skipped; the root file is never read as an author's file.
TEST_F(StoryDataManagerTest, UnusableAuthorEntriesAreSkipped)
{
    // Every entry but the last is rejected for its own reason: no id, an empty id, one of the two
    // dot names, a slash, an id stored as a number, or an entry that is not a map.
    const QVariantList users{
        QVariantMap{{QStringLiteral("name"), QStringLiteral("no id")}},
        entry(QString(), QStringLiteral("empty id")),
        entry(QStringLiteral(".."), QStringLiteral("parent")),
        entry(QStringLiteral("."), QStringLiteral("dot")),
        entry(QStringLiteral("a/b"), QStringLiteral("nested")),
        QVariantMap{{QStringLiteral("id"), qlonglong(5)}, {QStringLiteral("name"), QStringLiteral("number")}},
        QStringLiteral("stray string"),
        entry(QStringLiteral("OK-1"), QStringLiteral("kept")),
    };
    writePlist(root().metaPath(), {{QStringLiteral("users"), users}});
    root().loadUsers();
    EXPECT_EQ(names(root().users()), QStringList{QStringLiteral("kept")});
    // Skipped entries are dropped from the file when it is rewritten, leaving only the kept
    // author.
    EXPECT_EQ(readPlist(root().metaPath()).value(QStringLiteral("users")).toList(),
              QVariantList{entry(QStringLiteral("OK-1"), QStringLiteral("kept"))});

    // Loading the kept author's books writes only inside its own folder.
    root().users()[0]->loadBooks();
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + QStringLiteral("/OK-1/data.plist")));
    // A books key in the root file would mean an author's book list had been written into it.
    EXPECT_FALSE(readPlist(root().metaPath()).contains(QStringLiteral("books")));
}

// Ids in the older form are filtered the same way: a path leaving the folder and an empty id are
// skipped, which leaves only A1.
TEST_F(StoryDataManagerTest, OlderFormSkipsUnsafeIdentifiers)
{
    writePlist(root().metaPath(), {{QStringLiteral("users"),
                                    QVariantList{QStringLiteral("../escape"), QStringLiteral(""), QStringLiteral("A1")}}});
    root().loadUsers();
    ASSERT_EQ(root().users().size(), 1);
    EXPECT_EQ(root().users()[0]->_id(), QStringLiteral("A1"));
}

// Each of these gives no authors: an empty file, text that is not a plist, a cut-off file, an
// array at the top, users that is not a list, and an empty list.
TEST_F(StoryDataManagerTest, UnreadableRootFilesGiveNoAuthors)
{
    const QByteArray contents[] = {"", "not a plist", "<plist><dict><key>users</key>",
                                   "<plist><array/></plist>",
                                   "<plist><dict><key>users</key><string>x</string></dict></plist>",
                                   "<plist><dict><key>users</key><array/></dict></plist>"};
    for (const QByteArray &content : contents) {
        writeText(root().metaPath(), content);
        root().loadUsers();
        EXPECT_TRUE(root().users().isEmpty()) << content.constData();
    }
}

// A plain StoryObject built from an id gets its folder under the given path, with its file named
// data.plist inside it.
TEST_F(StoryDataManagerTest, DeletingAMissingFolderFailsAndChangesNothing)
{
    const auto object = StoryObject::objectWithIdWithObjectId(QStringLiteral("missing"), documents());
    EXPECT_EQ(object->metaPath(), documents() + QStringLiteral("/missing/data.plist"));
    // The folder does not exist, so deleting fails, and the documents folder above it stays in
    // place.
    EXPECT_FALSE(object->deleteFileLocally());
    EXPECT_FALSE(object->save()); // a plain object has no file content
    EXPECT_TRUE(QDir(documents()).exists());
}

// Saving the root after its whole folder was removed makes the folder again with only the list
// file; the author's folder is not rebuilt by this save.
TEST_F(StoryDataManagerTest, SavingRecreatesARemovedFolderWithJustTheFile)
{
    auto user = root().addUserWithAName(QStringLiteral("Mia"), photo());
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    EXPECT_TRUE(root().save());
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("data.plist")});
}

// Sam, added after sam, lands just before it, the name it matches ignoring case, while Zoe, which
// matches nothing, lands at the end.
TEST_F(StoryDataManagerTest, AddingPutsAuthorAtFirstSameNameOtherwiseLast)
{
    for (const char *name : {"Ann", "Ben", "sam", "Tom"})
        root().addUserWithAName(QString::fromLatin1(name), photo());
    root().addUserWithAName(QStringLiteral("Sam"), photo());
    root().addUserWithAName(QStringLiteral("Zoe"), photo());
    EXPECT_EQ(names(root().users()),
              (QStringList{QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Sam"),
                           QStringLiteral("sam"), QStringLiteral("Tom"), QStringLiteral("Zoe")}));
    // Al goes in at index 1 even though by name it would come first, so this call places the
    // author by index, not by name.
    auto inserted = root().insertUserWithAName(QStringLiteral("Al"), photo(), 1);
    EXPECT_EQ(root().users()[1], inserted);
    EXPECT_FALSE(inserted->photo().isNull());
}

// Removing an author deletes its folder, with the books and pages inside, and drops it from the
// root list.
TEST_F(StoryDataManagerTest, RemovingAnAuthorRemovesItsFolderBooksAndPages)
{
    auto user = root().addUserWithAName(QStringLiteral("Mia"), photo());
    user->loadBooks();
    auto book = user->addBookWithTitle(QStringLiteral("Sea"), 2);
    book->addPageWithTitle(QString());
    ASSERT_TRUE(QFileInfo(book->basePath()).isDir());

    // With one author, index 1 and index -1 both fail; only index 0 is valid.
    EXPECT_FALSE(root().removeUserAtIndexWithAIndex(1));
    EXPECT_FALSE(root().removeUserAtIndexWithAIndex(-1));
    EXPECT_TRUE(root().removeUserAtIndexWithAIndex(0));
    EXPECT_FALSE(QFileInfo::exists(user->basePath()));
    EXPECT_TRUE(readPlist(root().metaPath()).value(QStringLiteral("users")).toList().isEmpty());
}

// Renaming an author saves the root list, as a second root read from disk shows.
TEST_F(StoryDataManagerTest, RenamingSavesTheRoot)
{
    auto user = root().addUserWithAName(QStringLiteral("Mia"), photo());
    user->setWithUserName(QStringLiteral("Mila"));
    auto reopened = reopenRoot();
    reopened->loadUsers();
    EXPECT_EQ(names(reopened->users()), QStringList{QStringLiteral("Mila")});
}

} // namespace
