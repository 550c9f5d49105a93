#pragma once

// What a page tells the view that shows it. A page without a view works all
// the same; the canvas implements this to follow the page's changes.
class PageObserver
{
public:
    virtual ~PageObserver() = default;

    // Strokes or items were replaced wholesale: redraw everything.
    virtual void reloadPage() {}
    virtual void backgroundColorChanged(int /*colorIndex*/) {}
    virtual void backgroundImageChanged() {}
    // The selected item changed (-1: none).
    virtual void selectionChanged(int /*itemIndex*/) {}
};
