/*
 * Runs the test binary as a child that installs the crash reporter and then dies in a chosen way,
 * and checks what the reporter leaves in a fresh Logs folder. The parent gives the child three
 * arguments: the logs path, a user identifier and a signal number. The child then raises that
 * signal, overflows the stack, or returns normally. In each crashing case the test expects exactly
 * one report that names the user and the signal and has a backtrace of several lines. In the
 * normal case it expects a normal exit and no report.
 */
#include "shell/CrashReporter.h"
#include "support/ChildProcess.h"
#include "support/SelfChild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// This is not a signal number. The child reads it as an order to overflow the stack instead of
// raising a signal.
constexpr int stackOverflow = -1;

// Recurses until the stack runs out; the volatile frame and limit keep it a
// real call the compiler cannot fold away.
volatile int recursionLimit = -1;

int recurseForever(int depth)
{
    // recursionLimit stays -1 and depth counts up from 0, so this test never ends the recursion.
    // The check only stops the compiler from proving the function endless.
    if (depth == recursionLimit)
        return 0;
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    // Adding frame[0] after the call keeps it from being a tail call, so each level keeps its own
    // 256-byte frame on the stack.
    return recurseForever(depth + 1) + frame[0];
}

// Installs the reporter, then dies on the signal named by number (0: ends
// normally; stackOverflow: overflows the stack).
const fwtest::ChildRegistration crashChild(QStringLiteral("install-and-die"), [](const QStringList &args) {
    // The reporter is installed before the process dies, so its handler is in place when the
    // signal arrives.
    CrashReporter::install(args.value(0), args.value(1));
    const int signalNumber = args.value(2).toInt();
    if (signalNumber == stackOverflow)
        return recurseForever(0);
    if (signalNumber != 0)
        std::raise(signalNumber);
    return 0;
});

struct CrashCase
{
    int signalNumber;
    const char *signalName; // as the report names it; null when no report is due
};

class CrashReporterTest : public ::testing::TestWithParam<CrashCase>
{
protected:
    // Each test gets its own temporary folder, so the count of crash reports starts at zero.
    QTemporaryDir data;
};

TEST_P(CrashReporterTest, AFatalSignalLeavesAReportAndStillEndsTheProcess)
{
    const CrashCase crash = GetParam();
    const QString logs = data.filePath(QStringLiteral("Logs"));
    const QString userIdentifier = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The sanitizers' own reports must not stand in for ours.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:handle_abort=0:handle_segv=0"));
    const fwtest::ChildResult run =
        fwtest::runSelfAsChild(QStringLiteral("install-and-die"),
                               {logs, userIdentifier, QString::number(crash.signalNumber)}, environment);
    // This only requires the child to have ended; whether it ended normally depends on the case
    // and is checked below.
    ASSERT_TRUE(run.finished);

    const QStringList reports = QDir(logs).entryList({QStringLiteral("crash-*.txt")}, QDir::Files);
    // A null signalName marks the case where the child returns 0.
    if (!crash.signalName) {
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
        EXPECT_TRUE(reports.isEmpty());
        return;
    }
    EXPECT_EQ(run.exitStatus, QProcess::CrashExit) << "the signal did not end the process";
    // Exactly one file must appear, so a crash that writes two reports fails too.
    ASSERT_EQ(reports.size(), 1);
    QFile report(QDir(logs).filePath(reports.first()));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("User identifier: ") + userIdentifier)) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Signal: ") + QLatin1String(crash.signalName))) << qPrintable(text);
    // Everything after the first "Backtrace:" line counts as the backtrace. At least three
    // newlines means several frames were written, and the test binary's own name must appear among
    // them.
    const QString backtrace = text.section(QStringLiteral("Backtrace:\n"), 1);
    EXPECT_GE(backtrace.count(QLatin1Char('\n')), 3) << qPrintable(text);
    EXPECT_TRUE(backtrace.contains(QStringLiteral("test_shell_CrashReporterTest"))) << qPrintable(text);
}

// A stack overflow is expected to be reported as SIGSEGV, the same name as a bad memory access.
INSTANTIATE_TEST_SUITE_P(Signals, CrashReporterTest,
                         ::testing::Values(CrashCase{SIGSEGV, "SIGSEGV"}, CrashCase{SIGABRT, "SIGABRT"},
                                           CrashCase{SIGFPE, "SIGFPE"},
                                           CrashCase{stackOverflow, "SIGSEGV"}, CrashCase{0, nullptr}));

} // namespace
