/*
 * Keeps one process-wide atomic flag that finishAll sets before stopping the worker pools and
 * waiting for Qt's global pool. start reads the flag, so work offered after shutdown begins is
 * dropped.
 */
#include "shell/BackgroundWork.h"

#include "shell/WorkerPool.h"

#include <atomic>

namespace {
std::atomic<bool> &ending()
{
    // A function-local static, created on first use; being atomic, worker threads can read it
    // while the main thread sets it.
    static std::atomic<bool> flag{false};
    return flag;
}
} // namespace

namespace BackgroundWork {

bool start(QThreadPool *pool, std::function<void()> task)
{
    if (finishing())
        return false;
    pool->start(std::move(task));
    return true;
}

void finishAll()
{
    ending() = true;
    WorkerPool::stopAll();
    QThreadPool::globalInstance()->waitForDone();
}

bool finishing()
{
    return ending();
}

} // namespace BackgroundWork
