/*
 * Tests each share activity against a private home folder. Saving to the camera roll puts movies
 * and pictures in their folders, numbers names that clash, refuses any archive with an unsafe
 * entry whole, and fails without posting when a folder cannot be written. Saving a copy goes
 * through a file dialog, mail and open-in go through outside programs or the desktop portal, and
 * copy goes to the clipboard. The run helper prepares and performs an activity on a window, lets a
 * test drive its dialog meanwhile, and checks that activityDidFinish came exactly once. Open-in
 * runs in a child copy of this program, registered as "open-in", on a private display or session
 * bus.
 */
#include "platform/NotificationCenter.h"
#include "share/CopyToPasteboardActivity.h"
#include "share/MailActivity.h"
#include "share/OpenInAnotherApplicationActivity.h"
#include "share/SaveCopyActivity.h"
#include "share/SaveToCameraRollActivity.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"
#include "support/ScopedImmutable.h"
#include "support/SelfChild.h"
#include "support/SessionBus.h"
#include "support/ShareHome.h"
#include "support/XvfbDisplay.h"
#include "support/ZipFixture.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFileInfo>
#include <QTimer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>

using fwtest::ShareHome;

namespace {

// One activityDidFinish answer: whether the activity completed, and its reason.
struct Finish {
    bool completed = false;
    QString reason;
};

// A 64 × 36 picture of one colour, encoded as JPEG, used as an archive entry or as a page's
// expected bytes.
QByteArray jpegBytes(const QColor &colour)
{
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    return bytes;
}

// Every name in a folder, hidden ones too, sorted.
QStringList namesIn(const QString &folder)
{
    // NoDotAndDotDot leaves out . and ..; Hidden and System make leftovers such as hidden
    // temporary files show up in the comparisons.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The whole content of a file, or empty bytes when it cannot be opened, so a missing file never
// equals a non-empty expectation.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens the file named by args[0]; exit code 0 when the activity completed,
// 1 when it failed with a reason.
const fwtest::ChildRegistration openInChild(QStringLiteral("open-in"), [](const QStringList &args) {
    // Runs in the child process started by runSelfAsChild with the name "open-in".
    OpenInAnotherApplicationActivity activity;
    std::optional<Finish> finish;
    QObject::connect(&activity, &ShareActivity::activityDidFinish,
                     [&](bool completed, const QString &reason) { finish = Finish{completed, reason}; });
    activity.prepareWithActivityItem({BookExportFormat::PDF, args.value(0), QStringLiteral("T"), QStringLiteral("A")});
    // No parent widget is given, since the child shows no window of its own.
    activity.performActivity(nullptr);
    // Exit code 3 means no answer came within 10 s.
    if (!QTest::qWaitFor([&] { return finish.has_value(); }, 10000))
        return 3;
    // The reason goes to stderr so the parent test can print it in its failure message.
    std::fprintf(stderr, "%s\n", qPrintable(finish->reason));
    // A cancel finishes without a reason, so it gets 2. That makes the exit codes 0 completed, 1
    // failed with a reason, 2 cancelled and 3 timed out.
    return finish->completed ? 0 : (finish->reason.isEmpty() ? 2 : 1);
});

// The desktop portal's "open with" chooser as a test stands it up on a
// private bus: it answers OpenFile with a request and then that request's
// Response with the answer it was given.
class FakeOpenUriPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")
public:
    // answer is the response code the later Response signal carries; the portal convention uses 0
    // for chosen, 1 for cancelled and 2 for other failures.
    FakeOpenUriPortal(QDBusConnection bus, uint answer) : m_bus(bus), m_answer(answer) {}

    // The options and the resolved file path of the last OpenFile call, for the test to check.
    QVariantMap options;
    QString openedFile;

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString &, const QDBusUnixFileDescriptor &file, const QVariantMap &given,
                             const QDBusMessage &call)
    {
        options = given;
        // The file arrives as a descriptor received into this process, so its path is read back
        // through this process's /proc/self/fd link.
        openedFile = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(file.fileDescriptor())).symLinkTarget();
        // The request path is the caller's unique bus name without its leading colon and with dots
        // as underscores, then the caller's handle_token. For example, ":1.42" with token "t"
        // gives …/request/1_42/t.
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString request = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/')
            + given.value(QStringLiteral("handle_token")).toString();
        // The Response is sent 50 ms later, so it follows the method reply that gives the caller
        // the request path.
        QTimer::singleShot(50, this, [this, request] {
            QDBusMessage response =
                QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            // The response code, then an empty results map.
            response << m_answer << QVariantMap();
            m_bus.send(response);
        });
        return QDBusObjectPath(request);
    }

