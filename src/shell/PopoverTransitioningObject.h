#pragma once

class QAbstractAnimation;
class QWidget;
class StoryViewController;

// The animator of one modal panel transition (0.3 s). Presenting a panel:
// the panel shows at once over the whole screen while its content slides up
// 50 points and fades in. Presenting another screen: it fades in. Dismissing:
// the presented screen fades out.
class PopoverTransitioningObject
{
public:
    static constexpr int transitionDurationMs = 300;
    static constexpr int slideDistance = 50;

    explicit PopoverTransitioningObject(bool reverse) : m_reverse(reverse) {}

    bool reverse() const { return m_reverse; }
    static int transitionDuration() { return transitionDurationMs; }

    // Gives the screen the container's bounds and starts its animation; the
    // transition is complete when the returned animation finishes.
    QAbstractAnimation *animateTransition(StoryViewController *screen, QWidget *container) const;
    QAbstractAnimation *animateBasicTransition(StoryViewController *screen) const;

private:
    bool m_reverse;
};
