/*
 * Shrinks a widget tree in place. Every descendant's geometry and explicitly set font are scaled
 * by one factor, and then the root's size and font. factorToFit picks the factor and scale applies
 * it; shrinkInto combines the two and recentres the content when it falls outside the room.
 */
#include "editor/WidgetTreeScaler.h"

#include <QRect>
#include <QWidget>

#include <algorithm>

namespace {
QRect scaled(const QRect &rect, qreal factor)
{
    const int left = qRound(rect.left() * factor);
    const int top = qRound(rect.top() * factor);
    // Edges are rounded, not sizes, so neighbours stay flush.
    return QRect(QPoint(left, top), QPoint(qRound((rect.right() + 1) * factor) - 1, qRound((rect.bottom() + 1) * factor) - 1));
}

void scaleFont(QWidget *widget, qreal factor)
{
    // Only fonts set on the widget itself are scaled; inherited fonts follow the ancestor they
    // come from.
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = widget->font();
    // Pixel sizes stay at least 1, while point sizes scale as floating point.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    widget->setFont(font);
}

// Qt's own parts (a scroll area's viewport, its bars) follow their owner.
bool laidOutByQt(const QWidget *widget)
{
    return widget->objectName().startsWith(QLatin1String("qt_"));
}
} // namespace

qreal WidgetTreeScaler::factorToFit(QSize content, QSize room)
{
    // Content with no area asks for no scaling and avoids dividing by zero.
    if (content.isEmpty())
        return 1;
    // For example, content of 800 x 600 in a room of 400 x 500 gives min(1, 0.5, 0.83) = 0.5.
    return std::min({1.0, qreal(room.width()) / content.width(), qreal(room.height()) / content.height()});
}

void WidgetTreeScaler::scale(QWidget *root, qreal factor)
{
    // findChildren is recursive, so each descendant is scaled once, from its own geometry relative
    // to its parent.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Windows keep their own geometry, and Qt's internal parts are placed by their owners.
        if (laidOutByQt(widget) || widget->isWindow())
            continue;
        widget->setGeometry(scaled(widget->geometry(), factor));
        scaleFont(widget, factor);
    }
    // The root keeps its position; only its size changes.
    root->resize(scaled(root->rect(), factor).size());
    scaleFont(root, factor);
}

qreal WidgetTreeScaler::shrinkInto(QWidget *content, const QRect &room)
{
    const qreal factor = factorToFit(content->size(), room.size());
    if (factor < 1)
        scale(content, factor);
    if (!room.contains(content->geometry()))
        content->move(room.center() - content->rect().center());
    return factor;
}