private:
    QDBusConnection m_bus;
    uint m_answer;
};

class ShareActivitiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the test when the private home could not be set up.
        ASSERT_TRUE(home.isValid());
        connect();
    }

    // Prepares and performs the activity and waits for its one answer.
    std::optional<Finish> run(ShareActivity &activity, const CustomUrlActivityProvider &item,
                              const std::function<void()> &whilePerforming = {})
    {
        std::optional<Finish> finish;
        int answers = 0;
        // Every answer is counted, so a second activityDidFinish makes the test fail.
        QObject::connect(&activity, &ShareActivity::activityDidFinish, &activity,
                         [&](bool completed, const QString &reason) {
                             finish = Finish{completed, reason};
                             ++answers;
                         });
        activity.prepareWithActivityItem(item);
        activity.performActivity(&window);
        if (whilePerforming)
            whilePerforming();
        EXPECT_TRUE(QTest::qWaitFor([&] { return finish.has_value(); }, 5000)) << "the activity never ended";
        // A short wait after the first answer lets a late second answer be counted.
        QTest::qWait(20);
        EXPECT_EQ(answers, 1);
        // finish and answers are locals, so this connection must go before returning; the same
        // activity is run again in several tests.
        QObject::disconnect(&activity, &ShareActivity::activityDidFinish, &activity, nullptr);
        return finish;
    }

    // Writes movieBytes to a new file named after the title and returns a Movie item for it.
    CustomUrlActivityProvider movie(const QString &title = QStringLiteral("The Sea"))
    {
        const QString path = home.makeFile(QStringLiteral("Mia_") + title + QStringLiteral(".mp4"), movieBytes);
        return {BookExportFormat::Movie, path, title, QStringLiteral("Mia")};
    }

    // Any earlier archive at the same path is removed first, then the entries are zipped. The
    // item's title may differ from the archive's name, as the unusable title test uses.
    CustomUrlActivityProvider pictures(const QList<QPair<QString, QByteArray>> &entries,
                                       const QString &title = QStringLiteral("Trip"))
    {
        const QString path = home.outbox() + QStringLiteral("/Mia_Trip.zip");
        QFile::remove(path);
        ZipFixture zip(path);
        for (const auto &entry : entries)
            zip.add(entry.first, entry.second);
        zip.close();
        return {BookExportFormat::ImageSequence, path, title, QStringLiteral("Mia")};
    }

    // 12 bytes repeated 5000 times, 60 000 bytes, so a saved copy can be compared byte for byte.
    const QByteArray movieBytes = QByteArray("\x00\x00\x00\x18" "ftypmp42", 12).repeated(5000);
    ShareHome home;
    QWidget window;
    // Every notification posted during the test, with its name and object.
    QList<QPair<QString, QVariant>> posts;

private:
    void connect()
    {
        // The window is the context, so the connection ends when the fixture's window is
        // destroyed.
        QObject::connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, &window,
                         [this](const QString &name, const QVariant &object) { posts.append({name, object}); });
    }
};

TEST_F(ShareActivitiesTest, CameraRollTakesMoviesAndPicturesOnly)
{
    const struct {
        BookExportFormat format;
        bool offered;
    } cases[] = {{BookExportFormat::Movie, true},
                 {BookExportFormat::ImageSequence, true},
                 {BookExportFormat::Zip, true},
                 {BookExportFormat::PDF, false},
                 {BookExportFormat::BookPackage, false}};
    SaveToCameraRollActivity activity;
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.format));
        const CustomUrlActivityProvider item(c.format, home.outbox() + QStringLiteral("/f"), QStringLiteral("T"),
                                             QStringLiteral("A"));
        EXPECT_EQ(activity.canPerformWithActivityItem(item), c.offered);
    }
}

