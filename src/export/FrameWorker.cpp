/*
 * Lets pending frames be finished on Qt's global pool while the calling thread takes the results
 * in order from a deque of futures. forEachFrame drives a whole source through one worker, adding
 * cancellation and progress. The pool is widened in the constructor and narrowed by the same
 * amount in the destructor.
 */
#include "export/FrameWorker.h"

#include "export/ExportRun.h"
#include "export/ThreadNiceness.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <memory>

FrameWorker::FrameWorker(Handler handler, int inFlight)
    : m_handler(std::move(handler))
    , m_inFlight(size_t(std::max(1, inFlight)))
    , m_niceness(ThreadNiceness::current())
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // The window size is clamped to at least 1 and is the same number the destructor subtracts
    // again.
    pool->setMaxThreadCount(pool->maxThreadCount() + int(m_inFlight));
}

FrameWorker::~FrameWorker()
{
    // Waits for every queued task so none runs after the worker is gone; the finished pictures are
    // dropped unhandled.
    for (Job &job : m_jobs)
        job.frame.wait();
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(pool->maxThreadCount() - int(m_inFlight));
}

int FrameWorker::defaultInFlight()
{
    // One frame per core, and one more so the handler never waits for a
    // frame to begin.
    return QThread::idealThreadCount() + 1;
}

void FrameWorker::add(int index, ExportSource::PendingFrame frame)
{
    // With inFlight 3, adding the fourth frame first blocks on frame 0's future and hands it to
    // the handler, so at most three tasks are ever queued.
    if (m_jobs.size() >= m_inFlight)
        handleOldest();
    // Held by shared_ptr because packaged_task is move-only and the callable given to the pool
    // must be copyable.
    auto task = std::make_shared<std::packaged_task<QImage()>>(std::move(frame));
    m_jobs.push_back({index, task->get_future()});
    QThreadPool::globalInstance()->start([task, niceness = m_niceness] {
        ThreadNiceness::raiseTo(niceness);
        (*task)();
    });
}

void FrameWorker::finish()
{
    while (!m_jobs.empty())
        handleOldest();
}

void FrameWorker::handleOldest()
{
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    // get() blocks until the frame is finished and rethrows anything the task threw.
    m_handler(job.index, job.frame.get());
}

bool FrameWorker::forEachFrame(ExportSource &source, QSize frameSize, ExportRun &run, const Handler &handler)
{
    source.prepare(frameSize);
    // Counts the back page too, so 10 pages give frames 0 to 10.
    const int total = source.pageCount() + 1;
    FrameWorker frames([&](int index, const QImage &frame) {
        if (run.isCancelled())
            return;
        handler(index, frame);
        // The last frame's progress is left to the caller, which reports it once its file is
        // complete.
        if (index + 1 < total)
            run.reportProgress(index + 1, total);
    });
    for (int index = 0; index < total && !run.isCancelled(); ++index)
        frames.add(index, source.pendingFrame(index, frameSize, run));
    // After a cancel, no more frames are added and the rest are not handled; the destructor only
    // waits for them.
    if (!run.isCancelled())
        frames.finish();
    if (run.isCancelled()) {
        run.fail(QCoreApplication::translate("FrameWorker", "The export was cancelled."));
        return false;
    }
    return true;
}
