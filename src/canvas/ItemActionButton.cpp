/*
 * Draws a picture button centred on its position and emits clicked when a mouse release or a touch
 * end lands inside it. Accepting the press and the early touch events keeps the release and the
 * touch end coming to this item.
 */
#include "canvas/ItemActionButton.h"

#include "shell/Resources.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTouchEvent>

ItemActionButton::ItemActionButton(const QString &pictureName, const QString &accessibilityLabel,
                                   QGraphicsItem *parent)
    : QGraphicsObject(parent), m_pictureName(pictureName), m_accessibilityLabel(accessibilityLabel),
      m_picture(Resources::picture(pictureName))
{
    // Only the left button is taken; other presses go elsewhere.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

QRectF ItemActionButton::boundingRect() const
{
    return QRectF(-side / 2, -side / 2, side, side);
}

void ItemActionButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_picture.isNull())
        painter->drawPixmap(boundingRect(), m_picture, QRectF(m_picture.rect()));
}

void ItemActionButton::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press makes this item the mouse grabber, so the release is delivered here.
    event->accept();
}

void ItemActionButton::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // A release after dragging off the button emits nothing.
    if (contains(event->pos()))
        Q_EMIT clicked();
}

bool ItemActionButton::sceneEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        // Accepting TouchBegin is what brings the later touch events here.
        event->accept();
        return true;
    case QEvent::TouchEnd: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        // Only the first touch point counts; its scene position is mapped into item coordinates
        // before the test.
        if (!touch->points().isEmpty() && contains(mapFromScene(touch->points().first().scenePosition())))
            Q_EMIT clicked();
        return true;
    }
    default:
        // Every other event, mouse events included, goes through the base class's normal handling.
        return QGraphicsObject::sceneEvent(event);
    }
}
