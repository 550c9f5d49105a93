/*
 * Tests BookPackage, which exports a book as a .fablewick zip and imports such a package into an
 * author of a temporary store. Setup makes two authors. richBook fills a book in the first, whose
 * export is imported into the second. Other tests build archives by hand with ZipFixture or damage
 * an export, and expect a refusal with a reason, no notification, and an empty author folder.
 * Binary property lists are produced with python3's plistlib, and those tests skip without it. The
 * memory-ceiling test reruns this binary as a child through a registered entry point, so the
 * address-space limit binds only that child.
 */
#include "platform/BinaryPlistReader.h"
#include "platform/NotificationCenter.h"
#include "platform/PropertyList.h"
#include "platform/ZipReader.h"
#include "store/BookPackage.h"
#include "store/StoryBook.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/FileLimits.h"
#include "support/ChildProcess.h"
#include "support/PageContentFile.h"
#include "support/SelfChild.h"
#include "support/SharedReferenceList.h"
#include "support/TempStore.h"
#include "support/ZipFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cstdio>

#include <sys/resource.h>

namespace {

using fwtest::TempStore;

// A fixed identifier that names both the package file and its single top-level folder in
// hand-built archives.
const QString kBookId = QStringLiteral("0A1B2C3D-0000-4000-8000-000000000001");

// A binary list of 30 arrays, each referencing the next one twice.
QByteArray referenceBomb()
{
    // Fully expanded, each of the 30 levels doubles the paths to the last object: 2^30, about a
    // billion, from 31 stored objects.
    constexpr int kLevels = 30;
    QByteArray bytes("bplist00");
    QByteArray table;
    for (int i = 0; i <= kLevels; ++i) {
        // Each offset-table entry is one byte holding the object's start. Every start stays below
        // 128, and the last object starts at 98.
        table.append(char(bytes.size()));
        bytes.append(i < kLevels ? QByteArray{"\xA2"} + char(i + 1) + char(i + 1) : QByteArray("\x51x"));
    }
    // 8 header bytes, plus 30 three-byte arrays, plus 2 bytes for the last object, gives 100.
    const int tableOffset = int(bytes.size());
    // The trailer's last byte holds the table offset, and byte 15 holds the object count, kLevels
    // + 1 = 31.
    QByteArray trailer(32, '\0');
    trailer[6] = 1;
    trailer[7] = 1;
    trailer[15] = char(kLevels + 1);
    trailer[31] = char(tableOffset);
    return bytes + table + trailer;
}

// The child: imports the package args[1] into a new author in the folder
// args[0] with its address space limited to args[2] bytes (not under the
// address sanitizer, which reserves terabytes), and prints why it was
// refused. Exit code 0 when refused, 1 when imported.
const fwtest::ChildRegistration importUnderCeiling(QStringLiteral("import-under-ceiling"), [](const QStringList &args) {
#ifndef __SANITIZE_ADDRESS__
    // Soft and hard limits are equal, so the child cannot raise its own ceiling. A failed
    // setrlimit exits with 2, which is neither outcome the parent expects.
    const rlimit ceiling{args.value(2).toULongLong(), args.value(2).toULongLong()};
    if (setrlimit(RLIMIT_AS, &ceiling) != 0)
        return 2;
#endif
    // The parent afterwards inspects the folder args[0]/A, which this author owns.
    StoryUser author(QStringLiteral("A"), args.value(0));
    if (!author.loadBooks())
        return 2;
    const auto result = BookPackage::importInto(author, args.value(1));
    // The error goes to stdout, where the parent searches for the expected reason.
    std::fputs(qPrintable(result.error), stdout);
    return result ? 1 : 0;
});

QString python()
{
    // Empty when python3 is not on the path; the tests that need it check this and skip.
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// The XML property list in Python's binary form.
QByteArray binaryForm(const QByteArray &xml)
{
    // plistlib loads the XML from stdin and writes it back in binary form. After the 30-second
    // wait, anything not yet written is lost, and the caller sees short or empty bytes.
    QProcess process;
    process.start(python(), {QStringLiteral("-c"),
                             QStringLiteral("import plistlib, sys\nsys.stdout.buffer.write(plistlib.dumps("
                                            "plistlib.loads(sys.stdin.buffer.read()), fmt=plistlib.FMT_BINARY))")});
    process.write(xml);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

class BookPackageTest : public TempStore
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first so that root() has a store to add authors to.
        TempStore::SetUp();
        mia = root().addUserWithAName(QStringLiteral("Mia"), QImage());
        mia->loadBooks();
        leo = root().addUserWithAName(QStringLiteral("Leo"), QImage());
        leo->loadBooks();
    }

    // A book with two pages, an item picture, a background and a narration.
    std::shared_ptr<StoryBook> richBook()
    {
        // Cover colour 6 is checked again after the round trip.
        auto book = mia->addBookWithTitle(QStringLiteral("Sea"), 6);
        auto first = book->addPageWithTitle(QStringLiteral("Fish"));
        book->addPageWithTitle(QStringLiteral("Boat"));
        // 5000 bytes of 'p' give the damage test a long run to find in the exported archive's
        // bytes.
        writeText(first->imagesFolderPath() + QStringLiteral("/sticker.png"), QByteArray(5000, 'p'));
        writeText(first->recordingPath(), QByteArray(3000, 'a'));
        auto item = std::make_shared<StoryImage>();
        item->setImagePath(first->imagesFolderPath() + QStringLiteral("/sticker.png"));
        item->setTransform(QTransform::fromScale(0.5, 0.5));
        PageContent content = fwtest::contentOf(*first);
        content.images = {item};
        // The background is named without an extension, while the file on disk is img_0003.png.
        // The round trip checks that it still resolves.
        content.bgImage = QStringLiteral("img_0003");
        writeText(first->imagesFolderPath() + QStringLiteral("/img_0003.png"), "background");
        EXPECT_TRUE(fwtest::storePageContent(*first, content));
        return book;
    }

    QStringList folderEntries(const StoryUser &user) const
    {
        // Hidden folders are listed too, so a leftover .import-* staging folder makes the folder
        // checks fail.
        return QDir(user.basePath()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::shared_ptr<StoryUser> mia;
    std::shared_ptr<StoryUser> leo;
};

TEST_F(BookPackageTest, ExportHasTheBookFolderAsItsOnlyTopLevelEntry)
{
    auto book = richBook();
    // The export lands in temporary() as <id>.fablewick.
    const auto path = book->exportBookAsFablewick();
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, temporary() + QLatin1Char('/') + book->_id() + QStringLiteral(".fablewick"));
    ZipReader reader(*path);
    ASSERT_TRUE(reader.open());
    QStringList names;
    // Every entry, not just data.plist, must sit under the book's identifier folder.
    for (bool more = reader.first(); more; more = reader.next()) {
        names.append(reader.current().name);
        EXPECT_TRUE(reader.current().name.startsWith(book->_id())) << qPrintable(reader.current().name);
    }
    EXPECT_TRUE(names.contains(book->_id() + QStringLiteral("/data.plist")));
    // A second export replaces the first.
    EXPECT_EQ(book->exportBookAsFablewick(), path);
}

TEST_F(BookPackageTest, RoundTripIntoAnotherAuthor)
{
    auto book = richBook();
    const QString path = *book->exportBookAsFablewick();
    // The spy starts before the import, so exactly one refreshBooks notice is attributed to it.
    QSignalSpy notifications(&NotificationCenter::defaultCenter(), &NotificationCenter::posted);
    const auto result = BookPackage::importInto(*leo, path);
    ASSERT_TRUE(result) << qPrintable(result.error);
    ASSERT_EQ(notifications.size(), 1);
    EXPECT_EQ(notifications[0][0].toString(), QStringLiteral("refreshBooks"));
    EXPECT_EQ(result.book->_id(), book->_id());
    EXPECT_EQ(result.book->title(), QStringLiteral("Sea"));
    EXPECT_EQ(result.book->coverColor(), 6);

    leo->loadBooks();
    ASSERT_EQ(leo->books().size(), 1);
    auto imported = leo->books()[0];
    EXPECT_EQ(imported->basePath(), leo->basePath() + QLatin1Char('/') + book->_id());
    imported->loadPages();
    ASSERT_EQ(imported->pages().size(), 2);
    const auto page = imported->pages()[0];
    EXPECT_TRUE(page->hasRecording());
    ASSERT_EQ(page->images().size(), 1);
    // The stored path names Mia's folder; the picture resolves in Leo's copy.
    EXPECT_TRUE(page->images()[0]->imagePath().startsWith(mia->basePath()));
    EXPECT_EQ(page->images()[0]->resolvedImagePath(), page->imagesFolderPath() + QStringLiteral("/sticker.png"));
    EXPECT_TRUE(QFileInfo(page->images()[0]->resolvedImagePath()).isFile());
    EXPECT_TRUE(page->getCurrentBgImagePath().endsWith(page->imagesFolderPath() + QStringLiteral("/img_0003.png")));
    // Only the book folder is left; no staging folder survives a successful import.
    EXPECT_EQ(folderEntries(*leo), QStringList{book->_id()});
}

TEST_F(BookPackageTest, ImportingTwiceReplacesTheFolder)
{
    auto book = richBook();
    const QString path = *book->exportBookAsFablewick();
    ASSERT_TRUE(BookPackage::importInto(*leo, path));
    ASSERT_TRUE(BookPackage::importInto(*leo, path));
    EXPECT_EQ(folderEntries(*leo), QStringList{book->_id()});
    leo->loadBooks();
    EXPECT_EQ(leo->books().size(), 1);
}

// Packages from elsewhere that must be refused, leaving nothing behind.
TEST_F(BookPackageTest, HostilePackagesAreRefused)
{
    // A minimal valid book file is added to most cases, so each case fails only for the fault it
    // builds.
    const QByteArray bookFile = PropertyList::toXml(QVariantMap{{QStringLiteral("title"), QStringLiteral("Evil")},
                                                                {QStringLiteral("cover"), qlonglong(1)},
                                                                {QStringLiteral("pages"), QVariantList{}}});
    const QString top = kBookId + QLatin1Char('/');
    const struct {
        const char *what;
        QString fileName;
        std::function<void(ZipFixture &)> build;
        const char *reason;
    } cases[] = {
        {"unsafe file name", QStringLiteral("..evil.fablewick"), [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); },
         "not a book identifier"},
        {"identifier too long", QString(65, QLatin1Char('A')) + QStringLiteral(".fablewick"),
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); }, "not a book identifier"},
        {"parent folder", kBookId + ".fablewick",
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); z.add(top + "../escaped.txt", "x"); }, "unsafe name"},
        {"absolute path", kBookId + ".fablewick",
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); z.add("/tmp/" + top + "x", "x"); }, "unsafe name"},
        {"backslash", kBookId + ".fablewick",
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); z.add(top + "..\\..\\x", "x"); }, "unsafe name"},
        {"second top-level folder", kBookId + ".fablewick",
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); z.add("OTHER/data.plist", bookFile); }, "does not match"},
        {"name differs from folder", QStringLiteral("ABC.fablewick"),
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); }, "does not match"},
        {"symbolic link", kBookId + ".fablewick",
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); z.add(top + "link", "/etc/passwd", 0120777); }, "link"},
        {"device file", kBookId + ".fablewick",
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); z.add(top + "dev", "", 0020666); }, "device"},
        {"too many entries", kBookId + ".fablewick",
         [&](ZipFixture &z) {
             z.add(top + "data.plist", bookFile);
             // 10001 empty entries plus the book file.
             for (int i = 0; i < 10001; ++i)
                 z.add(top + QStringLiteral("f%1").arg(i), QByteArray());
         },
         "too many"},
        {"claims more than 2 GiB", kBookId + ".fablewick",
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); z.addClaimingSize(top + "big", "x", 3ULL << 30); },
         "too large"},
        {"zip bomb", kBookId + ".fablewick",
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); z.add(top + "zeros", QByteArray(40 << 20, '\0'), 0100644, true); },
         "absurd"},
        {"many entries each within the ratio", kBookId + ".fablewick",
         [&](ZipFixture &z) {
             z.add(top + "data.plist", bookFile);
             // 70 entries each claim 1,048,575 bytes from one byte, about 73 MB together. The case
             // expects the total to be refused even though the case name says each entry stays
             // within the ratio.
             for (int i = 0; i < 70; ++i)
                 z.addClaimingSize(top + QStringLiteral("f%1").arg(i), "x", (1 << 20) - 1);
         },
         "absurd"},
        {"binary list that expands without end", kBookId + ".fablewick",
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); z.add(top + "P/data.plist", referenceBomb()); },
         "cannot be read"},
        {"entry larger than it claims", kBookId + ".fablewick",
         [&](ZipFixture &z) { z.add(top + "data.plist", bookFile); z.addClaimingSize(top + "liar", QByteArray(4096, 'x'), 10); },
         "damaged"},
        {"no book file", kBookId + ".fablewick", [&](ZipFixture &z) { z.add(top + "other.txt", "x"); }, "no book"},
        {"unreadable book file", kBookId + ".fablewick", [&](ZipFixture &z) { z.add(top + "data.plist", "garbage"); },
         "cannot be read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = temporary() + QStringLiteral("/case");
        // Each case starts from an empty folder, so a file left by one case cannot affect the
        // next.
        QDir(dir).removeRecursively();
        QDir().mkpath(dir + QStringLiteral("/sub"));
        // Unsafe file names are placed so that the path stays valid.
        const QString path = dir + QStringLiteral("/sub/") + c.fileName;
        {
            ZipFixture zip(path);
            c.build(zip);
        }
        QSignalSpy notifications(&NotificationCenter::defaultCenter(), &NotificationCenter::posted);
        const auto result = BookPackage::importInto(*leo, path);
        EXPECT_FALSE(result);
        EXPECT_TRUE(notifications.isEmpty());
        EXPECT_TRUE(result.error.contains(QString::fromLatin1(c.reason), Qt::CaseInsensitive)) << qPrintable(result.error);
        EXPECT_TRUE(leo->books().isEmpty());
        // The joined listing names whatever an import left behind.
        EXPECT_TRUE(folderEntries(*leo).isEmpty()) << qPrintable(folderEntries(*leo).join(u','));
        // The parent-folder case must not have written outside the author's folder.
        EXPECT_FALSE(QFileInfo::exists(temporary() + QStringLiteral("/escaped.txt")));
    }
}

