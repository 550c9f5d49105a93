/*
 * Tests how the store lists authors, books and pages when one of their list files is damaged,
 * missing, empty, cut short or names odd folders. The parameterised suite reopens a damaged sample
 * store through readAgain, which loads the users, Mia's books and her first book's pages in the
 * order the screens do. It then compares everything listed against the sample's ids and checks
 * three things: the mend was reported once, the damaged bytes sit unchanged in exactly one aside
 * file, and no other file changed. The fixed tests build a fresh sample and damage single files by
 * hand before loading.
 */
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/DamagedLists.h"
#include "support/TempStore.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

namespace {

using namespace fwtest;

// Collects the _id() of each object, so listings are compared regardless of order, with duplicates
// collapsed.
QSet<QString> idsOf(const auto &objects)
{
    QSet<QString> ids;
    for (const auto &object : objects)
        ids.insert(object->_id());
    return ids;
}

// Returns the first object whose _id() matches, or a default-constructed value (a null pointer for
// shared_ptr lists) when none does, which callers then assert against.
template <typename List>
typename List::value_type withId(const List &objects, const QString &id)
{
    for (const auto &object : objects) {
        if (object->_id() == id)
            return object;
    }
    return {};
}

// A small solid image, so the new author is added with a real photo.
QImage photo()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    return image;
}

// A damaged list read through the store as the screens read it: the root's
// authors, Mia's books and her first book's pages.
class DamagedListTest : public DamagedSampleStore
{
protected:
    // Reads everything again as after a restart, mending what needs it.
    void readAgain()
    {
        reopened = reopenRoot();
        ASSERT_TRUE(reopened->loadUsers()) << qPrintable(reopened->writeError());
        mia = withId(reopened->users(), sample.miaId);
        ASSERT_TRUE(mia);
        ASSERT_TRUE(mia->loadBooks()) << qPrintable(mia->writeError());
        book = withId(mia->books(), sample.bookId);
        ASSERT_TRUE(book);
        bookMended = book->recoveredList(); // the full load finds the file whole again
        book->loadPages();
    }

    // Each listing must hold exactly the sample's ids plus the given added ones, no more and no
    // fewer.
    void expectEverythingListed(const QStringList &addedAuthors, const QStringList &addedBooks,
                                const QStringList &addedPages)
    {
        EXPECT_EQ(idsOf(reopened->users()), QSet<QString>(sample.authorIds.begin(), sample.authorIds.end())
                                                 + QSet<QString>(addedAuthors.begin(), addedAuthors.end()));
        // Besides the sample names and Ann, only names of the form Author and a number are
        // accepted, as given to authors whose name is lost (see
        // AnAuthorFolderThatKeepsItsNameIsListedUnderIt).
        static const QRegularExpression plainName(QStringLiteral("^Author \\d+$"));
        for (const auto &user : reopened->users()) {
            EXPECT_TRUE(user->name() == QLatin1String("Mia") || user->name() == QLatin1String("Leo")
                        || user->name() == QLatin1String("Zoe") || user->name() == QLatin1String("Ann")
                        || plainName.match(user->name()).hasMatch())
                << qPrintable(user->name());
        }
        EXPECT_EQ(idsOf(mia->books()), QSet<QString>(sample.miaBooks.keyBegin(), sample.miaBooks.keyEnd())
                                           + QSet<QString>(addedBooks.begin(), addedBooks.end()));
        // Only books from the sample have a known title; added books are checked by id alone.
        for (const auto &listed : mia->books()) {
            if (sample.miaBooks.contains(listed->_id())) {
                EXPECT_EQ(listed->title(), sample.miaBooks.value(listed->_id()));
            }
        }
        EXPECT_EQ(idsOf(book->pages()), QSet<QString>(sample.pageIds.begin(), sample.pageIds.end())
                                            + QSet<QString>(addedPages.begin(), addedPages.end()));
    }

    // Set by readAgain; each call replaces all four, so checks always see the latest reopen.
    std::shared_ptr<StoryDataManager> reopened;
    std::shared_ptr<StoryUser> mia;
    std::shared_ptr<StoryBook> book;
    RecoveredList bookMended;
};

