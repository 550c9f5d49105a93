#pragma once

#include <QObject>

#include <chrono>

// A repeating tick, such as the countdown's once a second. The editor's comes
// from a timer; a test's from a clock it moves on itself.
class TickSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Ticks every interval from now on; a running tick starts afresh.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    void ticked();
};
