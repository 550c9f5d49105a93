#pragma once

#include "export/ExportSource.h"

#include <QSize>

#include <deque>
#include <functional>
#include <future>

// Finishes the frames handed over on threads of Qt's global pool, a few at
// once, and passes each finished frame to a handler on the calling thread,
// in the order they were handed over. At most `inFlight` frames are being
// finished at a time, so memory stays flat whatever the number of pages.
//
// Qt splits a drawing of more than about a hundred spans (a pencil stamp
// with smoothed edges already) across its global pool unless it is drawn
// on a thread of that pool; for the many small drawings of a page the
// splitting cost more than the drawing. The pool gets `inFlight` threads
// more while the worker lives, so the window's own drawings never wait for
// a page. A borrowed thread is made as nice as the calling thread.
class FrameWorker
{
public:
    using Handler = std::function<void(int index, const QImage &frame)>;

    explicit FrameWorker(Handler handler, int inFlight = defaultInFlight());
    // Waits for the frames still being finished without handling them.
    ~FrameWorker();
    FrameWorker(const FrameWorker &) = delete;
    FrameWorker &operator=(const FrameWorker &) = delete;

    // May first hand the oldest finished frame to the handler.
    void add(int index, ExportSource::PendingFrame frame);
    // Hands every remaining frame to the handler.
    void finish();

    static int defaultInFlight();

    // Every frame of the source (its pages, then the back page) finished
    // this way and handed to handler in order; progress is told after each
    // but the last, which the caller tells when its file is finished. False,
    // with the failure told to run, when the export was cancelled.
    static bool forEachFrame(ExportSource &source, QSize frameSize, ExportRun &run, const Handler &handler);

private:
    struct Job {
        int index = 0;
        std::future<QImage> frame;
    };
    void handleOldest();

    Handler m_handler;
    size_t m_inFlight;
    int m_niceness;
    std::deque<Job> m_jobs;
};
