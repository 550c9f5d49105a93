/*
 * Turns one view's touch sequences into swipe and tap reports by filtering the touch events before
 * the view sees them. A sequence that starts on a text field or a content button is left to that
 * control. Otherwise TouchBegin resets the state, and every begin, update and end passes through
 * follow(), which keeps each finger's first and latest position. TouchEnd then calls finish(),
 * which tests first for a tap and then for a swipe.
 */
#include "grownup/SwipeGestureRecognizer.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTouchEvent>

#include <algorithm>

#include <cmath>

namespace {
// A swipe may wander off its axis by up to half its length (about 27 degrees).
constexpr qreal kMaxDrift = 0.5;
} // namespace

// Parenting to the view ties the recognizer's lifetime to it; m_view is a QPointer, so it reads
// null once the view is gone.
SwipeGestureRecognizer::SwipeGestureRecognizer(QWidget *view) : QObject(view), m_view(view)
{
    // Without this attribute the view receives no touch events at all, so nothing would reach the
    // filter.
    view->setAttribute(Qt::WA_AcceptTouchEvents);
    view->installEventFilter(this);
}

SwipeGestureRecognizer::~SwipeGestureRecognizer()
{
    // The view may already be destroyed when the recognizer is deleted on its own; the QPointer is
    // then null and there is no filter to remove.
    if (m_view)
        m_view->removeEventFilter(this);
}

bool SwipeGestureRecognizer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin: {
        auto *touch = static_cast<QTouchEvent *>(event);
        if (startsOnControl(*touch)) {
            // Not ours: the control gets the touch as a press of its own.
            touch->ignore();
            return true;
        }
        // Each sequence starts afresh; tracks and finger counts from the previous one would
        // otherwise mix in.
        m_tracks.clear();
        m_mostFingers = 0;
        m_state = State::Possible;
        follow(*touch);
        touch->accept();
        return true;
    }
    case QEvent::TouchUpdate:
        follow(*static_cast<QTouchEvent *>(event));
        event->accept();
        return true;
    case QEvent::TouchEnd:
        // TouchEnd carries the final positions of the lifted fingers, so they are recorded before
        // finish() judges the travel.
        follow(*static_cast<QTouchEvent *>(event));
        finish();
        event->accept();
        return true;
    // A cancelled sequence fails without emitting anything.
    case QEvent::TouchCancel:
        m_tracks.clear();
        m_state = State::Failed;
        return true;
    default:
        return false;
    }
}

bool SwipeGestureRecognizer::startsOnControl(const QTouchEvent &event) const
{
    if (event.points().isEmpty())
        return false;
    // Only the first point decides; childAt gives null when the point is over the view itself,
    // which ends the walk at once.
    QWidget *under = m_view->childAt(event.points().first().position().toPoint());
    // The walk climbs from the deepest child up to the view; a line edit anywhere on the way
    // claims the touch, and the first button found decides alone.
    for (QWidget *widget = under; widget && widget != m_view; widget = widget->parentWidget()) {
        if (qobject_cast<QLineEdit *>(widget))
            return true;
        // A button that fills the view behind its content (a panel's background) takes no
        // touches from the swipe; buttons that are part of the content do.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return button->size() != m_view->size();
    }
    return false;
}

void SwipeGestureRecognizer::follow(const QTouchEvent &event)
{
    // This is the peak number of fingers down together in any one event, so a finger laid down
    // briefly still counts.
    m_mostFingers = std::max(m_mostFingers, event.points().size());
    for (const QEventPoint &point : event.points()) {
        // Tracks are keyed by point id and never removed during a sequence, so m_tracks.size()
        // counts every finger that took part, even those lifted early.
        auto track = m_tracks.find(point.id());
        if (track == m_tracks.end())
            track = m_tracks.insert(point.id(), Track{point.position(), point.position()});
        track->last = point.position();
    }
}

void SwipeGestureRecognizer::finish()
{
    if (isTap()) {
        m_state = State::Failed;
        // isTap() proved there is exactly one track, so begin() is it.
        Q_EMIT tapped(m_tracks.begin()->start);
        return;
    }
    // Both counts must match: two fingers that touch one after the other give a peak of 1 but 2
    // tracks, which fails for any required count.
    const bool fingersRight = m_mostFingers == m_touchesRequired && m_tracks.size() == m_touchesRequired;
    const bool allTravelled = std::all_of(m_tracks.cbegin(), m_tracks.cend(),
                                          [this](const Track &track) { return travelledInDirection(track); });
    m_state = fingersRight && allTravelled ? State::Ended : State::Failed;
    if (m_state == State::Ended)
        Q_EMIT recognized(this);
}

bool SwipeGestureRecognizer::isTap() const
{
    if (m_tracks.size() != 1)
        return false;
    const Track &track = *m_tracks.cbegin();
    const QPointF moved = track.last - track.start;
    // A movement of (6, 8) is 10 points, not below tapSlop, so it is no tap.
    return std::hypot(moved.x(), moved.y()) < tapSlop;
}

bool SwipeGestureRecognizer::travelledInDirection(const Track &track) const
{
    const QPointF moved = track.last - track.start;
    qreal along = 0;
    qreal across = 0;
    switch (m_direction) {
    case Right: along = moved.x(); across = moved.y(); break;
    case Left: along = -moved.x(); across = moved.y(); break;
    case Up: along = -moved.y(); across = moved.x(); break;
    case Down: along = moved.y(); across = moved.x(); break;
    }
    // For Right and a movement of (80, 30): along 80 is at least 60 and 30 is within 80 × 0.5 =
    // 40, so it passes; (80, 50) fails on drift.
    return along >= minimumDistance && std::abs(across) <= along * kMaxDrift;
}