TEST_F(BookPackageTest, DamagedArchivesAreRefused)
{
    auto book = richBook();
    const QString path = *book->exportBookAsFablewick();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Flip bytes inside the stored picture: its checksum no longer matches.
    const qsizetype at = bytes.indexOf(QByteArray(64, 'p'));
    ASSERT_GT(at, 0);
    // One byte is changed and the length is kept, so only the content check can catch it.
    bytes[at + 10] = 'q';
    file.seek(0);
    file.write(bytes);
    file.close();
    const auto result = BookPackage::importInto(*leo, path);
    EXPECT_FALSE(result);
    EXPECT_TRUE(folderEntries(*leo).isEmpty());

    QFile truncated(path);
    ASSERT_TRUE(truncated.open(QIODevice::ReadWrite));
    // Cutting the file to half its size removes the central directory.
    truncated.resize(bytes.size() / 2);
    truncated.close();
    EXPECT_FALSE(BookPackage::importInto(*leo, path));
    EXPECT_TRUE(folderEntries(*leo).isEmpty());
}

// An import whose process died leaves its staging folder; the next import
// into that author clears it.
TEST_F(BookPackageTest, StaleStagingFoldersAreRemovedAtTheNextImport)
{
    // The staging folder is hidden and named like an interrupted import, and it already holds a
    // file.
    const QString stale = leo->basePath() + QStringLiteral("/.import-0A1B2C3D-DEAD");
    writeText(stale + QStringLiteral("/P/data.plist"), "half");
    auto book = richBook();
    ASSERT_TRUE(BookPackage::importInto(*leo, *book->exportBookAsFablewick()));
    EXPECT_EQ(folderEntries(*leo), QStringList{book->_id()});
}

