#include "TestPaths.h"
#include "support/TutorialSeen.h"
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The window over the Linux accessibility bus, as a screen reader or switch
// access uses it: a private X server, D-Bus session and accessibility bus;
// every button of the home is found by its name, and pressing one works.
TEST(AccessibilityTest, HomeButtonsAreFoundByNameAndPressedOverAtSpi)
{
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString dbusRunSession = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (xvfbRun.isEmpty() || dbusRunSession.isEmpty() || !QFileInfo::exists(launcher)
        || QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import pyatspi")})
               != 0)
        GTEST_SKIP() << "needs xvfb-run, dbus-run-session, at-spi2-core and python3-pyatspi";

    QTemporaryDir home;
    ASSERT_TRUE(fwtest::markTutorialSeen(home.path()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FABLEWICK_HOME"), home.path());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    // Xvfb on a loaded machine now and then refuses the program's first
    // connection; a session that never showed the window is run again.
    QString output;
    int exitCode = -1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess session;
        session.setProcessEnvironment(environment);
        session.setProcessChannelMode(QProcess::MergedChannels);
        session.start(xvfbRun, {QStringLiteral("-a"), dbusRunSession, QStringLiteral("--"),
                                QStringLiteral(FABLEWICK_APP_TESTS_DIR "/atspi_session.sh"),
                                QStringLiteral(FABLEWICK_APP_PATH)});
        ASSERT_TRUE(session.waitForFinished(90000));
        output = QString::fromUtf8(session.readAll());
        exitCode = session.exitCode();
        if (!output.contains(QLatin1String("no display to open the window on"))
            && !output.contains(QLatin1String("could not connect to display")))
            break;
    }
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    for (const char *name : {"Grown-Ups", "Add Author", "Edit"})
        EXPECT_TRUE(output.contains(QStringLiteral("button: ") + QLatin1String(name))) << name;
    EXPECT_TRUE(output.contains(QLatin1String("appeared: Cancel"))) << output.toStdString();
}

} // namespace
