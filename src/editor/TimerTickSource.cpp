/*
 * Implements TickSource with a QTimer it owns. Each timeout is forwarded as ticked(), and start,
 * stop and isActive pass straight to the timer.
 */
#include "editor/TimerTickSource.h"

TimerTickSource::TimerTickSource(QObject *parent)
    : TickSource(parent)
{
    // A precise timer keeps the ticks close to the interval, as a once-a-second countdown needs.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TickSource::ticked);
}

void TimerTickSource::start(std::chrono::milliseconds interval)
{
    m_timer.start(interval);
}

void TimerTickSource::stop()
{
    m_timer.stop();
}

bool TimerTickSource::isActive() const
{
    return m_timer.isActive();
}