TEST_F(ShareActivitiesTest, MovieGoesToTheVideosFolderAndClashesAreNumbered)
{
    SaveToCameraRollActivity activity;
    const QStringList expected{QStringLiteral("Mia_The Sea.mp4"), QStringLiteral("Mia_The Sea (2).mp4"),
                               QStringLiteral("Mia_The Sea (3).mp4")};
    // Each run saves the same movie again: the first copy keeps the plain name, and later ones get
    // " (2)" and " (3)".
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const std::optional<Finish> finish = run(activity, movie());
        ASSERT_TRUE(finish);
        EXPECT_TRUE(finish->completed) << finish->reason.toStdString();
        EXPECT_EQ(bytesOf(home.videos() + QLatin1Char('/') + expected[i]), movieBytes);
        // One post for each save, and only once the file is in place.
        ASSERT_EQ(posts.size(), i + 1) << "posted once the file is there";
        EXPECT_EQ(posts.last().first, QStringLiteral("SaveToCameraRoll"));
        // Movie saves post no object; picture saves post "pictures".
        EXPECT_FALSE(posts.last().second.isValid());
    }
    // urlToYourVideo names the file the activity was given in the outbox, not a saved copy.
    EXPECT_EQ(activity.urlToYourVideo(), QUrl::fromLocalFile(home.outbox() + QStringLiteral("/Mia_The Sea.mp4")));
    QStringList saved = namesIn(home.videos());
    saved.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    // Both lists are sorted, so only the set of names is compared.
    EXPECT_EQ(saved, sortedExpected) << "no temporary file left";
}

TEST_F(ShareActivitiesTest, PicturesGoToAFolderNamedAfterTheBook)
{
    const QByteArray page1 = jpegBytes(Qt::red);
    const QByteArray page2 = jpegBytes(Qt::blue);
    const QByteArray last = jpegBytes(Qt::white);
    SaveToCameraRollActivity activity;
    // Picture folders take the book's title and are numbered the same way as movies.
    const QStringList folders{QStringLiteral("Trip"), QStringLiteral("Trip (2)"), QStringLiteral("Trip (3)")};
    for (int i = 0; i < folders.size(); ++i) {
        SCOPED_TRACE(i);
        const std::optional<Finish> finish = run(
            activity, pictures({{QStringLiteral("Trip_1.jpg"), page1}, {QStringLiteral("Trip_2.jpg"), page2},
                                {QStringLiteral("last.jpg"), last}}));
        ASSERT_TRUE(finish);
        EXPECT_TRUE(finish->completed) << finish->reason.toStdString();
        const QString folder = home.pictures() + QLatin1Char('/') + folders[i];
        EXPECT_EQ(namesIn(folder),
                  (QStringList{QStringLiteral("Trip_1.jpg"), QStringLiteral("Trip_2.jpg"), QStringLiteral("last.jpg")}));
        EXPECT_EQ(bytesOf(folder + QStringLiteral("/Trip_2.jpg")), page2);
        // The back page must still be a readable picture after saving.
        EXPECT_FALSE(QImage(folder + QStringLiteral("/last.jpg")).isNull());
        ASSERT_EQ(posts.size(), i + 1);
        EXPECT_EQ(posts.last().first, QStringLiteral("SaveToCameraRoll"));
        EXPECT_EQ(posts.last().second.toString(), QStringLiteral("pictures"));
    }
    EXPECT_EQ(namesIn(home.pictures()), folders) << "no staging folder left";
}

TEST_F(ShareActivitiesTest, UnusableTitleNamesThePicturesFolderAfterTheArchive)
{
    SaveToCameraRollActivity activity;
    // ".." and an empty title cannot name a folder, so the folder takes the archive's name without
    // its extension; the second save is numbered.
    for (const QString &title : {QStringLiteral(".."), QStringLiteral("")}) {
        const std::optional<Finish> finish = run(activity, pictures({{QStringLiteral("last.jpg"), jpegBytes(Qt::white)}}, title));
        ASSERT_TRUE(finish);
        EXPECT_TRUE(finish->completed) << finish->reason.toStdString();
    }
    EXPECT_EQ(namesIn(home.pictures()), (QStringList{QStringLiteral("Mia_Trip"), QStringLiteral("Mia_Trip (2)")}));
    EXPECT_TRUE(namesIn(home.home()).contains(QStringLiteral("My Pictures")));
}

