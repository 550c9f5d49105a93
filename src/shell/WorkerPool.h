#pragma once

#include <QList>
#include <QThread>
#include <QThreadPool>

// A pool of worker threads for background work of our own (portraits,
// covers, thumbnails). Every worker pool is known while it exists, so that
// the end of the program can cancel the work still queued in all of them and
// wait for the work that runs (see BackgroundWork::finishAll()). Made and
// destroyed on the main thread.
class WorkerPool : public QThreadPool
{
public:
    explicit WorkerPool(int maxThreadCount, QThread::Priority priority = QThread::InheritPriority);
    // Cancels the work still queued and waits for the work that runs.
    ~WorkerPool() override;
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    // Cancels the work still queued in every worker pool, then waits for the
    // work that runs in each.
    static void stopAll();

private:
    static QList<WorkerPool *> &all();
};
