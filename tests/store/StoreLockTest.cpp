#include "store/StoreLock.h"
#include "support/ChildProcess.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace std::chrono_literals;

// The child: takes the lock of the store in args[0], says so, and keeps it
// for args[1] milliseconds.
const fwtest::ChildRegistration holdLock(QStringLiteral("hold-lock"), [](const QStringList &args) {
    StoreLock lock(args.value(0));
    if (!lock.acquire(0ms))
        return 1;
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    QThread::msleep(args.value(1).toULong());
    return 0;
});

QProcess *startHolder(QProcess &child, const QString &folder, int milliseconds)
{
    child.start(fwtest::selfExecutable(),
                {QStringLiteral("--child"), QStringLiteral("hold-lock"), folder, QString::number(milliseconds)});
    return child.waitForReadyRead(60000) ? &child : nullptr;
}

TEST(StoreLock, ASecondWriterWaitsThenGivesUpWithAReason)
{
    QTemporaryDir dir;
    QProcess child;
    ASSERT_TRUE(startHolder(child, dir.path(), 5000));
    StoreLock lock(dir.path());
    EXPECT_FALSE(lock.acquire(200ms));
    EXPECT_EQ(lock.errorString(), QStringLiteral("The story store is busy (another Fablewick is using it)"));
    child.kill();
    child.waitForFinished();
    // The kernel releases the lock of a process that ended, however it ended.
    StoreLock after(dir.path());
    EXPECT_TRUE(after.acquire(0ms));
}

TEST(StoreLock, AWaitingWriterGetsTheLockWhenItIsReleased)
{
    QTemporaryDir dir;
    QProcess child;
    ASSERT_TRUE(startHolder(child, dir.path(), 300));
    StoreLock lock(dir.path());
    EXPECT_TRUE(lock.acquire(10s)) << qPrintable(lock.errorString());
    child.waitForFinished();
    EXPECT_EQ(child.exitCode(), 0);
}

TEST(StoreLock, AStoreThatCannotBeWrittenNeedsNoLock)
{
    StoreLock lock(QStringLiteral("/proc/no-such-store"));
    EXPECT_TRUE(lock.acquire(0ms));
}

} // namespace
