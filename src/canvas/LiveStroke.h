#pragma once

#include "store/StoryLine.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

// The stroke under the finger: it keeps the touch samples it is offered
// (the pencil drops those too close to the previous one), grows its path one
// segment per kept sample and says which part of the page must be redrawn.
class LiveStroke
{
public:
    LiveStroke(int color, int width, int style);

    // Offers a touch sample in page-view points, with the pen's pressure
    // from 0 to 1 when there is one; whether it was kept.
    bool addVertex(QPointF sample, qreal pressure = StoryLine::noPressure);
    // Adds the newest segment to the path and answers the rectangle of the
    // page view that needs repainting: empty before the third sample, the
    // whole screen for shapes.
    QRectF extendPath();
    // Where the newest segment changed pixels: the part of the page view
    // the canvas repaints, much smaller than what extendPath answers for
    // the wide eraser.
    QRectF newestSegmentArea() const;
    // Draws the whole stroke; drawing may skip what lies outside visibleArea.
    void drawInContext(QPainter &painter, const QRectF &visibleArea = QRectF()) const;

    const StoryLine &line() const { return m_line; }
    const QPainterPath &path() const { return m_path; }
    // Where drawing the stroke so far can reach.
    QRectF bounds() const;

private:
    StoryLine m_line;
    QPainterPath m_path;
};