// The store's files are XML: binary lists of a package are written again
// in XML, with the same content.
TEST_F(BookPackageTest, BinaryListsOfAPackageBecomeXml)
{
    if (python().isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    auto book = richBook();
    book->loadPages();
    const QString pageFile = book->pages()[0]->basePath() + QStringLiteral("/data.plist");
    for (const QString &path : {book->metaPath(), pageFile}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Rewrites the book file and the first page's file in binary form before exporting.
        writeText(path, binaryForm(file.readAll()));
    }
    const auto result = BookPackage::importInto(*leo, *book->exportBookAsFablewick());
    ASSERT_TRUE(result) << qPrintable(result.error);
    EXPECT_EQ(result.book->title(), QStringLiteral("Sea"));
    for (const QString &path : {result.book->metaPath(),
                                result.book->basePath() + QLatin1Char('/') + book->pages()[0]->_id() + QStringLiteral("/data.plist")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The stored files must start with the XML declaration, whatever form the package used.
        EXPECT_TRUE(file.read(5) == "<?xml") << qPrintable(path);
    }
    result.book->loadPages();
    EXPECT_EQ(result.book->pages().size(), 2);
    EXPECT_EQ(result.book->pages()[0]->images().size(), 1);
}

// Packages of references to one shared object, from a few kilobytes to a
// megabyte, whose lists once grew to gigabytes when written as XML: each is
// refused under a memory ceiling of 1 GB, quickly, and leaves nothing behind.
TEST_F(BookPackageTest, SharedReferencePackagesAreRefusedUnderAMemoryCeiling)
{
    for (const auto &list : fwtest::growingLists()) {
        SCOPED_TRACE(list.what);
        const QString dir = temporary() + QStringLiteral("/case");
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + kBookId + QStringLiteral(".fablewick");
        {
            ZipFixture zip(path);
            // Each package holds only a book file built from the growing list.
            zip.add(kBookId + QStringLiteral("/data.plist"), list.bytes);
        }
        QElapsedTimer timer;
        timer.start();
        // 1ULL << 30 is 1,073,741,824 bytes of address space for the child.
        const auto child = fwtest::runSelfAsChild(
            QStringLiteral("import-under-ceiling"), {dir, path, QString::number(1ULL << 30)},
            QProcessEnvironment::systemEnvironment());
        // The size and time are printed for reading the log; no bound on the time is asserted.
        std::printf("%s: package of %lld bytes refused in %lld ms\n", list.what, QFileInfo(path).size(), timer.elapsed());
        EXPECT_TRUE(child.succeeded()) << child.exitCode << child.err.constData();
        EXPECT_TRUE(child.out.contains("would grow too large")) << child.out.constData();
        const QDir author(dir + QStringLiteral("/A"));
        // Only the author's own data.plist may remain, and its book list must be empty.
        EXPECT_EQ(author.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u','),
                  QStringLiteral("data.plist"));
        EXPECT_TRUE(readPlist(author.filePath(QStringLiteral("data.plist"))).value(QStringLiteral("books")).toList().isEmpty());
    }
}

// Every writer shares equal strings and numbers: a large page whose strokes
// share their colour, width and style comes in whole from its binary form.
TEST_F(BookPackageTest, HonestlySharedObjectsStillImport)
{
    if (python().isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    auto book = richBook();
    book->loadPages();
    StoryPage &page = *book->pages()[1];
    PageContent content = fwtest::contentOf(page);
    // A fixed seed gives the same page on every run.
    QRandomGenerator random(11);
    for (int s = 0; s < 1000; ++s) {
        // Every stroke is built with the same three arguments, so the binary form can share those
        // values among 1000 strokes.
        StoryLine line(3, 2, 1);
        QList<QPointF> points;
        for (int p = 0; p < 120; ++p)
            points.append({random.bounded(2048) / 2.0, random.bounded(1356) / 2.0});
        line.setVertexes(points);
        content.lines.append(line);
    }
    ASSERT_TRUE(fwtest::writePageFile(page, content));
    QFile file(page.metaPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    // More than the least every package may become, so the share of the package counts.
    ASSERT_GT(quint64(xml.size()), BinaryPlistReader::kMinOutputLimit);
    writeText(page.metaPath(), binaryForm(xml));

    const auto result = BookPackage::importInto(*leo, *book->exportBookAsFablewick());
    ASSERT_TRUE(result) << qPrintable(result.error);
    result.book->loadPages();
    ASSERT_EQ(result.book->pages().size(), 2);
    EXPECT_EQ(result.book->pages()[1]->lines().size(), 1000);
}

// An import that would leave less than a twentieth of the disk free is
// refused before anything is unpacked.
TEST_F(BookPackageTest, ImportKeepsSomeOfTheDiskFree)
{
    // A 1 MiB (1,048,576-byte) tmpfs; the test skips where one cannot be mounted.
    const fwtest::ScopedTmpfs disk(1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    // An author placed directly on the small disk, with no name.
    StoryUser author(std::nullopt, disk.path());
    ASSERT_TRUE(author.loadBooks());
    const QString path = temporary() + QLatin1Char('/') + kBookId + QStringLiteral(".fablewick");
    {
        ZipFixture zip(path);
        zip.add(kBookId + QStringLiteral("/data.plist"), PropertyList::toXml(QVariantMap{{QStringLiteral("pages"), QVariantList{}}}));
        // Unpacking 1,000,000 bytes would leave at most 48,576 bytes free, below a twentieth of
        // the disk (about 52,429).
        zip.add(kBookId + QStringLiteral("/P/picture.png"), QByteArray(1000 * 1000, 'x'), 0100644, true);
    }
    const auto result = BookPackage::importInto(author, path);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.error.contains(QLatin1String("free space"))) << qPrintable(result.error);
    // The refusal comes before unpacking, so no staging folder is left on the small disk.
    EXPECT_TRUE(folderEntries(author).isEmpty());
}

} // namespace
