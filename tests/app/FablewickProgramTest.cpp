#include "TestPaths.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

class FablewickProgramTest : public ::testing::Test
{
protected:
    QProcessEnvironment environment(const QByteArray &platform) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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
        QDirIterator it(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // The store's lock file is the running window's, not a story.
            if (file.fileName().contains(QLatin1String("/Preferences/")) || file.fileName().contains(QLatin1String("/Logs/")) ||
                file.fileName().endsWith(QLatin1String("/Data/.lock")))
                continue;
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
        EXPECT_EQ(run.out, QStringLiteral("first frame\n")) << device;
    }
    EXPECT_EQ(homeFiles(), before);
}

} // namespace