TEST_F(ShareActivitiesTest, HostileArchiveIsRefusedWhole)
{
    const QByteArray picture = jpegBytes(Qt::green);
    const struct {
        const char *name;
        QString entry;
        // mode is the Unix file mode stored with the entry: 0100644 is a regular file, 0120777 a
        // symbolic link and 0100755 an executable.
        unsigned mode;
    } cases[] = {
        {"parent folder", QStringLiteral("../escaped.jpg"), 0100644},
        {"absolute path", QStringLiteral("/tmp/escaped.jpg"), 0100644},
        {"sub-folder", QStringLiteral("inner/escaped.jpg"), 0100644},
        {"backslash", QStringLiteral("..\\escaped.jpg"), 0100644},
        {"symbolic link", QStringLiteral("escaped.jpg"), 0120777},
        {"not a picture", QStringLiteral("run.sh"), 0100755},
        {"hidden", QStringLiteral(".escaped.jpg"), 0100644},
    };
    SaveToCameraRollActivity activity;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = home.outbox() + QStringLiteral("/hostile.zip");
        QFile::remove(path);
        ZipFixture zip(path);
        // Each archive also holds one good page, so refusing it whole means that page must not be
        // saved either.
        zip.add(QStringLiteral("Trip_1.jpg"), picture);
        zip.add(c.entry, picture, c.mode);
        zip.close();
        const std::optional<Finish> finish =
            run(activity, {BookExportFormat::ImageSequence, path, QStringLiteral("Trip"), QStringLiteral("Mia")});
        ASSERT_TRUE(finish);
        EXPECT_FALSE(finish->completed);
        EXPECT_FALSE(finish->reason.isEmpty());
        EXPECT_TRUE(namesIn(home.pictures()).isEmpty()) << "nothing half-saved";
        // escaped.jpg must not appear in the home folder, which a "../" entry would reach.
        EXPECT_FALSE(QFile::exists(home.home() + QStringLiteral("/escaped.jpg")));
        EXPECT_TRUE(posts.isEmpty());
    }
}

