/*
 * A push button that runs its press feedback (pulse, fade, random pop sound) on every clicked()
 * before any handler connected later, and treats Return and Enter like Space. It also supplies two
 * paint helpers for subclasses: applying the shared layer's bounce and dimming, and drawing a
 * focus ring that appears only after keyboard or programmatic focus.
 */
#include "shell/FeedbackButton.h"

#include "shell/AnimationEffects.h"
#include "shell/ControlLayer.h"
#include "shell/SoundEffects.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

FeedbackButton::FeedbackButton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    // Qt calls slots in connection order. Because this connection is made in the constructor, the
    // feedback runs before every handler an owner connects afterwards.
    connect(this, &QAbstractButton::clicked, this, &FeedbackButton::runPressFeedback);
}

void FeedbackButton::runPressFeedback()
{
    AnimationEffects::addPulseAnimation(this);
    AnimationEffects::addFadeAnimation(this);
    SoundEffects::playRandomPopSound();
}

void FeedbackButton::focusInEvent(QFocusEvent *event)
{
    // Tab, Backtab and Other (the reason a plain setFocus() gives) count as keyboard focus. Mouse
    // focus yields MouseFocusReason and hides the ring.
    m_focusFromKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
                          || event->reason() == Qt::OtherFocusReason;
    QPushButton::focusInEvent(event);
}

void FeedbackButton::keyPressEvent(QKeyEvent *event)
{
    // QPushButton only answers Return and Enter as a dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Auto-repeat is ignored, so holding Return clicks once. The event is still accepted, so
        // it does not reach a parent or dialog.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void FeedbackButton::paintLayer(QPainter &painter)
{
    ControlLayer::of(this)->applyTo(painter);
}

void FeedbackButton::paintFocusRing(QPainter &painter, qreal cornerRadius)
{
    if (!hasFocus() || !m_focusFromKeyboard)
        return;
    painter.setPen(QPen(QColor(0x1e, 0x6f, 0xd9), 3));
    painter.setBrush(Qt::NoBrush);
    // The 3 px pen is centred on a path inset by 1.5 px, so the whole stroke stays inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), cornerRadius, cornerRadius);
}
