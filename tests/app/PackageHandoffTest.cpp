/*
 * Checks that a second program started on a store whose window is already running hands its
 * package paths to that window over a local socket and ends, and that the window drops connections
 * that do not carry a hand-off. SetUp builds a store with Leo and Mia and exports Mia's book "Sea"
 * as a package in the temporary folder. startWindow launches the program and polls with an empty
 * hand-off until the window answers, so later programs find it listening. runLater starts another
 * program on the same store. windowSaid collects the window's error output, where debug logging of
 * the library category is turned on, so tests can read what the window did. TearDown terminates
 * the window and kills it if it has not ended after ten seconds.
 */
#include "TestPaths.h"
#include "shell/InstanceHandoff.h"
#include "store/BookPackage.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"
#include "support/Eventually.h"
#include "support/TutorialSeen.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A window on a store of its own (Leo, and Mia with a book whose package is
// ready), started as a person would, and later programs on the same store.
class PackageHandoffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), documents());
        root->addUserWithAName(QStringLiteral("Leo"), QImage());
        auto mia = root->addUserWithAName(QStringLiteral("Mia"), QImage());
        mia->loadBooks();
        auto book = mia->addBookWithTitle(QStringLiteral("Sea"), 2);
        package = m_folder.filePath(book->_id() + QStringLiteral(".fablewick"));
        ASSERT_TRUE(BookPackage::exportBookTo(*book, package));
        storeFolder = root->basePath();
    }

    void TearDown() override
    {
        if (window.state() != QProcess::NotRunning) {
            window.terminate();
            if (!window.waitForFinished(10000))
                window.kill();
        }
    }

    QString documents() const { return m_folder.filePath(QStringLiteral("Documents")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        EXPECT_TRUE(fwtest::markTutorialSeen(m_folder.path()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("FABLEWICK_HOME"), m_folder.path());
        // Turns on the debug messages that windowSaid is searched for.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("fablewick.library.debug=true"));
        return environment;
    }

    QStringList arguments(const QStringList &files) const
    {
        return QStringList{QStringLiteral("--data"), documents()} + files;
    }

    void startWindow()
    {
        window.setProcessEnvironment(environment());
        window.start(QStringLiteral(FABLEWICK_APP_PATH), arguments({}));
        ASSERT_TRUE(window.waitForStarted());
        const InstanceHandoff handoff(storeFolder);
        // Polls for up to 30 seconds; the hand-off succeeds only once the window's server accepts
        // it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return handoff.handOff({}); }, 30000)) << "the window never answered";
    }

    // A later program on the same store: its exit code, or -1 when it did
    // not end on its own.
    int runLater(const QStringList &files)
    {
        QProcess later;
        later.setProcessEnvironment(environment());
        later.start(QStringLiteral(FABLEWICK_APP_PATH), arguments(files));
        // A program that has not ended after 20 seconds has not handed off its files; it is killed
        // and -1 is returned.
        if (!later.waitForFinished(20000)) {
            later.kill();
            later.waitForFinished();
            return -1;
        }
        return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
    }

    // What the window has said on its error output so far.
    QString windowSaid()
    {
        // Reading drains the process buffer, so earlier output is kept in m_said for later checks.
        m_said += QString::fromUtf8(window.readAllStandardError());
        return m_said;
    }

    QTemporaryDir m_folder;
    QString m_said;
    QString package;
    QString storeFolder;
    QProcess window;
};

TEST_F(PackageHandoffTest, ALaterProgramHandsItsPackagesToTheRunningWindowAndEnds)
{
    startWindow();
    const QString missing = m_folder.filePath(QStringLiteral("missing.fablewick"));
    // An existing package and a path that does not exist: the later program still exits with 0,
    // and the window opens exactly one picker and logs that the missing path was ignored.
    EXPECT_EQ(runLater({package, missing}), 0);
    const QString picked = QStringLiteral("picking an author for \"%1\"").arg(QFileInfo(package).fileName());
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowSaid().contains(picked); }, 10000)) << qPrintable(windowSaid());
    EXPECT_TRUE(windowSaid().contains(QStringLiteral("ignored a path that is not a file")));
    EXPECT_EQ(windowSaid().count(QStringLiteral("picking an author for")), 1) << "a missing file opens no picker";

    // Without files it only brings the window forward.
    EXPECT_EQ(runLater({}), 0);
    EXPECT_EQ(window.state(), QProcess::Running);
}

TEST_F(PackageHandoffTest, TheWindowLetsGoOfMessagesThatAreNotHandOffs)
{
    startWindow();
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"another protocol", QByteArrayLiteral("GET / HTTP/1.0\r\n\r\n")},
        {"too long", QByteArrayLiteral("fablewick-open 1\n") + QByteArray(InstanceHandoff::kMaxMessageBytes, 'a')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QLocalSocket socket;
        socket.connectToServer(InstanceHandoff(storeFolder).serverName());
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(c.bytes);
        socket.waitForBytesWritten(5000);
        // The socket may already be closed when write returns; otherwise it must close within five
        // seconds.
        EXPECT_TRUE(socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(5000));
        EXPECT_TRUE(socket.readAll().isEmpty()) << "no answer";
    }
    EXPECT_EQ(window.state(), QProcess::Running);
    EXPECT_EQ(runLater({package}), 0) << "and still takes a real hand-off";
}

} // namespace
