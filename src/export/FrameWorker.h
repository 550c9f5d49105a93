#pragma once

#include "export/ExportSource.h"

#include <QSize>

#include <deque>
#include <functional>
#include <future>

// Finishes the frames handed over on threads of their own, a few at once,
// and passes each finished frame to a handler on the calling thread, in the
// order they were handed over. At most `inFlight` frames are being finished
// at a time, so memory stays flat whatever the number of pages.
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
    std::deque<Job> m_jobs;
};
