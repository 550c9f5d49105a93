/*
 * Turns mouse presses and touches on the grip into start, move, finish and cancel signals carrying
 * global positions, and paints the grip as three rounded grey bars. One flag, m_dragging, is
 * shared by the mouse and touch paths. Moves and finishes are reported only while it is set, and a
 * cancel only when it was set.
 */
#include "editor/ReorderHandle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

#include <utility>

namespace {
constexpr int kBars = 3;
constexpr qreal kBarWidth = 22;
constexpr qreal kBarHeight = 3;
constexpr qreal kBarGap = 5;
const QColor kBarColor(149, 165, 166);
} // namespace

ReorderHandle::ReorderHandle(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setCursor(Qt::OpenHandCursor);
}

bool ReorderHandle::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        // Only the first touch point is followed; an event without points is still swallowed.
        if (touch->points().isEmpty())
            return true;
        const QPoint at = touch->points().first().globalPosition().toPoint();
        // A TouchUpdate that reaches the last branch has m_dragging false and does nothing, so in
        // effect that branch finishes only on TouchEnd.
        if (event->type() == QEvent::TouchBegin) {
            m_dragging = true;
            Q_EMIT dragStarted(at);
        } else if (event->type() == QEvent::TouchUpdate && m_dragging) {
            Q_EMIT dragMoved(at);
        } else if (m_dragging) {
            m_dragging = false;
            Q_EMIT dragFinished(at);
        }
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
    case QEvent::UngrabMouse:
        // std::exchange clears the flag and returns its old value, so dragCancelled is sent only
        // for a drag under way; the event still goes on to QWidget.
        if (std::exchange(m_dragging, false))
            Q_EMIT dragCancelled();
        return QWidget::event(event);
    default:
        return QWidget::event(event);
    }
}

void ReorderHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // The cursor closes for a mouse drag and opens again on release; touch drags leave it as it
    // is.
    setCursor(Qt::ClosedHandCursor);
    Q_EMIT dragStarted(event->globalPosition().toPoint());
}

void ReorderHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        Q_EMIT dragMoved(event->globalPosition().toPoint());
}

void ReorderHandle::mouseReleaseEvent(QMouseEvent *event)
{
    // A release of another button, or one with no drag started on this grip, finishes nothing.
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    Q_EMIT dragFinished(event->globalPosition().toPoint());
}

void ReorderHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBarColor);
    // The three bars are centred as one block: total = 3 × 3 + 2 × 5 = 19, so on a widget 40 high
    // the first bar's top is (40 − 19) / 2 = 10.5.
    const qreal total = kBars * kBarHeight + (kBars - 1) * kBarGap;
    const qreal left = (width() - kBarWidth) / 2;
    qreal top = (height() - total) / 2;
    for (int bar = 0; bar < kBars; ++bar) {
        painter.drawRoundedRect(QRectF(left, top, kBarWidth, kBarHeight), kBarHeight / 2, kBarHeight / 2);
        top += kBarHeight + kBarGap;
    }
}
