#pragma once

#include "canvas/TapRecognizer.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

#include <optional>

class StoryImageView;
class StoryPageView;

// Decides what the contacts with a page do. A contact is a finger, the
// mouse's left button or a pen tip, in page-view points. A sequence runs from
// the first contact down to the last one up: when it starts on the selected
// item, the item follows one contact (move) or the first two (pinch: scale,
// rotate and move together), and the whole sequence is one undo step;
// otherwise the first contact is offered to the page view as a stroke and
// further contacts are ignored. Quick presses that hardly move are taps and
// double taps. The wheel with Ctrl scales the selected item, with Shift turns
// it; a pause ends that gesture as one undo step. The keyboard takes the same
// steps as one wheel notch (+ and - scale, [ and ] turn) and moves the item
// with the arrows; every key press is one undo step of its own.
class PageInputRouter : public QObject
{
    Q_OBJECT
public:
    struct Contact
    {
        int id;
        QPointF position;
        // A pen's pressure from 0 to 1; the mouse and fingers have none.
        qreal pressure = -1;
    };

    // How far a contact on the selected item moves before the item follows.
    static constexpr qreal panThreshold = 4;
    static constexpr int wheelGesturePauseMilliseconds = 400;
    static constexpr qreal wheelScalePerNotch = 1.1;
    static constexpr qreal wheelDegreesPerNotch = 15;
    static constexpr qreal keyMovePoints = 10;
    // With Shift, for placing an item exactly.
    static constexpr qreal fineKeyMovePoints = 1;

    explicit PageInputRouter(StoryPageView &view);

    void contactsBegan(const QList<Contact> &contacts);
    // Contacts that moved, with where they are now.
    void contactsMoved(const QList<Contact> &contacts);
    void contactsEnded(const QList<Contact> &contacts);
    void contactsCancelled();

    // Whether the wheel was used.
    bool wheelTurned(int angleDelta, Qt::KeyboardModifiers modifiers);
    // Ends a wheel gesture now rather than after the pause.
    void finishWheelGesture();
    // Whether the key changed the selected item.
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);

    bool isTracking() const { return !m_contacts.isEmpty(); }

private:
    enum class Mode { Idle, Painting, MovingItem, Ignoring };
    // What one key press does to the selected item, in wheel notches and
    // page points.
    struct KeyStep
    {
        qreal scaleNotches = 0;
        qreal turnNotches = 0;
        QPointF move;
    };

    static std::optional<KeyStep> keyStep(int key, Qt::KeyboardModifiers modifiers);
    static void scaleAndTurnByNotches(StoryImageView &item, qreal scaleNotches, qreal turnNotches);

    void startSequence(const Contact &first);
    void endSequence(QPointF lastPosition);
    void followContacts();
    void rebaseItemGesture();
    qsizetype indexOf(int id) const;

    StoryPageView &m_view;
    TapRecognizer m_taps;
    QList<Contact> m_contacts;
    Mode m_mode = Mode::Idle;
    int m_paintingContact = 0;
    QPointer<StoryImageView> m_item;
    QPointF m_panAnchor;
    bool m_panStarted = false;
    bool m_pinching = false;
    bool m_itemMoved = false;
    QPointer<StoryImageView> m_wheelItem;
    QTimer m_wheelPause;
};
