#pragma once

#include <QSize>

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
};
