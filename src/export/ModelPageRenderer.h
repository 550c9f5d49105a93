#pragma once

#include <QImage>
#include <QSizeF>
#include <QStringList>

class QPainter;
class StoryImage;
class StoryPage;

// Draws a page straight from its model, as the canvas shows it: background
// colour and picture, items below the drawing, the strokes, items above the
// drawing, the hairline frame; no selection. It needs neither a scene nor
// the GUI thread, so the exports draw several pages at once on workers.
// Pictures shown smaller than they are stored are decoded at the size they
// are drawn (area-filtered, and no larger than needed).
//
// The pencil's stamps are made lazily by a cache that is not safe to fill
// from two threads: call warmPencilStamps on one thread first.
class ModelPageRenderer
{
public:
    // Below this many drawn pixels per stored pixel a picture is pre-scaled
    // smoothly, so fine detail averages out instead of aliasing.
    static constexpr qreal areaFilterBelow = 0.7;

    explicit ModelPageRenderer(qreal pixelsPerPoint);

    // The page area at the renderer's scale. What could not be read is left
    // out and named in problems().
    QImage render(const StoryPage &page);
    const QStringList &problems() const { return m_problems; }

    static void warmPencilStamps(qreal pixelsPerPoint);

private:
    void drawBackground(QPainter &painter, const StoryPage &page, QSizeF size);
    void drawItems(QPainter &painter, const StoryPage &page, QSizeF size, bool aboveDrawing);
    void drawItem(QPainter &painter, const StoryImage &item, QPointF center);
    // The picture file decoded for drawing at drawnScale pixels per picture
    // pixel; logicalSize is its stored size. Null when it cannot be read.
    static QImage readPicture(const QString &path, qreal drawnScale, QSize &logicalSize);
    static void drawHairline(QPainter &painter, QSizeF size);

    qreal m_scale;
    QStringList m_problems;
};
