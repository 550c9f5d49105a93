/*
 * Mirrors a right-to-left view once. Each child placed by position, at every depth, moves to its
 * mirror place in its container. The view is then marked with a property, so later calls and the
 * recursion stop there.
 */
#include "shell/LayoutMirror.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QVariant>
#include <QWidget>

namespace {
const char *const kMirroredProperty = "layoutMirrored";
} // namespace

void LayoutMirror::mirrorIfRightToLeft(QWidget *view)
{
    if (!view || !view->isRightToLeft() || view->property(kMirroredProperty).toBool())
        return;
    mirrorChildren(view);
    view->setProperty(kMirroredProperty, true);
}

bool LayoutMirror::placedByPosition(const QWidget *child)
{
    const QWidget *parent = child->parentWidget();
    if (child->isWindow() || !parent)
        return false;
    if (parent->layout() && parent->layout()->indexOf(const_cast<QWidget *>(child)) >= 0)
        return false;
    // A scroll area places its viewport, bars and contents itself.
    if (qobject_cast<const QAbstractScrollArea *>(parent))
        return false;
    const auto *area = parent->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) : nullptr;
    return !(area && area->viewport() == parent);
}

void LayoutMirror::mirrorChildren(QWidget *container)
{
    const int width = container->width();
    const QList<QWidget *> children = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (placedByPosition(child)) {
            const QRect place = child->geometry();
            // The new x is the container's width minus the child's right edge. In a container 400
            // wide, a child at x 10 that is 100 wide moves to x 290.
            child->move(width - place.x() - place.width(), place.y());
        }
        // A child already marked as mirrored was handled by its own loading, so it is not mirrored
        // again.
        if (!child->property(kMirroredProperty).toBool())
            mirrorChildren(child);
    }
}
