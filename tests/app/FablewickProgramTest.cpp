/*
 * Runs the built program as its own process against a temporary home folder and checks its
 * command-line behaviour: the help text, the one-line refusal when no display is available, the
 * refusal of bad options, opening on each device without changing stored files, and quitting at
 * the first frame while many portraits are still being drawn. runProgram starts the process with
 * an environment from the fixture and collects its exit status and both outputs. environment marks
 * the tutorial as seen, points the program at the home folder and removes the display variables,
 * so only the chosen platform can open a window. homeFiles takes a snapshot of the home so a test
 * can compare it before and after runs.
 */
#include "TestPaths.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"
#include "support/TutorialSeen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The defaults (crashed, exit code -1, no output) are what a run that times out reports, so a hung
// program fails every check that follows.
struct ProgramRun {
    int exitCode = -1;
    bool crashed = true;
    QString out;
    QString err;
};

ProgramRun runProgram(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(FABLEWICK_APP_PATH), arguments);
    ProgramRun run;
    // After 60 seconds the process is killed and waited for, so QProcess is not destroyed while
    // the program still runs; the default ProgramRun is returned.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // The exit code means something only when crashed is false.
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

class FablewickProgramTest : public ::testing::Test
{
protected:
    // An empty platform removes QT_QPA_PLATFORM so the program chooses its own; "offscreen", "xcb"
    // or "wayland" is set as given. DISPLAY and WAYLAND_DISPLAY are always removed, so xcb and
    // wayland find no display to connect to.
    QProcessEnvironment environment(const QByteArray &platform) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        EXPECT_TRUE(fwtest::markTutorialSeen(m_home.path()));
        environment.insert(QStringLiteral("FABLEWICK_HOME"), m_home.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (platform.isEmpty())
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        return environment;
    }

    // Every file under the home folder with its contents.
    QMap<QString, QByteArray> homeFiles() const
    {
        QMap<QString, QByteArray> files;
        // Hidden files are included, so dot files are compared too; Preferences and Logs are
        // skipped, which leaves only story data in the comparison.
        QDirIterator it(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // The store's lock file is the running window's, not a story.
            if (file.fileName().contains(QLatin1String("/Preferences/")) || file.fileName().contains(QLatin1String("/Logs/")) ||
                file.fileName().endsWith(QLatin1String("/Data/.lock")))
                continue;
            // The result of open is ignored; a file that cannot be read is recorded with empty
            // contents.
            file.open(QIODevice::ReadOnly);
            files.insert(file.fileName(), file.readAll());
        }
        return files;
    }

    QTemporaryDir m_home;
};

TEST_F(FablewickProgramTest, HelpListsTheOptions)
{
    const ProgramRun run = runProgram({QStringLiteral("--help")}, environment({}));
    EXPECT_EQ(run.exitCode, 0);
    for (const char *option : {"--device", "--screen", "--fullscreen", "--data", "QT_QPA_PLATFORM=offscreen"})
        EXPECT_TRUE(run.out.contains(QLatin1String(option))) << option;
}

TEST_F(FablewickProgramTest, WithoutADisplayItSaysSoInOneLineAndExits1)
{
    // For each platform the program must end normally with exit code 1 and print exactly one line
    // to standard error that names both ways to get a display.
    for (const QByteArray &platform : {QByteArray(), QByteArray("xcb"), QByteArray("wayland")}) {
        SCOPED_TRACE(platform.constData());
        const ProgramRun run = runProgram({}, environment(platform));
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("QT_QPA_PLATFORM=offscreen")));
        EXPECT_TRUE(run.err.contains(QLatin1String("xvfb-run scripts/run")));
    }
}

TEST_F(FablewickProgramTest, BadOptionsAreRefused)
{
    // An unknown device value, an unknown option, and --data with no folder after it.
    for (const QStringList &arguments : {QStringList{QStringLiteral("--device"), QStringLiteral("watch")},
                                         QStringList{QStringLiteral("--frobnicate")},
                                         QStringList{QStringLiteral("--data")}}) {
        const ProgramRun run = runProgram(arguments, environment("offscreen"));
        EXPECT_EQ(run.exitCode, 1) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.startsWith(QLatin1String("fablewick: "))) << run.err.toStdString();
    }
}

TEST_F(FablewickProgramTest, OpensOnEveryDeviceAndAcceptsFilesWithoutChangingStories)
{
    // The store folder exists and a package with invalid contents is passed on the command line;
    // the snapshot is taken after the package is written, so after all four runs the home must
    // match byte for byte.
    QDir(m_home.path()).mkpath(QStringLiteral("Documents/Data"));
    const QString package = m_home.filePath(QStringLiteral("book.fablewick"));
    QFile file(package);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not really a package");
    file.close();
    const QMap<QString, QByteArray> before = homeFiles();
    for (const char *device : {"tablet", "phone", "phone-small", "1280x800@1"}) {
        const ProgramRun run = runProgram({QStringLiteral("--exit-after-first-frame"), QStringLiteral("--device"),
                                    QLatin1String(device), package},
                                   environment("offscreen"));
        EXPECT_FALSE(run.crashed) << device;
        EXPECT_EQ(run.exitCode, 0) << device << run.err.toStdString();
        // Nothing but the first-frame line may appear on standard output.
        EXPECT_EQ(run.out, QStringLiteral("first frame\n")) << device;
    }
    EXPECT_EQ(homeFiles(), before);
}

// The way a child closes the window at once: quit at the first frame, while
// the round portraits of many authors are still being decoded and drawn on
// worker threads. (tools/quit-soak runs this 200 times on a busy machine.)
TEST_F(FablewickProgramTest, QuitsAtOnceWhilePortraitsAreStillBeingMade)
{
    const QString documents = m_home.filePath(QStringLiteral("Documents"));
    // A large gradient photo gives each portrait real work to decode and scale; it is saved once
    // and copied to each of the 50 authors.
    QImage photo(1024, 768, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 1024, 768);
    gradient.setColorAt(0, Qt::darkCyan);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(photo.rect(), gradient);
    painter.end();
    const QString photoFile = m_home.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(photo.save(photoFile));
    StoryDataManager root(QStringLiteral("Data"), documents);
    for (int i = 1; i <= 50; ++i) {
        const auto author = root.addUserWithAName(QStringLiteral("Author %1").arg(i), {});
        // The author's folder is created first because QFile::copy does not create missing
        // folders.
        ASSERT_TRUE(author && QDir().mkpath(author->basePath()));
        ASSERT_TRUE(QFile::copy(photoFile, author->photoPath()));
    }
    // Ten runs, since a race between quitting and worker threads need not show up on every run.
    for (int run = 0; run < 10; ++run) {
        const ProgramRun quit = runProgram({QStringLiteral("--exit-after-first-frame"), QStringLiteral("--data"), documents},
                                           environment("offscreen"));
        EXPECT_FALSE(quit.crashed) << "run " << run << ' ' << quit.err.toStdString();
        EXPECT_EQ(quit.exitCode, 0) << "run " << run << ' ' << quit.err.toStdString();
        EXPECT_EQ(quit.out, QStringLiteral("first frame\n")) << "run " << run;
    }
}

} // namespace
