#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

#include <optional>

// Taps and double taps on the page, from the presses and releases of one
// finger (or the mouse, or a pen). A press that moves too far or is joined by
// another finger is no tap. A single tap is reported only once the time for
// a second tap has passed, so a double tap never also counts as a single one.
class TapRecognizer : public QObject
{
    Q_OBJECT
public:
    // How far a finger may move and still tap, and how far apart the two
    // taps of a double tap may be, in points.
    static constexpr qreal allowableMovement = 10;
    static constexpr qreal doubleTapDistance = 45;

    explicit TapRecognizer(QObject *parent = nullptr);

    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    // The current press is no tap.
    void cancel();

Q_SIGNALS:
    void tapped(QPointF position);
    void doubleTapped(QPointF position);

private:
    void reportPendingTap();

    std::optional<QPointF> m_pressedAt;
    std::optional<QPointF> m_pendingTap;
    QTimer m_secondTapTimer;
};
