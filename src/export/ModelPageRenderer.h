#pragma once

#include <QImage>
#include <QSizeF>

class QPainter;
class StoryImage;
class StoryPage;

// Draws a page straight from its stored model, without a page view: the
// background colour and picture, items below the drawing, the strokes on a
// layer of their own (so the eraser only clears strokes), then the items
// above the drawing. It stands in for the canvas's
// own page rendering until exports can draw through the page view.
class ModelPageRenderer
{
public:
    // The page area (the screen less the tool strip) at pixelsPerPoint.
    static QImage render(const StoryPage &page, qreal pixelsPerPoint);

private:
    static void drawBackgroundPicture(QPainter &painter, const StoryPage &page, QSizeF area);
    static void drawItems(QPainter &painter, const StoryPage &page, QSizeF area, bool aboveDrawing);
    static void drawItem(QPainter &painter, const StoryImage &item, QSizeF area);
    static QImage strokeLayer(const StoryPage &page, QSizeF area);
};
