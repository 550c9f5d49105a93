#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QSizeF>
#include <QStringList>

class QPainter;
class StoryImage;
class StoryLine;
class StoryPage;

// Draws a page straight from its model, as the canvas shows it: background
// colour and picture, items below the drawing, the strokes, items above the
// drawing, the hairline frame; no selection. It needs neither a scene nor
// the GUI thread, so the exports draw several pages at once on workers.
// Pictures are read and filtered as the canvas reads and filters them.
class ModelPageRenderer
{
    Q_DECLARE_TR_FUNCTIONS(ModelPageRenderer)

public:
    explicit ModelPageRenderer(qreal pixelsPerPoint);

    // The page area at the renderer's scale. What could not be read is left
    // out and named in problems().
    QImage render(const StoryPage &page);
    const QStringList &problems() const { return m_problems; }

private:
    void drawBackground(QPainter &painter, const StoryPage &page, QSizeF size);
    void drawStrokes(QPainter &painter, const QList<StoryLine> &lines, QSizeF size) const;
    void drawItems(QPainter &painter, const StoryPage &page, QSizeF size, bool aboveDrawing);
    void drawItem(QPainter &painter, const StoryImage &item, QPointF center);
    static void drawHairline(QPainter &painter, QSizeF size);

    qreal m_scale;
    QStringList m_problems;
};
