/*
 * Ends a process with SIGTERM, waits five seconds, then kills it and waits without limit; a
 * process not running returns immediately.
 */
#include "support/ProcessEnd.h"

#include <QProcess>

namespace fwtest {

void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace fwtest
