/*
 * Tests importing book packages. SetUp gives every test authors Anna and Ben, a book "Sea" for
 * Anna with cover 3, and a PackageImportQueue on the presenter. Packages come from
 * BookPackage::exportBook, from hand-built zips, from drops or from the export dialog. Each
 * package enqueued opens an author picker, picking an author ends in an alert, and answering the
 * alert finishes that package. bookTitles goes through reread and bookFolders lists folders on
 * disk, so the checks see what was written, not objects held in memory.
 */
#include "LibraryScreen.h"

#include "library/AuthorsViewController.h"
#include "library/BookPackageSaver.h"
#include "library/PackageImportQueue.h"
#include "library/StoryBookCell.h"
#include "library/StoryCreateBookViewController.h"
#include "library/StoryHomeViewController.h"
#include "platform/PropertyList.h"
#include "store/BookPackage.h"
#include "support/ZipFixture.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>

using fwtest::LibraryScreen;

namespace {

class PackageImportTest : public LibraryScreen
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so the store and presenter exist before authors and
        // the queue are made.
        LibraryScreen::SetUp();
        anna = addAuthor(QStringLiteral("Anna"));
        ben = addAuthor(QStringLiteral("Ben"));
        sea = addBook(*anna, QStringLiteral("Sea"), 3);
        queue = new PackageImportQueue(presenter(), presenter());
    }

    QString packageOf(const std::shared_ptr<StoryBook> &book)
    {
        // exportBook yields an optional path. A failed export is reported here, and the caller
        // gets an empty string.
        const auto path = BookPackage::exportBook(*book);
        EXPECT_TRUE(path);
        return path.value_or(QString());
    }

    // The picker the queue opened for the next package, once it is on screen.
    AuthorsViewController *picker()
    {
        EXPECT_EVENTUALLY(shown<AuthorsViewController>().size() == 1);
        // value(0) returns nullptr when no picker appeared, and EXPECT_EVENTUALLY has already
        // recorded that failure.
        return shown<AuthorsViewController>().value(0);
    }

    void pickAuthor(const QString &name)
    {
        AuthorsViewController *current = picker();
        ASSERT_TRUE(current);
        // Clicks the first cell with the given name, and fails the test when no cell has it.
        for (StoryBookCell *cell : current->cells()) {
            if (cell->name() == name)
                return click(cell);
        }
        FAIL() << "no tile for " << name.toStdString();
    }

    QStringList bookTitles(const StoryUser &author)
    {
        QStringList titles;
        for (const auto &book : reread(author)->books())
            titles.append(book->title());
        return titles;
    }

    QStringList bookFolders(const StoryUser &author) const
    {
        // Hidden is included, so a folder whose name starts with a dot still counts as something
        // left behind.
        return QDir(author.basePath()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::shared_ptr<StoryUser> anna;
    std::shared_ptr<StoryUser> ben;
    std::shared_ptr<StoryBook> sea;
    PackageImportQueue *queue = nullptr;
};

TEST_F(PackageImportTest, CancelAddsNothingConfirmShowsTheBookAndASecondImportAsksFirst)
{
    StoryLibraryViewController *library = openLibrary(ben);
    const QString package = packageOf(sea);

    queue->enqueue({package});
    // QPointer becomes null once the picker is deleted, which is what the check after Cancel
    // relies on.
    QPointer<AuthorsViewController> first = picker();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel()->text(), QStringLiteral("Pick an Author"));
    auto *cancel = first->outlet<StoryButton>(QStringLiteral("doneButton"));
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    click(cancel);
    EXPECT_FALSE(first);
    EXPECT_TRUE(bookTitles(*ben).isEmpty());
    EXPECT_TRUE(bookFolders(*ben).isEmpty());

    queue->enqueue({package});
    pickAuthor(QStringLiteral("Ben"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Book Imported!"));
    answerAlert(QStringLiteral("OK"));
    EXPECT_TRUE(shown<AuthorsViewController>().isEmpty());
    EXPECT_EQ(bookTitles(*ben), QStringList{QStringLiteral("Sea")});
    // refreshBooks brings the book into the open library.
    ASSERT_EVENTUALLY(tile(library, 0) && tile(library, 0)->name() == QStringLiteral("Sea"));

    // Ben's copy changes; importing the package again asks, then replaces it whole.
    const QString imported = ben->basePath() + QLatin1Char('/') + sea->_id();
    // An extra file in Ben's copy that only a whole replacement removes.
    ASSERT_TRUE(QFile(imported + QStringLiteral("/stray.txt")).open(QIODevice::WriteOnly));
    queue->enqueue({package});
    QPointer<AuthorsViewController> again = picker();
    pickAuthor(QStringLiteral("Ben"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Replace \"Sea\"?"));
    EXPECT_EQ(titlesOf(alert()), (QStringList{QStringLiteral("Replace"), QStringLiteral("Cancel")}));
    answerAlert(QStringLiteral("Cancel"));
    EXPECT_TRUE(again) << "the picker stays for another choice";
    EXPECT_TRUE(QFileInfo::exists(imported + QStringLiteral("/stray.txt")));

    pickAuthor(QStringLiteral("Ben"));
    answerAlert(QStringLiteral("Replace"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Book Imported!"));
    answerAlert(QStringLiteral("OK"));
    EXPECT_EQ(bookTitles(*ben), QStringList{QStringLiteral("Sea")});
    EXPECT_FALSE(QFileInfo::exists(imported + QStringLiteral("/stray.txt"))) << "replaced whole";
}

TEST_F(PackageImportTest, SeveralPackagesOpenThePickerInTurn)
{
    const QString sky = packageOf(addBook(*anna, QStringLiteral("Sky"), 1));
    queue->enqueue({packageOf(sea), sky});
    ASSERT_TRUE(picker());
    // While the first package's picker is open, the second one waits in the queue.
    EXPECT_EQ(queue->waiting(), 1) << "the second waits for the first";
    pickAuthor(QStringLiteral("Ben"));
    answerAlert(QStringLiteral("OK"));
    pickAuthor(QStringLiteral("Ben"));
    answerAlert(QStringLiteral("OK"));
    EXPECT_EQ(queue->waiting(), 0);
    // Sky is imported second and is newest, so it comes first.
    EXPECT_EQ(bookTitles(*ben), (QStringList{QStringLiteral("Sky"), QStringLiteral("Sea")}));
}

TEST_F(PackageImportTest, EveryRefusedPackageSaysWhyInOneAlertAndAddsNothing)
{
    const QString bookId = sea->_id();
    // Every entry in a package sits under a folder named after the book's _id. The cases break
    // that layout or the sizes in turn.
    const QString top = bookId + QLatin1Char('/');
    // A minimal book list with a title and no pages. It is enough for the package to get past its
    // first check.
    const QByteArray bookFile = PropertyList::toXml(QVariantMap{{QStringLiteral("title"), QStringLiteral("Evil")},
                                                                {QStringLiteral("pages"), QVariantList{}}});
    const QString notABook = QStringLiteral("This file is not a Fablewick book");
    const QString tooLarge = QStringLiteral("This book is too large to import");
    const struct {
        const char *what;
        QString fileName;
        std::function<void(const QString &)> write;
        QString title;
    } cases[] = {
        {"not a zip", bookId + ".fablewick", [](const QString &path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write("just some text");
         }, notABook},
        {"parent folder in a name", bookId + ".fablewick", [&](const QString &path) {
             ZipFixture zip(path);
             zip.add(top + "data.plist", bookFile);
             zip.add(top + "../escaped.txt", "x");
         }, notABook},
        {"name differs from the folder", QStringLiteral("ABC.fablewick"), [&](const QString &path) {
             ZipFixture(path).add(top + "data.plist", bookFile);
         }, notABook},
        {"symbolic link", bookId + ".fablewick", [&](const QString &path) {
             ZipFixture zip(path);
             zip.add(top + "data.plist", bookFile);
             // 0120777 is the POSIX symbolic-link file type with 0777 permissions, so the entry is
             // stored as a link.
             zip.add(top + "link", "/etc/passwd", 0120777);
         }, notABook},
        {"claims more than 2 GiB", bookId + ".fablewick", [&](const QString &path) {
             ZipFixture zip(path);
             zip.add(top + "data.plist", bookFile);
             // 3ULL << 30 is 3221225472 bytes, which is 3 GiB, claimed for an entry that holds one
             // byte.
             zip.addClaimingSize(top + "big", "x", 3ULL << 30);
         }, tooLarge},
        {"zip bomb", bookId + ".fablewick", [&](const QString &path) {
             ZipFixture zip(path);
             zip.add(top + "data.plist", bookFile);
             // 40 << 20 is 41943040 zero bytes, which is 40 MiB.
             zip.add(top + "zeros", QByteArray(40 << 20, '\0'), 0100644, true);
         }, tooLarge},
        {"gone before the author was picked", bookId + ".fablewick", [](const QString &) {},
         QStringLiteral("This file cannot be found")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = temporary() + QStringLiteral("/hostile/") + c.fileName;
        // A fresh folder for each case keeps an earlier case's file from being imported in its
        // place.
        QDir(temporary() + QStringLiteral("/hostile")).removeRecursively();
        QDir().mkpath(temporary() + QStringLiteral("/hostile"));
        c.write(path);
        queue->enqueue({path});
        pickAuthor(QStringLiteral("Ben"));
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->title(), c.title);
        EXPECT_TRUE(alert()->message().contains(QStringLiteral("Nothing was added."))) << qPrintable(alert()->message());
        answerAlert(QStringLiteral("OK"));
        EXPECT_TRUE(shown<AuthorsViewController>().isEmpty());
        // After OK no second alert follows: each refused package is reported once.
        EXPECT_EQ(alert(), nullptr) << "one alert";
        EXPECT_TRUE(bookTitles(*ben).isEmpty());
        EXPECT_TRUE(bookFolders(*ben).isEmpty()) << qPrintable(bookFolders(*ben).join(u','));
    }
}

// Drags as a file manager makes them: file URLs.
class PackageDropTest : public PackageImportTest
{
protected:
    // Whether the screen takes the drag, and then the drop.
    bool drop(QWidget *screen, const QString &path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // Both events go to the centre of the screen. The drop is sent only after the enter event
        // was accepted, as in a real drag.
        const QPoint at = screen->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(screen, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(screen, &dropped);
        return dropped.isAccepted();
    }
};

TEST_F(PackageDropTest, APackageDroppedOnTheHomeOrTheLibraryIsImportedAndNothingElseIsTaken)
{
    const QString picture = temporary() + QStringLiteral("/photo.png");
    photoOf(Qt::blue).save(picture);
    auto *home = StoryHomeViewController::viewControllerItself();
    presenter()->presentViewController(home);
    ASSERT_TRUE(waitForTransitions(&screen()));
    StoryViewController *library = openLibrary(ben);

    const struct {
        const char *where;
        QWidget *screen;
        std::shared_ptr<StoryBook> book;
    } screens[] = {{"library", library, sea}, {"home", home, addBook(*anna, QStringLiteral("Sky"), 1)}};
    for (const auto &target : screens) {
        SCOPED_TRACE(target.where);
        // A picture and a package path that does not exist are both refused at the enter event,
        // and no picker opens.
        EXPECT_FALSE(drop(target.screen, picture));
        EXPECT_FALSE(drop(target.screen, temporary() + QStringLiteral("/missing.fablewick")));
        EXPECT_TRUE(shown<AuthorsViewController>().isEmpty());
        EXPECT_TRUE(drop(target.screen, packageOf(target.book)));
        pickAuthor(QStringLiteral("Ben"));
        ASSERT_TRUE(alert());
        answerAlert(QStringLiteral("OK"));
        // The library is dismissed after its pass, so the home pass drops onto the home screen
        // beneath it.
        if (target.screen == library)
            library->dismissViewController();
        ASSERT_TRUE(waitForTransitions(&screen()));
    }
    // Sky is imported last, so it is listed first.
    EXPECT_EQ(bookTitles(*ben), (QStringList{QStringLiteral("Sky"), QStringLiteral("Sea")}));
}

// Where the grown-up actions are: the editing menu on a tablet, the book
// editor on a phone.
TEST_F(PackageImportTest, TheExportedPackageSavedThroughTheDialogImportsBackOnEveryDevice)
{
    const struct {
        const char *device;
        DeviceProfile profile;
    } devices[] = {{"tablet", DeviceProfile::tablet()}, {"phone", DeviceProfile::phone()}};
    for (const auto &device : devices) {
        SCOPED_TRACE(device.device);
        useDevice(device.profile);
        StoryLibraryViewController *library = openLibrary(anna);
        click(library->editButton());
        click(tile(library, 0));
        // A tablet reaches export through the editing menu, and a phone through the book editor's
        // export button.
        if (device.profile.isTablet()) {
            answerAlert(QStringLiteral("Export book package…"));
        } else {
            auto editors = shown<StoryCreateBookViewController>();
            ASSERT_EQ(editors.size(), 1);
            ASSERT_TRUE(editors.first()->exportButton());
            click(editors.first()->exportButton());
        }
        SaveCopyActivity *activity = library->packageSaver()->activity();
        ASSERT_TRUE(activity);
        ASSERT_EVENTUALLY(activity->dialog() && activity->dialog()->isVisible());
        auto *name = activity->dialog()->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), sea->_id() + QStringLiteral(".fablewick")) << "named as packages are, so that it imports";
        const QString saved = temporary() + QStringLiteral("/saved-%1/").arg(QLatin1String(device.device)) + name->text();
        QDir().mkpath(QFileInfo(saved).path());
        // Setting a full path in the name field makes the dialog save into this test's temporary
        // folder.
        name->setText(saved);
        QTest::keyClick(name, Qt::Key_Return);
        ASSERT_EVENTUALLY(alert() != nullptr);
        EXPECT_EQ(alert()->title(), QStringLiteral("The book package has been saved"));
        answerAlert(QStringLiteral("OK"));
        ASSERT_TRUE(QFileInfo(saved).isFile());
        library->dismissViewController();
        ASSERT_TRUE(waitForTransitions(&screen()));

        // Into a fresh author each time.
        auto reader = addAuthor(QStringLiteral("Reader %1").arg(QLatin1String(device.device)));
        queue->enqueue({saved});
        pickAuthor(reader->name());
        answerAlert(QStringLiteral("OK"));
        EXPECT_EQ(bookTitles(*reader), QStringList{QStringLiteral("Sea")});
        // Cover 3 from Sea survives the round trip through the saved package.
        EXPECT_EQ(reread(*reader)->books().value(0)->coverColor(), 3);
    }
}

TEST_F(PackageImportTest, ANewBookOffersNoPackageExport)
{
    useDevice(DeviceProfile::phone());
    openLibrary(anna);
    // The editor is opened with no book, as it is for creating one. Its export button exists but
    // must stay hidden.
    auto *editor = StoryCreateBookViewController::viewControllerItself();
    editor->presentPopupFromViewController(presenter());
    ASSERT_TRUE(waitForTransitions(&screen()));
    ASSERT_TRUE(editor->exportButton());
    EXPECT_FALSE(editor->exportButton()->isVisible());
}

} // namespace
