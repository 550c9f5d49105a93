#pragma once

#include "shell/StoryShadowView.h"

#include <QPointF>

// A popover container with an arrow on its top or bottom edge pointing at
// the control it belongs to. positionForSourceRect() places it in the
// screen's third nearest that control, below it in the upper half of the
// screen and above it in the lower half. Phones have no arrow.
class StoryVerticalPopoverView : public StoryShadowView
{
    Q_OBJECT
public:
    static constexpr qreal screenMargin = 20;

    explicit StoryVerticalPopoverView(QWidget *parent = nullptr);

    // The tip of the arrow in the view's coordinates; a non-zero y puts the
    // arrow on the bottom edge.
    QPointF anchor() const { return m_anchor; }
    // 8 points on a tablet, 0 on a phone.
    static qreal arrowSize();
    // The height a popover has on the roomier side of what it points at.
    static qreal roomBesideSource(const QRectF &sourceRect);

    // Moves the view (keeping its size) against the source rectangle, given
    // in the coordinates of the view's parent, which spans the screen.
    void positionForSourceRect(const QRectF &sourceRect);

    QPainterPath shapePath() const override;

private:
    QPointF m_anchor;
};
