/*
 * Turns raw contacts, wheel turns and key presses into painting, item gestures and taps for one
 * StoryPageView. Contacts are kept in m_contacts in arrival order, and the first contact of a
 * sequence fixes the mode: MovingItem when it lands on the selected item, otherwise Painting with
 * that contact's id, and Ignoring once that contact lifts. Item gestures are bracketed by
 * beginGesture or beginPinch and a single commitGesture, and commitGesture is only called when the
 * item actually moved. Wheel changes build up on one item until the single-shot pause timer, a
 * different item, a touch or a key commits them.
 */
#include "canvas/PageInputRouter.h"

#include "canvas/StoryImageView.h"
#include "canvas/StoryPageView.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"

#include <QLineF>

#include <cmath>

PageInputRouter::PageInputRouter(StoryPageView &view) : m_view(view)
{
    connect(&m_taps, &TapRecognizer::tapped, this, [this](QPointF position) { m_view.handleTap(position); });
    connect(&m_taps, &TapRecognizer::doubleTapped, this,
            [this](QPointF position) { m_view.handleDoubleTap(position); });
    m_wheelPause.setSingleShot(true);
    // Each notch restarts the timer, so the gesture only commits once 400 ms pass with no further
    // notch.
    m_wheelPause.setInterval(wheelGesturePauseMilliseconds);
    connect(&m_wheelPause, &QTimer::timeout, this, &PageInputRouter::finishWheelGesture);
}

qsizetype PageInputRouter::indexOf(int id) const
{
    for (qsizetype i = 0; i < m_contacts.size(); ++i) {
        if (m_contacts[i].id == id)
            return i;
    }
    return -1;
}

void PageInputRouter::contactsBegan(const QList<Contact> &contacts)
{
    // Read before the new contacts are appended, so only the first batch of a sequence starts it;
    // when several contacts arrive together, the first in the list becomes the anchor or the
    // painting contact.
    const bool starting = m_contacts.isEmpty();
    for (const Contact &contact : contacts) {
        // An id that is already tracked is not added twice.
        if (indexOf(contact.id) < 0)
            m_contacts.append(contact);
    }
    if (m_contacts.isEmpty())
        return;
    if (starting)
        startSequence(m_contacts.first());
    // A second contact rules out a tap and switches the item to a pinch; in Painting mode
    // rebaseItemGesture returns at once, so extra fingers change nothing.
    if (m_contacts.size() > 1) {
        m_taps.cancel();
        rebaseItemGesture();
    }
}

void PageInputRouter::startSequence(const Contact &first)
{
    finishWheelGesture();
    m_taps.press(first.position);
    // Null unless the selected item's view lies under the first contact.
    m_item = m_view.selectedItemViewAt(first.position);
    if (m_item) {
        m_mode = Mode::MovingItem;
        m_panStarted = false;
        m_pinching = false;
        m_itemMoved = false;
        m_panAnchor = first.position;
        m_item->beginGesture();
        return;
    }
    m_mode = Mode::Painting;
    m_paintingContact = first.id;
    m_view.touchesBegan(first.position, first.pressure);
}

// The item's gesture starts afresh from where it is whenever the number of
// contacts changes, so that it never jumps.
void PageInputRouter::rebaseItemGesture()
{
    if (m_mode != Mode::MovingItem || !m_item || m_contacts.isEmpty())
        return;
    // Only the first two contacts in arrival order drive a pinch; a third is tracked but does not
    // move the item.
    m_pinching = m_contacts.size() > 1;
    if (m_pinching) {
        m_item->beginPinch(m_contacts[0].position, m_contacts[1].position);
        return;
    }
    // Back down to one contact, the pan restarts from the item's current state, and it is marked
    // as started so the item follows at once instead of waiting for panThreshold again.
    m_item->beginGesture();
    m_panAnchor = m_contacts.first().position;
    m_panStarted = true;
}

void PageInputRouter::contactsMoved(const QList<Contact> &contacts)
{
    bool paintingContactMoved = false;
    for (const Contact &contact : contacts) {
        const qsizetype index = indexOf(contact.id);
        // Unknown ids and samples that repeat the last position are dropped, so the view never
        // gets a zero-length move.
        if (index < 0 || m_contacts[index].position == contact.position)
            continue;
        m_contacts[index].position = contact.position;
        m_contacts[index].pressure = contact.pressure;
        paintingContactMoved |= contact.id == m_paintingContact;
    }
    if (m_contacts.isEmpty())
        return;
    m_taps.move(m_contacts.first().position);
    if (m_mode == Mode::Painting && paintingContactMoved) {
        // The index is valid, because paintingContactMoved can only be set for a contact that was
        // found.
        const Contact &painting = m_contacts[indexOf(m_paintingContact)];
        m_view.touchesMoved(painting.position, painting.pressure);
    } else if (m_mode == Mode::MovingItem) {
        followContacts();
    }
}

void PageInputRouter::followContacts()
{
    if (!m_item)
        return;
    if (m_pinching) {
        m_item->pinchTo(m_contacts[0].position, m_contacts[1].position);
        m_itemMoved = true;
        return;
    }
    // Measured from the anchor, not from the previous move: with the anchor at (100,100), a
    // contact at (102,103) is 3.6 points away and nothing happens, while at (103,103) it is 4.24
    // away, so the item pans by (3,3).
    const QPointF translation = m_contacts.first().position - m_panAnchor;
    if (!m_panStarted && std::hypot(translation.x(), translation.y()) < panThreshold)
        return;
    m_panStarted = true;
    m_item->panBy(translation);
    m_itemMoved = true;
}

