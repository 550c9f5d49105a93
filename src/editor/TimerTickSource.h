#pragma once

#include "editor/TickSource.h"

#include <QTimer>

// Ticks from a precise timer of the event loop.
class TimerTickSource : public TickSource
{
    Q_OBJECT
public:
    explicit TimerTickSource(QObject *parent = nullptr);

    void start(std::chrono::milliseconds interval) override;
    void stop() override;
    bool isActive() const override;

private:
    QTimer m_timer;
};
