#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// A screen's layout is drawn for one screen size (the tablet's or the
// phone's); on a screen of another size its controls keep their size and are
// placed the way the drawing implies. Controls drawn side by side (a row of
// buttons, a row of swatches) move as one. A control or row near an edge
// stays at that edge; a control near both edges grows or shrinks with the
// screen; anything else keeps its centre's share of the width and height.
// A container that no longer fits is made smaller and fits its own controls
// the same way; Qt layouts and scroll areas place their contents themselves.
class LayoutFitter
{
public:
    // Refits view's controls from its current size to `size` and resizes it.
    static void fit(QWidget *view, QSize size);

    // Where a span drawn at `position` with `length` along an extent drawn as
    // `drawn` goes when the extent becomes `actual`: {position, length}.
    struct Span
    {
        int position;
        int length;
        bool operator==(const Span &) const = default;
    };
    static Span fitSpan(int position, int length, int drawn, int actual);

    // The controls' rectangles, fitted from a container drawn as `drawn` to
    // one of `actual` size.
    static std::vector<QRect> fitRects(const std::vector<QRect> &drawnRects, QSize drawn, QSize actual);

private:
    static void fitChildren(QWidget *container, QSize drawn, QSize actual);
};
