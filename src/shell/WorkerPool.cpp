/*
 * A QThreadPool that keeps itself in a static list for as long as it exists, so stopAll() can
 * reach every live pool.
 */
#include "shell/WorkerPool.h"

WorkerPool::WorkerPool(int maxThreadCount, QThread::Priority priority)
{
    setMaxThreadCount(maxThreadCount);
    setThreadPriority(priority);
    all().append(this);
}

WorkerPool::~WorkerPool()
{
    all().removeOne(this);
    clear();
    waitForDone();
}

void WorkerPool::stopAll()
{
    // Every queue is cleared before any wait, so queued work in one pool cannot start while
    // another pool is being waited on.
    for (WorkerPool *pool : std::as_const(all()))
        pool->clear();
    for (WorkerPool *pool : std::as_const(all()))
        pool->waitForDone();
}

QList<WorkerPool *> &WorkerPool::all()
{
    static QList<WorkerPool *> pools;
    return pools;
}