TEST_P(DamagedListTest, ListingAndAddingKeepEverythingThatIsOnDiskAndSayOnceWhatWasMended)
{
    // Taken before the first read, so the comparison below catches any write made while mending
    // besides the list itself.
    QHash<QString, QByteArray> before = filesUnder(dataFolder());
    readAgain();
    expectEverythingListed({}, {}, {});

    const QStringList asides = asideFilesOf(listPath);
    ASSERT_EQ(asides.size(), 1);
    // The aside file holds the damaged bytes unchanged, so nothing that was on disk before the
    // mend is lost.
    EXPECT_EQ(fileBytes(asides[0]), damaged);
    // Only the mended list changed (and the aside file is new).
    QHash<QString, QByteArray> after = filesUnder(dataFolder());
    // Paths are made relative so the before and after maps share keys; the mended list and the new
    // aside file are dropped before comparing.
    const QString listed = QDir(dataFolder()).relativeFilePath(listPath);
    after.remove(QDir(dataFolder()).relativeFilePath(asides[0]));
    after.remove(listed);
    before.remove(listed);
    EXPECT_EQ(after, before);

    const RecoveredList mended[] = {reopened->recoveredList(), mia->recoveredList(), bookMended};
    // mended[i] is matched against the enum value, so the DamagedList values of the root, author
    // and book lists must be 0, 1 and 2 in that order.
    const int damagedIndex = int(GetParam().list);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mended[i].recovered, i == damagedIndex) << i;
    // Three authors, Mia's two books, three pages in her first.
    EXPECT_EQ(mended[damagedIndex].found, GetParam().list == DamagedList::Author ? 2 : 3);
    EXPECT_EQ(mended[damagedIndex].keptAs, asides[0]);

    // The second read finds the mended file written back whole, so no level reports a mend again:
    // the report is given once.
    readAgain();
    EXPECT_FALSE(reopened->recoveredList());
    EXPECT_FALSE(mia->recoveredList());
    EXPECT_FALSE(bookMended);

    // Adding after the mending lists the new one beside all of the old.
    const auto ann = reopened->addUserWithAName(QStringLiteral("Ann"), photo());
    ASSERT_TRUE(ann);
    // The new book also gets a page with an empty title, which must succeed like any other title.
    const auto added = mia->addBookWithTitle(QStringLiteral("New"), 2);
    ASSERT_TRUE(added && added->addPageWithTitle(QStringLiteral("")));
    const auto page = book->addPageWithTitle(QStringLiteral("four"));
    ASSERT_TRUE(page);
    readAgain();
    expectEverythingListed({ann->_id()}, {added->_id()}, {page->_id()});
    // The adds rewrite the mended lists, but must neither keep another copy aside nor touch the
    // existing aside file.
    EXPECT_EQ(asideFilesOf(listPath), asides);
    EXPECT_EQ(fileBytes(asides[0]), damaged);
}

INSTANTIATE_TEST_SUITE_P(EveryListEveryDamage, DamagedListTest, ::testing::ValuesIn(damageCases()),
                         caseTestName);

class MissingAndOddListsTest : public TempStore
{
protected:
    // Each test starts from a freshly built, undamaged sample store under root().
    void SetUp() override
    {
        TempStore::SetUp();
        sample = SampleStore::build(root());
    }

    std::shared_ptr<StoryDataManager> loaded()
    {
        // EXPECT rather than ASSERT, so a failed load still returns the manager for the caller's
        // own checks.
        auto reopened = reopenRoot();
        EXPECT_TRUE(reopened->loadUsers());
        return reopened;
    }

    SampleStore sample;
};

TEST_F(MissingAndOddListsTest, MissingListsAreRebuiltFromTheFoldersWithNothingKeptAside)
{
    const QString rootList = sample.listPath(dataFolder(), DamagedList::Root);
    const QString authorList = sample.listPath(dataFolder(), DamagedList::Author);
    // Both lists are deleted, not damaged, so there is nothing to keep aside.
    ASSERT_TRUE(QFile::remove(rootList));
    ASSERT_TRUE(QFile::remove(authorList));

    const auto reopened = loaded();
    EXPECT_EQ(idsOf(reopened->users()), QSet<QString>(sample.authorIds.begin(), sample.authorIds.end()));
    EXPECT_TRUE(reopened->recoveredList());
    // A rebuild from folders still counts as recovered, but keptAs stays empty because no file
    // existed to move aside.
    EXPECT_TRUE(reopened->recoveredList().keptAs.isEmpty());
    const auto mia = withId(reopened->users(), sample.miaId);
    ASSERT_TRUE(mia->loadBooks());
    EXPECT_EQ(idsOf(mia->books()), QSet<QString>(sample.miaBooks.keyBegin(), sample.miaBooks.keyEnd()));
    // found counts the books rebuilt from Mia's folders: the sample has two.
    EXPECT_EQ(mia->recoveredList().found, 2);
    EXPECT_TRUE(asideFilesOf(rootList).isEmpty());
    EXPECT_TRUE(asideFilesOf(authorList).isEmpty());
}

