/*
 * Lets a test hold a store's lock from another process. A child entry registered as
 * hold-store-lock takes the lock without waiting, announces it on standard output, sleeps for the
 * given time and exits.
 */
#include "support/StoreHolder.h"

#include "store/StoreLock.h"
#include "support/ChildProcess.h"

#include <QThread>

#include <cstdio>

namespace fwtest {

namespace {
using namespace std::chrono_literals;

const ChildRegistration holdLock(QStringLiteral("hold-store-lock"), [](const QStringList &args) {
    StoreLock lock(args.value(0));
    // With a zero timeout, a lock held elsewhere makes the child exit with 1 and print nothing, so
    // startStoreHolder returns false.
    if (!lock.acquire(0ms))
        return 1;
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    QThread::msleep(args.value(1).toULong());
    return 0;
});
} // namespace

bool startStoreHolder(QProcess &child, const QString &rootFolder, int milliseconds)
{
    child.start(selfExecutable(),
                {QStringLiteral("--child"), QStringLiteral("hold-store-lock"), rootFolder, QString::number(milliseconds)});
    // Expects the whole line in the first read, within up to 60 s.
    return child.waitForReadyRead(60000) && child.readAll() == "locked\n";
}

} // namespace fwtest
