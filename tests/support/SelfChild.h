#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace fwtest {

// What a child run of the test program left behind.
struct ChildResult
{
    bool finished = false; // false when it was killed for taking too long
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs this test program's child entry `name` (see ChildProcess.h) in its own
// process with the given environment and waits for it.
ChildResult runSelfAsChild(const QString &name, const QStringList &args, const QProcessEnvironment &environment,
                           int timeoutMs = 60000);

} // namespace fwtest
