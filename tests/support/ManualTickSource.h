/*
 * A TickSource driven by the test's own clock: advance moves time on and emits ticked once for
 * each whole interval crossed, keeping the remainder for the next call.
 */
#pragma once

#include "editor/TickSource.h"

namespace fwtest {

// Ticks when the test moves its clock on: every interval passed since it
// started is one tick.
class ManualTickSource : public TickSource
{
    Q_OBJECT
public:
    using TickSource::TickSource;

    void start(std::chrono::milliseconds interval) override
    {
        m_interval = interval;
        // Restarting drops any time already counted.
        m_sinceTick = std::chrono::milliseconds(0);
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // Moves at most to the next tick boundary per step. With a 1000 ms interval and 300 ms already
    // counted, advance(2500) ticks after 700 and 1700 and leaves 800 counted. A slot that calls
    // stop() ends the loop.
    void advance(std::chrono::milliseconds by)
    {
        while (m_active && by.count() > 0) {
            const auto step = std::min(by, m_interval - m_sinceTick);
            m_sinceTick += step;
            by -= step;
            if (m_sinceTick == m_interval) {
                m_sinceTick = std::chrono::milliseconds(0);
                Q_EMIT ticked();
            }
        }
    }

private:
    std::chrono::milliseconds m_interval{1000};
    std::chrono::milliseconds m_sinceTick{0};
    bool m_active = false;
};

} // namespace fwtest
