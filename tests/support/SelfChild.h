#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace fwtest {

// What a child run of the test program left behind.
struct ChildResult
{
    bool finished = false; // false when it was killed for taking too long
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // Ended on its own, normally, with exit code 0.
    bool succeeded() const { return finished && exitStatus == QProcess::NormalExit && exitCode == 0; }
};

// Runs this test program's child entry `name` (see ChildProcess.h) in its own
// process with the given environment and waits for it.
ChildResult runSelfAsChild(const QString &name, const QStringList &args, const QProcessEnvironment &environment,
                           int timeoutMs = 60000);

// The same, calling whileRunning over and over (with the child, to write to
// it) for as long as the child runs; whileRunning should not block for long.
ChildResult runSelfAsChild(const QString &name, const QStringList &args, const QProcessEnvironment &environment,
                           const std::function<void(QProcess &child)> &whileRunning, int timeoutMs = 60000);

} // namespace fwtest
