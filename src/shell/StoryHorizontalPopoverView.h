#pragma once

#include "shell/StoryShadowView.h"

// A popover container with an arrow on its left edge, halfway down, for
// panels that open beside the control they belong to.
class StoryHorizontalPopoverView : public StoryShadowView
{
    Q_OBJECT
public:
    static constexpr qreal arrowDepth = 12;
    static constexpr qreal arrowBase = 17;

    explicit StoryHorizontalPopoverView(QWidget *parent = nullptr);

    QPainterPath shapePath() const override;
};
