#pragma once

#include "export/ExportSource.h"
#include "export/HandoffQueue.h"

#include <functional>
#include <thread>

// Finishes the frames handed over and passes each to a handler, one at a
// time, on a thread of its own, so the export's thread can draw the next
// page meanwhile. At most one frame waits, so memory stays flat.
class FrameWorker
{
public:
    using Handler = std::function<void(int index, const QImage &frame)>;

    explicit FrameWorker(Handler handler);
    ~FrameWorker();
    FrameWorker(const FrameWorker &) = delete;
    FrameWorker &operator=(const FrameWorker &) = delete;

    void add(int index, ExportSource::PendingFrame frame);
    // Returns when every frame handed over has been handled.
    void finish();

private:
    struct Job {
        int index = 0;
        ExportSource::PendingFrame frame;
    };
    void run();

    Handler m_handler;
    HandoffQueue<Job> m_queue;
    std::thread m_thread;
};
