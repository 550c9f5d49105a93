#pragma once

#include <QImage>
#include <QPointF>

#include <optional>

class StoryImage;

// What a page asks of a view that shows it. Views learn of the page's changes
// through its signals; this is only for the two answers the page cannot give
// itself. A page without a display works all the same.
class PageDisplay
{
public:
    virtual ~PageDisplay() = default;

    // The background picture shown now; null when none is.
    virtual QImage shownBackgroundImage() const { return {}; }
    // Where the item's view is centred now; nothing when it has no view.
    virtual std::optional<QPointF> itemCenter(const StoryImage & /*item*/) const { return std::nullopt; }
};
