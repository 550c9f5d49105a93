#include "export/FrameWorker.h"

FrameWorker::FrameWorker(Handler handler)
    : m_handler(std::move(handler))
    , m_queue(1)
    , m_thread([this] { run(); })
{
}

FrameWorker::~FrameWorker()
{
    finish();
}

void FrameWorker::add(int index, ExportSource::PendingFrame frame)
{
    m_queue.push({index, std::move(frame)});
}

void FrameWorker::finish()
{
    m_queue.close();
    if (m_thread.joinable())
        m_thread.join();
}

void FrameWorker::run()
{
    while (std::optional<Job> job = m_queue.pop())
        m_handler(job->index, job->frame());
}
