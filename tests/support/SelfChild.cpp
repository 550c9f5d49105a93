/*
 * Runs this test program again as a child entry, passing --child and the entry name before the
 * caller's arguments, and collects its exit state and output. The shorter overload passes the
 * longer one a callback that only waits up to 100 ms. Both therefore share one polling loop, which
 * ends when the child exits or the deadline passes; a child still running then is killed.
 */
#include "support/SelfChild.h"

#include "support/ChildProcess.h"

#include <QDeadlineTimer>

namespace fwtest {

ChildResult runSelfAsChild(const QString &name, const QStringList &args, const QProcessEnvironment &environment,
                           int timeoutMs)
{
    return runSelfAsChild(name, args, environment, [](QProcess &child) { child.waitForFinished(100); }, timeoutMs);
}

ChildResult runSelfAsChild(const QString &name, const QStringList &args, const QProcessEnvironment &environment,
                           const std::function<void(QProcess &child)> &whileRunning, int timeoutMs)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(selfExecutable(), QStringList{QStringLiteral("--child"), name} + args);
    child.waitForStarted();
    const QDeadlineTimer deadline(timeoutMs);
    // Each turn calls whileRunning, then waitForFinished(0) so QProcess notices an exit. A
    // callback that blocks delays the deadline check by as long as it blocks.
    while (child.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        whileRunning(child);
        child.waitForFinished(0);
    }
    ChildResult result;
    result.finished = child.state() == QProcess::NotRunning;
    if (!result.finished) {
        child.kill();
        child.waitForFinished();
    }
    result.exitStatus = child.exitStatus();
    result.exitCode = child.exitCode();
    // Output is read only after the child has ended, so everything it wrote stays buffered until
    // here.
    result.out = child.readAllStandardOutput();
    result.err = child.readAllStandardError();
    return result;
}

} // namespace fwtest
