/*
 * Outlines a popover whose body starts arrowDepth from the left, with a triangle of base arrowBase
 * pointing left from its middle. The bottom shadowOffset is left clear for the shadow.
 */
#include "shell/StoryHorizontalPopoverView.h"

StoryHorizontalPopoverView::StoryHorizontalPopoverView(QWidget *parent) : StoryShadowView(parent) {}

QPainterPath StoryHorizontalPopoverView::shapePath() const
{
    const qreal bodyHeight = height() - shadowOffset;
    QPainterPath path = roundedRect(QRectF(arrowDepth, 0, width() - arrowDepth, bodyHeight));
    const QPointF tip(shadowOffset, bodyHeight / 2);
    QPainterPath triangle;
    triangle.moveTo(tip);
    triangle.lineTo(arrowDepth, tip.y() - arrowBase / 2);
    triangle.lineTo(arrowDepth, tip.y() + arrowBase / 2);
    triangle.closeSubpath();
    return path.united(triangle);
}