TEST_F(MissingAndOddListsTest, AnEmptyListIsTrustedAndAFreshInstallStaysEmpty)
{
    // A readable list with an empty users array is believed even though the sample's author
    // folders are still on disk, so none of them is listed.
    writePlist(sample.listPath(dataFolder(), DamagedList::Root), {{QStringLiteral("users"), QVariantList()}});
    const auto reopened = loaded();
    EXPECT_TRUE(reopened->users().isEmpty());
    EXPECT_FALSE(reopened->recoveredList());

    // With the data folder gone, loading must not create it again.
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    EXPECT_TRUE(loaded()->users().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dataFolder()));
}

// Working folders of imports and removals, and names the store never makes,
// are not authors or books even when they hold a readable list.
TEST_F(MissingAndOddListsTest, HiddenAndOddFoldersAreNeverListed)
{
    const QString mia = dataFolder() + QLatin1Char('/') + sample.miaId;
    for (const QString &folder : {dataFolder(), mia}) {
        // Folders with a leading dot, a space, a dot or a backslash in their name are all skipped,
        // at the top level and inside Mia's folder alike.
        for (const char *name : {".import-1", ".replaced-2", ".removing-3", "odd name", "a.b", "x\\y"})
            writePlist(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("/data.plist"),
                       {{QStringLiteral("name"), QStringLiteral("odd")}});
    }
    // Garbage lists force both levels to rebuild from folders, which is the path where the odd
    // folders could slip in.
    writeText(sample.listPath(dataFolder(), DamagedList::Root), "garbage");
    writeText(sample.listPath(dataFolder(), DamagedList::Author), "garbage");

    const auto reopened = loaded();
    EXPECT_EQ(idsOf(reopened->users()), QSet<QString>(sample.authorIds.begin(), sample.authorIds.end()));
    const auto author = withId(reopened->users(), sample.miaId);
    ASSERT_TRUE(author->loadBooks());
    EXPECT_EQ(idsOf(author->books()), QSet<QString>(sample.miaBooks.keyBegin(), sample.miaBooks.keyEnd()));
}

TEST_F(MissingAndOddListsTest, AnAuthorFolderThatKeepsItsNameIsListedUnderIt)
{
    const QString leo = sample.authorIds[1];
    // Leo's name then comes from his own folder file, while the two authors whose name is not
    // found get numbered names; renamed counts those two.
    TempStore::writePlist(dataFolder() + QLatin1Char('/') + leo + QStringLiteral("/data.plist"),
                          {{QStringLiteral("name"), QStringLiteral("Leo from his folder")},
                           {QStringLiteral("books"), QVariantList()}});
    // A zero-byte root list is unreadable rather than empty, so unlike an empty users array it
    // triggers a rebuild.
    writeText(sample.listPath(dataFolder(), DamagedList::Root), "");
    const auto reopened = loaded();
    QStringList names;
    for (const auto &user : reopened->users())
        names.append(user->name());
    EXPECT_EQ(names, (QStringList{QStringLiteral("Author 1"), QStringLiteral("Author 2"),
                                  QStringLiteral("Leo from his folder")}));
    EXPECT_EQ(reopened->recoveredList().renamed, 2);
    // The names given are written, so the next start shows the same.
    EXPECT_EQ(loaded()->users().size(), 3);
    // Each loaded() call reopens the store, so this reads what the first load wrote.
    EXPECT_EQ(loaded()->users()[0]->name(), QStringLiteral("Author 1"));
}

