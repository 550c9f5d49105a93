#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include <optional>

class StoryImage;

// What a page tells the view that shows it. A page without a view works all
// the same; the canvas implements this to follow the page's changes.
class PageObserver
{
public:
    virtual ~PageObserver() = default;

    // Strokes or items were replaced wholesale: redraw everything.
    virtual void reloadPage() {}
    virtual void backgroundColorChanged(int /*colorIndex*/) {}
    // Show the background picture a reference names, in the form
    // getCurrentBgImagePath gives: empty for none, a file address, or the
    // decimal index of a built-in background.
    virtual void showBackgroundImage(const QString & /*reference*/) {}
    // The background picture shown now; null when none is.
    virtual QImage shownBackgroundImage() const { return {}; }
    // The selected item changed (-1: none).
    virtual void selectionChanged(int /*itemIndex*/) {}
    // An item joined the page on top of the others. Its view is centred on
    // center, or on the page's centre when there is none.
    virtual void itemAdded(StoryImage & /*item*/, std::optional<QPointF> /*center*/) {}
    // Where the item's view is centred now; nothing when it has no view.
    virtual std::optional<QPointF> itemCenter(const StoryImage & /*item*/) const { return std::nullopt; }
};
