/*
 * Places a popover against a source rectangle and draws its outline with an arrow.
 * positionForSourceRect picks a horizontal third and a side from the source's centre, moves the
 * view, and stores the arrow tip in m_anchor. shapePath reads m_anchor to put the arrow and the
 * body's gap at the top or the bottom. Until the view is positioned, the anchor is (0, 0), which
 * puts the arrow at the top-left corner.
 */
#include "shell/StoryVerticalPopoverView.h"

#include "platform/DeviceProfile.h"
#include "shell/StoryUtils.h"

#include <cmath>

StoryVerticalPopoverView::StoryVerticalPopoverView(QWidget *parent) : StoryShadowView(parent) {}

// This is the only difference between tablet and phone shapes: 0 makes shapePath return the plain
// body.
qreal StoryVerticalPopoverView::arrowSize()
{
    return DeviceProfile::current().isTablet() ? 8 : 0;
}

void StoryVerticalPopoverView::positionForSourceRect(const QRectF &sourceRect)
{
    const qreal screenWidth = StoryUtils::screenWidth();
    const qreal screenHeight = StoryUtils::screenHeight();
    const qreal popoverWidth = width();
    const qreal popoverHeight = height();
    // Row 0 is the top half of the screen, and columns 0 to 2 are its thirds. On a 1024 x 768
    // screen, a centre at (700, 500) gives row 1 and column 2.
    const int row = static_cast<int>(std::floor(sourceRect.center().y() / (screenHeight / 2)));
    const int column = static_cast<int>(std::floor(sourceRect.center().x() / (screenWidth / 3)));

    // This right-aligned x is the default for column 2 and for any column other than 0 or 1.
    qreal x = screenWidth - popoverWidth - screenMargin;
    if (column == 0)
        x = screenMargin;
    else if (column == 1)
        x = (screenWidth - popoverWidth) / 2;
    // Below what it points at when that is in the top half, above it otherwise;
    // on the other side when only that one has the room, and never off the screen.
    bool below = row == 0;
    const qreal roomBelow = screenHeight - sourceRect.bottom() - screenMargin;
    const qreal roomAbove = sourceRect.top() - screenMargin;
    // The popover flips only when the preferred side lacks room and the other side has it.
    // Otherwise qBound below keeps it on screen.
    if (popoverHeight > (below ? roomBelow : roomAbove) && popoverHeight <= (below ? roomAbove : roomBelow))
        below = !below;
    // Example on a 768-tall screen: a source from y 300 to 340 is in row 0, and a popover 450 tall
    // fits neither below (408 points) nor above (280 points). So it stays below, and y is clamped
    // from 340 to 768 - 450 - 20 = 298. The qMax keeps the range valid when the popover is taller
    // than the screen.
    const qreal y = qBound(screenMargin, below ? sourceRect.bottom() : sourceRect.top() - popoverHeight,
                           qMax(screenMargin, screenHeight - popoverHeight - screenMargin));

    move(qRound(x), qRound(y));
    const qreal tipX = sourceRect.center().x() - x;
    // The tip x is measured from the unrounded x. When the popover is below, the tip sits at the
    // top edge. When it is above, the tip sits at height - shadowOffset, the bottom of the shape
    // that shapePath draws.
    m_anchor = below ? QPointF(tipX, 0) : QPointF(tipX, popoverHeight - shadowOffset);
    update();
}

qreal StoryVerticalPopoverView::roomBesideSource(const QRectF &sourceRect)
{
    const qreal screenHeight = StoryUtils::screenHeight();
    // Example: a source from y 300 to 340 on a 768-tall screen gives max(300, 428) - 20 = 408.
    return qMax(sourceRect.top(), screenHeight - sourceRect.bottom()) - screenMargin;
}

QPainterPath StoryVerticalPopoverView::shapePath() const
{
    const qreal arrow = arrowSize();
    const bool arrowAtBottom = m_anchor.y() != 0;
    // The body gives up the arrow's length on the side the arrow is on, and shadowOffset on the
    // left and bottom for the shadow. This puts the triangle's base exactly on the body's edge.
    const QRectF body(shadowOffset, arrowAtBottom ? 0 : arrow, width() - shadowOffset,
                      height() - shadowOffset - arrow);
    QPainterPath path = roundedRect(body);
    if (arrow <= 0)
        return path;
    const qreal baseY = arrowAtBottom ? m_anchor.y() - arrow : m_anchor.y() + arrow;
    QPainterPath triangle;
    triangle.moveTo(m_anchor);
    triangle.lineTo(m_anchor.x() - arrow, baseY);
    triangle.lineTo(m_anchor.x() + arrow, baseY);
    triangle.closeSubpath();
    // Uniting the triangle with the body makes one outline, so the fill and the shadow are drawn
    // as a single shape without a seam.
    return path.united(triangle);
}
