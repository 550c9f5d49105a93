#pragma once

#include <QImage>
#include <QSizeF>
#include <QStringList>

class StoryPage;

// Pictures of a page as the child sees it on the canvas: background colour
// and picture, items below the drawing, the strokes, items above the
// drawing, no selection frame or button. Works without a window.
class PageRenderer
{
public:
    // The page area at pixelsPerPoint. Through the page's own view when it
    // has one; otherwise through a view made for the picture, whose strokes
    // are drawn at that scale.
    // Files of pictures that could not be read, and are missing from the
    // picture, are added to unreadablePictures when it is given.
    static QImage render(StoryPage &page, qreal pixelsPerPoint, QStringList *unreadablePictures = nullptr);

    // Writes the page's thumbnail "cover.png": the page squeezed into
    // 136 x 87 points at the screen's scale, without selection, which is
    // restored afterwards. A page shown on a canvas is reduced from what the
    // canvas has drawn.
    static void saveThumbnail(StoryPage &page);
    static constexpr QSizeF thumbnailSize{136, 87};
};
