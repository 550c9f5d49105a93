/*
 * Tests StoreLock, the exclusive lock a writer takes on a store folder, against holders in other
 * processes started by running the test binary again as a child. A holder started by
 * startStoreHolder makes a refused acquire name its program and process id. A silent holder takes
 * the same file with flock alone, and whatever the file then contains must not be reported as a
 * holder. The tests also check waiting for a release, taking the lock after the holder is killed,
 * and a folder that cannot be written.
 */
#include "store/StoreLock.h"
#include "support/ChildProcess.h"
#include "support/StoreHolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// The child: locks the lock file in args[0] with flock alone, as a program
// that does not say who it is, says so, and keeps it for a minute.
const fwtest::ChildRegistration holdSilently(QStringLiteral("hold-silently"), [](const QStringList &args) {
    // Opens the lock file under the name StoreLock uses, creating it if needed; O_CLOEXEC keeps
    // the descriptor out of any process this child starts.
    const int fd = ::open(QFile::encodeName(args.value(0) + QLatin1Char('/') + StoreLock::fileName).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A non-blocking exclusive flock: if the lock is already held, the child exits 1 at once
    // instead of waiting.
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return 1;
    // The line is flushed because the parent treats readable output as its sign that the lock is
    // held.
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    QThread::sleep(60);
    return 0;
});

bool startSilentHolder(QProcess &child, const QString &folder)
{
    child.start(fwtest::selfExecutable(), {QStringLiteral("--child"), QStringLiteral("hold-silently"), folder});
    // Waits up to 60 s for the child's first output, which is printed only after it has locked.
    return child.waitForReadyRead(60000);
}

TEST(StoreLock, ASecondWriterWaitsThenGivesUpNamingTheHolder)
{
    QTemporaryDir dir;
    QProcess child;
    ASSERT_TRUE(fwtest::startStoreHolder(child, dir.path(), 5000));
    StoreLock lock(dir.path());
    // acquire waits at most 200 ms, fails, and must name the holder's program and process id.
    EXPECT_FALSE(lock.acquire(200ms));
    EXPECT_EQ(lock.errorString(), QStringLiteral("The story store is in use by %1 (process %2).")
                                      .arg(QFileInfo(fwtest::selfExecutable()).fileName())
                                      .arg(child.processId()));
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
    ASSERT_TRUE(fwtest::startStoreHolder(child, dir.path(), 300));
    StoreLock lock(dir.path());
    // acquire may wait up to 10 s and must succeed once the child releases the lock; exit code 0
    // shows the child ended normally.
    EXPECT_TRUE(lock.acquire(10s)) << qPrintable(lock.errorString());
    child.waitForFinished();
    EXPECT_EQ(child.exitCode(), 0);
}

// What another program left in the lock file names no process.
TEST(StoreLock, AHolderThatSaysNothingUsableIsNotNamed)
{
    // Each content is written after the child has locked, so the lock is held while the file says
    // nothing usable about a holder.
    for (const QByteArray &content : {QByteArray(), QByteArray("fablewick"), QByteArray("1234"),
                                      QByteArray("-5 fablewick\n"), QByteArray("\x01\x02 \xff\n")}) {
        // Traces the content in hex, so a failure shows which bytes were in the file.
        SCOPED_TRACE(content.toHex().constData());
        QTemporaryDir dir;
        QProcess child;
        ASSERT_TRUE(startSilentHolder(child, dir.path()));
        QFile file(dir.filePath(StoreLock::fileName));
        // Truncate replaces whatever the file held; the child's flock stays held because it
        // belongs to the child's open descriptor.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        StoreLock lock(dir.path());
        EXPECT_FALSE(lock.acquire(50ms));
        EXPECT_EQ(lock.errorString(), QStringLiteral("The story store is busy (another Fablewick is using it)"));
        child.kill();
        child.waitForFinished();
    }
}

TEST(StoreLock, AStoreThatCannotBeWrittenNeedsNoLock)
{
    // A folder under /proc cannot be created, and acquire must still return true at once.
    StoreLock lock(QStringLiteral("/proc/no-such-store"));
    EXPECT_TRUE(lock.acquire(0ms));
}

} // namespace
