/*
 * Turns press, move, release and cancel calls into tap signals. A press is remembered until it
 * moves more than allowableMovement or is cancelled. Its release becomes a pending tap, held for
 * the system double-click interval. A second release within doubleTapDistance of it emits
 * doubleTapped; the timer running out, a farther tap or a cancel emits tapped.
 */
#include "canvas/TapRecognizer.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>

TapRecognizer::TapRecognizer(QObject *parent) : QObject(parent)
{
    m_secondTapTimer.setSingleShot(true);
    connect(&m_secondTapTimer, &QTimer::timeout, this, &TapRecognizer::reportPendingTap);
}

void TapRecognizer::press(QPointF position)
{
    m_pressedAt = position;
}

void TapRecognizer::move(QPointF position)
{
    if (m_pressedAt && QLineF(*m_pressedAt, position).length() > allowableMovement)
        cancel();
}

void TapRecognizer::cancel()
{
    m_pressedAt.reset();
    // A second touch that is no tap ends the wait for a double tap.
    if (m_pendingTap) {
        m_secondTapTimer.stop();
        reportPendingTap();
    }
}

void TapRecognizer::release(QPointF position)
{
    // A release whose press was cancelled or moved too far counts for nothing.
    if (!m_pressedAt)
        return;
    m_pressedAt.reset();
    if (m_pendingTap && QLineF(*m_pendingTap, position).length() <= doubleTapDistance) {
        m_secondTapTimer.stop();
        m_pendingTap.reset();
        Q_EMIT doubleTapped(position);
        return;
    }
    // A release too far from the pending tap reports the old tap first, then starts a new wait.
    if (m_pendingTap) {
        m_secondTapTimer.stop();
        reportPendingTap();
    }
    m_pendingTap = position;
    m_secondTapTimer.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void TapRecognizer::reportPendingTap()
{
    if (!m_pendingTap)
        return;
    const QPointF position = *m_pendingTap;
    m_pendingTap.reset();
    Q_EMIT tapped(position);
}