void PageInputRouter::contactsEnded(const QList<Contact> &contacts)
{
    QPointF lastPosition;
    bool paintingContactEnded = false;
    for (const Contact &contact : contacts) {
        const qsizetype index = indexOf(contact.id);
        if (index < 0)
            continue;
        lastPosition = contact.position;
        paintingContactEnded |= m_mode == Mode::Painting && contact.id == m_paintingContact;
        m_contacts.removeAt(index);
    }
    // Lifting the painting contact ends the stroke, and Ignoring keeps the remaining contacts from
    // doing anything until the last of them is up.
    if (paintingContactEnded) {
        m_mode = Mode::Ignoring;
        m_view.touchesEnded();
    }
    if (m_contacts.isEmpty())
        endSequence(lastPosition);
    else
        rebaseItemGesture();
}

void PageInputRouter::endSequence(QPointF lastPosition)
{
    // With no movement nothing is committed, so a tap on the selected item adds no undo step.
    if (m_mode == Mode::MovingItem && m_item && m_itemMoved)
        m_item->commitGesture();
    m_mode = Mode::Idle;
    m_item = nullptr;
    m_taps.release(lastPosition);
}

void PageInputRouter::contactsCancelled()
{
    if (m_mode == Mode::Painting)
        m_view.touchesCancelled();
    // On cancel, movement an item has already made is committed rather than taken back.
    if (m_mode == Mode::MovingItem && m_item && m_itemMoved)
        m_item->commitGesture();
    m_contacts.clear();
    m_mode = Mode::Idle;
    m_item = nullptr;
    m_taps.cancel();
}

bool PageInputRouter::wheelTurned(int angleDelta, Qt::KeyboardModifiers modifiers)
{
    const bool scaling = modifiers.testFlag(Qt::ControlModifier);
    const bool turning = modifiers.testFlag(Qt::ShiftModifier);
    StoryImageView *item = m_view.selectedItemView();
    // Without Ctrl or Shift, or while any contact is down, the wheel is declined so that the
    // caller can use it.
    if (!item || angleDelta == 0 || (!scaling && !turning) || isTracking())
        return false;
    if (m_wheelItem != item)
        finishWheelGesture();
    m_wheelItem = item;
    // Qt reports 120 units for one notch. Ctrl with 120 scales by 1.1; Shift with -240 turns by
    // -30 degrees; with both modifiers held, scaling wins.
    const qreal notches = angleDelta / 120.0;
    scaleAndTurnByNotches(*item, scaling ? notches : 0, scaling ? 0 : notches);
    m_wheelPause.start();
    return true;
}

void PageInputRouter::scaleAndTurnByNotches(StoryImageView &item, qreal scaleNotches, qreal turnNotches)
{
    // Powers compose across notches: two notches scale by 1.21 and one notch back by about 0.909.
    item.scaleAndRotateBy(std::pow(wheelScalePerNotch, scaleNotches), turnNotches * wheelDegreesPerNotch);
}

void PageInputRouter::finishWheelGesture()
{
    m_wheelPause.stop();
    // m_wheelItem is a QPointer, so it is null when the item has been destroyed and nothing is
    // committed.
    if (m_wheelItem)
        m_wheelItem->commitGesture();
    m_wheelItem = nullptr;
}

bool PageInputRouter::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    StoryImageView *item = m_view.selectedItemView();
    const std::optional<KeyStep> step = keyStep(key, modifiers);
    if (!item || !step || isTracking())
        return false;
    // Each key press is a complete gesture of its own, after any pending wheel gesture has been
    // committed.
    finishWheelGesture();
    item->beginGesture();
    if (step->move.isNull())
        scaleAndTurnByNotches(*item, step->scaleNotches, step->turnNotches);
    else
        item->panBy(step->move);
    item->commitGesture();
    return true;
}

// Shift is allowed with every key, as some layouts need it for + and the
// keypad's keys carry their own modifier; Ctrl and Alt keys are shortcuts.
std::optional<PageInputRouter::KeyStep> PageInputRouter::keyStep(int key, Qt::KeyboardModifiers modifiers)
{
    // Any modifier other than Shift and Keypad, such as Ctrl, Alt or Meta, leaves the key for
    // shortcuts.
    if (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return std::nullopt;
    const qreal distance = modifiers.testFlag(Qt::ShiftModifier) ? fineKeyMovePoints : keyMovePoints;
    switch (key) {
    case Qt::Key_Plus:
    // = shares its key with + on many layouts, so scaling up works without Shift there.
    case Qt::Key_Equal:
        return KeyStep{1, 0, {}};
    case Qt::Key_Minus:
        return KeyStep{-1, 0, {}};
    case Qt::Key_BracketLeft:
        return KeyStep{0, -1, {}};
    case Qt::Key_BracketRight:
        return KeyStep{0, 1, {}};
    case Qt::Key_Left:
        return KeyStep{0, 0, {-distance, 0}};
    case Qt::Key_Right:
        return KeyStep{0, 0, {distance, 0}};
    case Qt::Key_Up:
        return KeyStep{0, 0, {0, -distance}};
    case Qt::Key_Down:
        return KeyStep{0, 0, {0, distance}};
    default:
        return std::nullopt;
    }
}