// A book file cut short keeps the pages it still names in their order; the
// other page folders follow in name order.
TEST_F(MissingAndOddListsTest, ACutBookFileKeepsThePageOrderItStillHolds)
{
    const QString bookList = sample.listPath(dataFolder(), DamagedList::Book);
    QStringList order = sample.pageIds;
    // Pages are written in descending id order, unlike name order, so getting that order back
    // shows the cut file's order was used.
    std::sort(order.begin(), order.end(), std::greater<>());
    writePlist(bookList, {{QStringLiteral("title"), QStringLiteral("A Cat")},
                          {QStringLiteral("cover"), qlonglong(3)},
                          {QStringLiteral("pages"), QVariantList(order.begin(), order.end())}});
    const QByteArray whole = fileBytes(bookList);
    // Keeps the bytes through order[1]'s id plus ten more, so the file ends shortly after order[1]
    // and the entries past it are lost.
    writeText(bookList, whole.left(whole.indexOf(order[1].toLatin1()) + order[1].size() + 10));

    const auto reopened = loaded();
    const auto mia = withId(reopened->users(), sample.miaId);
    ASSERT_TRUE(mia->loadBooks());
    const auto book = withId(mia->books(), sample.bookId);
    book->loadPages();
    QStringList pages;
    for (const auto &page : book->pages())
        pages.append(page->_id());
    // order[2] comes back from its folder, after the pages the file still lists.
    EXPECT_EQ(pages, (QStringList{order[0], order[1], order[2]}));
    EXPECT_EQ(book->title(), QStringLiteral("A Cat"));
    EXPECT_EQ(book->coverColor(), 3);
}

// A book whose page list names a folder outside the book is mended like any
// damaged list: the name stays in the kept file, never in the book.
TEST_F(MissingAndOddListsTest, AnUnsafePageNameIsKeptAsideNotListed)
{
    const QString bookList = sample.listPath(dataFolder(), DamagedList::Book);
    // The first entry points two folders up, outside the book.
    QVariantList pages{QStringLiteral("../..")};
    for (const QString &id : sample.pageIds)
        pages.append(id);
    writePlist(bookList, {{QStringLiteral("title"), QStringLiteral("A Cat")}, {QStringLiteral("cover"), qlonglong(3)},
                          {QStringLiteral("pages"), pages}});
    // The book is built directly from its id and its author's folder, without loading the author
    // first.
    StoryBook book(sample.bookId, dataFolder() + QLatin1Char('/') + sample.miaId);
    book.loadPages();
    EXPECT_EQ(idsOf(book.pages()), QSet<QString>(sample.pageIds.begin(), sample.pageIds.end()));
    ASSERT_EQ(asideFilesOf(bookList).size(), 1);
    // The unsafe name survives only in the aside copy.
    EXPECT_TRUE(fileBytes(asideFilesOf(bookList)[0]).contains("../.."));
}

// A page file that cannot be read shows an empty page and is left as it is
// until the child changes the page; then it is kept aside first.
TEST_F(MissingAndOddListsTest, AnUnreadablePageIsKeptAsideOnlyWhenChanged)
{
    const QString bookFolder = dataFolder() + QLatin1Char('/') + sample.miaId + QLatin1Char('/') + sample.bookId;
    const QString pageFile = bookFolder + QLatin1Char('/') + sample.pageIds[1] + QStringLiteral("/data.plist");
    // Forty bytes of the page file leave it unreadable.
    const QByteArray cut = fileBytes(pageFile).left(40);
    writeText(pageFile, cut);

    StoryPage page(sample.pageIds[1], bookFolder);
    EXPECT_TRUE(page.title().isEmpty());
    EXPECT_TRUE(page.lines().isEmpty());
    // Reading alone marks nothing as changed, so the cut file stays as it is and nothing is kept
    // aside.
    EXPECT_FALSE(page.changedSinceSaved());
    EXPECT_EQ(fileBytes(pageFile), cut);
    EXPECT_TRUE(asideFilesOf(pageFile).isEmpty());

    // The first change keeps the unreadable bytes aside, then writes the page.
    page.setPageTitle(QStringLiteral("drawn again"));
    const QStringList asides = asideFilesOf(pageFile);
    ASSERT_EQ(asides.size(), 1);
    EXPECT_EQ(fileBytes(asides[0]), cut);
    EXPECT_EQ(readPlist(pageFile).value(QStringLiteral("title")), QStringLiteral("drawn again"));
    // Once the file has been rewritten readable, later changes keep nothing aside.
    page.setPageTitle(QStringLiteral("and again"));
    EXPECT_EQ(asideFilesOf(pageFile), asides);
}

} // namespace
