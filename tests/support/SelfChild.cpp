#include "support/SelfChild.h"

#include "support/ChildProcess.h"

namespace fwtest {

ChildResult runSelfAsChild(const QString &name, const QStringList &args, const QProcessEnvironment &environment,
                           int timeoutMs)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(selfExecutable(), QStringList{QStringLiteral("--child"), name} + args);
    ChildResult result;
    result.finished = child.waitForFinished(timeoutMs);
    if (!result.finished) {
        child.kill();
        child.waitForFinished();
    }
    result.exitStatus = child.exitStatus();
    result.exitCode = child.exitCode();
    result.out = child.readAllStandardOutput();
    result.err = child.readAllStandardError();
    return result;
}

} // namespace fwtest
