#pragma once

#include <QSize>

class QRect;
class QWidget;

// Shrinks a panel laid out for a larger screen: every widget of the tree
// keeps its place and size relative to the others, and fonts shrink alike.
class WidgetTreeScaler
{
public:
    // The largest factor, at most 1, at which `content` fits in `room`.
    static qreal factorToFit(QSize content, QSize room);
    // Scales the root's size and the geometry and fonts of every widget in it.
    static void scale(QWidget *root, qreal factor);
    // Shrinks `content` as much as it must to fit in `room` (in its parent's
    // coordinates) and, if it then lies outside the room, moves it to the
    // room's middle. Answers the factor used.
    static qreal shrinkInto(QWidget *content, const QRect &room);
};