TEST_F(ShareActivitiesTest, SaveThatCannotBeWrittenFailsAndPostsNothing)
{
    SaveToCameraRollActivity activity;
    ASSERT_TRUE(QDir().mkpath(home.videos()));
    ASSERT_TRUE(QDir().mkpath(home.pictures()));
    const struct {
        const char *name;
        QString folder;
        std::function<CustomUrlActivityProvider()> item;
    } cases[] = {
        {"movie", home.videos(), [this] { return movie(); }},
        {"pictures", home.pictures(),
         [this] { return pictures({{QStringLiteral("last.jpg"), jpegBytes(Qt::white)}}); }},
        {"missing file", home.videos(),
         [this] {
             // The source file does not exist, so nothing may be created in the videos folder.
             return CustomUrlActivityProvider(BookExportFormat::Movie, home.outbox() + QStringLiteral("/gone.mp4"),
                                              QStringLiteral("T"), QStringLiteral("A"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CustomUrlActivityProvider item = c.item();
        // The folder is locked only after the item is made. GTEST_SKIP inside the loop ends the
        // whole test.
        fwtest::ScopedImmutable locked(c.folder);
        if (!locked.flagged())
            GTEST_SKIP() << "this file system cannot lock a folder";
        const std::optional<Finish> finish = run(activity, item);
        ASSERT_TRUE(finish);
        EXPECT_FALSE(finish->completed);
        EXPECT_FALSE(finish->reason.isEmpty());
        EXPECT_TRUE(namesIn(c.folder).isEmpty());
        EXPECT_TRUE(posts.isEmpty());
    }
}

// A copy is named after its author and book, except a book package, whose
// name is the identifier importing it reads back.
TEST_F(ShareActivitiesTest, CopiesAreNamedAfterTheBookAndPackagesKeepTheirName)
{
    const QString package = QStringLiteral("/tmp/0F6E2B5C-1D1A-4C38-9B57-0D7C1E0E2A11.fablewick");
    const struct {
        BookExportFormat format;
        QString path;
        std::optional<QString> title;
        QString author;
        QString name;
    } cases[] = {
        {BookExportFormat::Movie, "/tmp/x/a.mp4", QStringLiteral("The Sea"), "Mia", "Mia_The Sea.mp4"},
        {BookExportFormat::PDF, "/tmp/x/a.pdf", QStringLiteral("The Sea"), "Mia", "Mia_The Sea.pdf"},
        {BookExportFormat::ImageSequence, "/tmp/x/a.zip", QStringLiteral("The Sea"), "Mia", "Mia_The Sea.zip"},
        {BookExportFormat::BookPackage, package, QStringLiteral("The Sea"), "Mia",
         "0F6E2B5C-1D1A-4C38-9B57-0D7C1E0E2A11.fablewick"},
        {BookExportFormat::PDF, "/tmp/x/a.pdf", std::nullopt, "", "a.pdf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(CustomUrlActivityProvider(c.format, c.path, c.title, c.author).suggestedFileName(), c.name);
    }
}

TEST_F(ShareActivitiesTest, SaveCopyStartsInTheDocumentsFolderWithTheBooksFileName)
{
    const QByteArray pdf("%PDF-1.4 a story");
    const QString source = home.makeFile(QStringLiteral("export.pdf"), pdf);
    const CustomUrlActivityProvider item(BookExportFormat::PDF, source, QStringLiteral("The Sea"), QStringLiteral("Mia"));
    SaveCopyActivity activity;
    // The dialog is checked while the activity runs: it must start in the documents folder with
    // the suggested name, and Return accepts it.
    const std::optional<Finish> finish = run(activity, item, [&] {
        QFileDialog *dialog = activity.dialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(QDir(dialog->directory()).absolutePath(), home.documents());
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), QStringLiteral("Mia_The Sea.pdf"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    ASSERT_TRUE(finish);
    EXPECT_TRUE(finish->completed) << finish->reason.toStdString();
    EXPECT_EQ(bytesOf(home.documents() + QStringLiteral("/Mia_The Sea.pdf")), pdf);
    // Only the copy may be in the documents folder, with no temporary file beside it.
    EXPECT_EQ(namesIn(home.documents()), QStringList{QStringLiteral("Mia_The Sea.pdf")});
}

// The window's screens live in a scaled scene; the dialog is a window of the
// desktop, not drawn into that scene at the screen's scale.
TEST_F(ShareActivitiesTest, SaveCopyDialogIsADesktopWindowOverAScaledScreen)
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    auto *screen = new QWidget;
    scene.addWidget(screen);
    view.show();
    const QString source = home.makeFile(QStringLiteral("export.pdf"), "%PDF-1.4");
    SaveCopyActivity activity;
    activity.prepareWithActivityItem({BookExportFormat::PDF, source, QStringLiteral("The Sea"), QStringLiteral("Mia")});
    activity.performActivity(screen);
    QFileDialog *dialog = activity.dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isWindow());
    // The dialog is parented to the view and not to the screen inside the scene, so it is a
    // desktop window at the desktop's scale.
    EXPECT_EQ(dialog->parentWidget(), &view);
    EXPECT_FALSE(dialog->graphicsProxyWidget());
    // Rejecting closes the dialog before the objects on the stack go away.
    dialog->reject();
}

TEST_F(ShareActivitiesTest, SaveCopyCancelledOrRefusedLeavesNothing)
{
    const QString source = home.makeFile(QStringLiteral("export.pdf"), "%PDF-1.4");
    const CustomUrlActivityProvider item(BookExportFormat::PDF, source, QStringLiteral("The Sea"), QStringLiteral("Mia"));
    const QString locked = home.home() + QStringLiteral("/Locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    // The folder is made unwritable; the test is skipped where that flag cannot be set.
    fwtest::ScopedImmutable lock(locked);
    if (!lock.flagged())
        GTEST_SKIP() << "this file system cannot lock a folder";
    SaveCopyActivity activity;
    const struct {
        const char *name;
        std::function<void(QFileDialog *)> answer;
        // Cancel and Escape finish without a reason; a refused write finishes with one.
        bool failed;
    } cases[] = {
        {"cancel", [](QFileDialog *dialog) { dialog->reject(); }, false},
        {"Esc", [](QFileDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, false},
        {"locked folder",
         [&](QFileDialog *dialog) {
             auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
             name->setText(locked + QStringLiteral("/copy.pdf"));
             QTest::keyClick(name, Qt::Key_Return);
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Finish> finish = run(activity, item, [&] {
            ASSERT_TRUE(activity.dialog());
            c.answer(activity.dialog());
        });
        ASSERT_TRUE(finish);
        EXPECT_FALSE(finish->completed);
        EXPECT_EQ(finish->reason.isEmpty(), !c.failed) << finish->reason.toStdString();
        EXPECT_TRUE(namesIn(home.documents()).isEmpty());
        // Nothing may be left in either folder, not even part of a copy.
        EXPECT_TRUE(namesIn(locked).isEmpty());
    }
}

// A name with spaces and both quotes reaches the program as one argument,
// with no shell in between.
TEST_F(ShareActivitiesTest, EmailAttachesTheFileWithTheSubject)
{
    // The program records the arguments it is called with, so the exact list can be compared.
    home.addFakeProgram(QStringLiteral("xdg-email"));
    const QString source = home.makeFile(QStringLiteral("Mia_The \"Big\" Sea's $(day).pdf"), "%PDF-1.4");
    MailActivity activity;
    activity.setSubject(QStringLiteral("I want to share a story with you"));
    const std::optional<Finish> finish =
        run(activity, {BookExportFormat::PDF, source, QStringLiteral("The \"Big\" Sea's $(day)"), QStringLiteral("Mia")});
    ASSERT_TRUE(finish);
    EXPECT_TRUE(finish->completed) << finish->reason.toStdString();
    // The subject and the attachment each arrive as one argument, the path unchanged.
    EXPECT_EQ(home.recordedArguments(QStringLiteral("xdg-email")),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                           QStringLiteral("I want to share a story with you"), QStringLiteral("--attach"), source}));
}

TEST_F(ShareActivitiesTest, EmailFailsWithAReasonWhenTheProgramFailsOrIsMissing)
{
    const QString source = home.makeFile(QStringLiteral("book.pdf"), "%PDF-1.4");
    const CustomUrlActivityProvider item(BookExportFormat::PDF, source, QStringLiteral("T"), QStringLiteral("A"));
    MailActivity activity;
    // This time the program exits with code 3; the reason must mention the code.
    home.addFakeProgram(QStringLiteral("xdg-email"), 3);
    std::optional<Finish> finish = run(activity, item);
    ASSERT_TRUE(finish);
    EXPECT_FALSE(finish->completed);
    EXPECT_TRUE(finish->reason.contains(QStringLiteral("3"))) << finish->reason.toStdString();

    const QByteArray path = qgetenv("PATH");
    // PATH points at a folder with no programs, so the mail program is missing. PATH is restored
    // right after, so later steps find their programs.
    qputenv("PATH", (home.home() + QStringLiteral("/empty")).toUtf8());
    finish = run(activity, item);
    qputenv("PATH", path);
    ASSERT_TRUE(finish);
    EXPECT_FALSE(finish->completed);
    EXPECT_FALSE(finish->reason.isEmpty());
}

// The desktop's services need a real display: the activity runs in a child
// of this program on a private X display, with a session bus that has no
// portal (the call fails and the desktop's own choice opens the file).
TEST_F(ShareActivitiesTest, OpenInHandsTheFileToTheDesktopsApplication)
{
    if (!fwtest::XvfbDisplay::missingPrograms().isEmpty())
        GTEST_SKIP() << fwtest::XvfbDisplay::missingPrograms().toStdString();
    fwtest::XvfbDisplay display;
    ASSERT_EQ(display.start(), QString());
    home.addFakeProgram(QStringLiteral("xdg-open"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // These variables are removed so the child's environment names no desktop session.
    for (const char *desktop : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        environment.remove(QString::fromLatin1(desktop));
    fwtest::SessionBus bus;
    // start returns an empty string on success, and only then is the new bus address given to the
    // child. Otherwise the child keeps the inherited address.
    if (bus.start().isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());

    const QString source = home.makeFile(QStringLiteral("Mia_The \"Big\" Sea's day.pdf"), "%PDF-1.4");
    const fwtest::ChildResult opened = fwtest::runSelfAsChild(QStringLiteral("open-in"), {source}, environment);
    EXPECT_TRUE(opened.succeeded()) << opened.err.toStdString();
    // Waits until the xdg-open program has recorded a call; it may come after the child exits.
    ASSERT_EVENTUALLY(!home.recordedArguments(QStringLiteral("xdg-open")).isEmpty());
    const QStringList arguments = home.recordedArguments(QStringLiteral("xdg-open"));
    ASSERT_EQ(arguments.size(), 1);
    // The one argument is a file URL of the source, path unchanged.
    EXPECT_EQ(QUrl(arguments.first()).toLocalFile(), source);

    const fwtest::ChildResult missing =
        fwtest::runSelfAsChild(QStringLiteral("open-in"), {source + QStringLiteral(".gone")}, environment);
    // A file that does not exist must make the child exit with 1, a failure with a reason.
    EXPECT_EQ(missing.exitCode, 1) << "a missing file fails with a reason";
}

// Where the desktop has a portal, its chooser is asked, and its answer is
// the activity's: chosen, cancelled, or failed. (The child has no display,
// so the desktop's own services could not have opened the file.)
TEST_F(ShareActivitiesTest, OpenInAsksTheDesktopPortalsChooser)
{
    fwtest::SessionBus bus;
    const QString started = bus.start();
    if (!started.isEmpty())
        GTEST_SKIP() << started.toStdString();
    // A connection of its own owns the portal's service name on the private bus, so the child
    // finds a portal there.
    QDBusConnection portalBus = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-portal"));
    ASSERT_TRUE(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    const QString source = home.makeFile(QStringLiteral("Mia_The \"Big\" Sea's day.pdf"), "%PDF-1.4");

    const struct {
        const char *name;
        uint answer;
        int exitCode;
    } cases[] = {{"chosen", 0, 0}, {"cancelled", 1, 2}, {"failed", 2, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeOpenUriPortal portal(portalBus, c.answer);
        ASSERT_TRUE(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                             QDBusConnection::ExportAllSlots));
        // Events are processed while waiting for the child, because the portal object lives in
        // this process and must answer its call.
        const fwtest::ChildResult opened = fwtest::runSelfAsChild(
            QStringLiteral("open-in"), {source}, environment, [](QProcess &) { QCoreApplication::processEvents(); });
        // Unregistered after each case so the next case can register a new portal on the same
        // path.
        portalBus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        EXPECT_TRUE(opened.finished);
        EXPECT_EQ(opened.exitCode, c.exitCode) << opened.err.toStdString();
        // The activity must ask the portal to show its chooser.
        EXPECT_EQ(portal.options.value(QStringLiteral("ask")), QVariant(true));
        EXPECT_EQ(portal.openedFile, source);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
}

TEST_F(ShareActivitiesTest, CopyPutsTheFileOnTheClipboard)
{
    const QString source = home.makeFile(QStringLiteral("Mia_The Sea.pdf"), "%PDF-1.4");
    CopyToPasteboardActivity activity;
    const std::optional<Finish> finish =
        run(activity, {BookExportFormat::PDF, source, QStringLiteral("The Sea"), QStringLiteral("Mia")});
    ASSERT_TRUE(finish);
    EXPECT_TRUE(finish->completed);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    const QUrl url = QUrl::fromLocalFile(source);
    EXPECT_EQ(data->urls(), QList<QUrl>{url});
    EXPECT_TRUE(data->hasFormat(QStringLiteral("text/uri-list")));
    // The GNOME copied-files format: the word "copy" on a line of its own, then the encoded URL.
    EXPECT_EQ(data->data(QStringLiteral("x-special/gnome-copied-files")), "copy\n" + url.toEncoded());
}

} // namespace

#include "ShareActivitiesTest.moc"
