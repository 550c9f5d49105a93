#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class StoryLine;

// How a stroke's touch samples become a smooth line: every three consecutive
// samples p0, p1, p2 make one quadratic segment from the midpoint of p0 and
// p1 to the midpoint of p1 and p2, with p1 as its control point. Segments
// meet at the midpoints, so the line runs smoothly near the samples without
// passing through them; n samples give n - 2 segments.
class StrokeGeometry
{
public:
    struct Segment
    {
        QPointF start;
        QPointF control;
        QPointF end;
    };

    static QPointF midpoint(QPointF a, QPointF b) { return (a + b) / 2; }
    static Segment segment(QPointF p0, QPointF p1, QPointF p2);
    // The segment of the three samples ending at index last (at least 2).
    static Segment segmentEndingAt(const QList<QPointF> &vertexes, qsizetype last);
    // The box around the segment's three points, which holds the curve.
    static QRectF bounds(const Segment &segment);

    // Continues the path when it ends where the segment starts.
    static void appendSegment(QPainterPath &path, const Segment &segment);
    static QPainterPath pathFromVertexes(const QList<QPointF> &vertexes);
    // The segments that come within reach of area. Stroked with round caps
    // and joins, they cover area exactly as the whole path does.
    static QPainterPath pathNear(const QList<QPointF> &vertexes, const QRectF &area, qreal reach);
    // Whether two boxes touch, boxes without width or height included.
    static bool overlaps(const QRectF &a, const QRectF &b);

    // The side in points of the stroke's pencil stamp; 0 for a width that
    // has no stamp.
    static qreal pencilStampSide(const StoryLine &line);
    // Pencil samples closer than this to the previous one are dropped: a
    // quarter of the stamp side (2, 4, 6 and 15 points on a tablet).
    static qreal pencilSampleSpacing(qreal stampSide);
    // Line widths in points on this device.
    static qreal brushLineWidth(const StoryLine &line);
    static qreal eraserLineWidth(const StoryLine &line);
    // A pen's pressure scales the brush and marker line around the chosen
    // width: from 0.4 of it at the lightest touch to 1.6 at the hardest,
    // the chosen width itself at half pressure.
    static constexpr qreal lightestPressureFactor = 0.4;
    static constexpr qreal hardestPressureFactor = 1.6;
    static qreal pressureFactor(qreal pressure);
    // The brush or marker line at the segment ending at vertex last: the
    // pressure of its control sample scales it.
    static qreal brushLineWidthAt(const StoryLine &line, qsizetype last);
    // The widest the brush or marker line gets anywhere along the stroke.
    static qreal widestBrushLineWidth(const StoryLine &line);
    // How far a stroke's drawing can reach beyond its segments' boxes, by
    // style; the repaint rectangle of a new segment is its box grown by
    // twice this on every side.
    static qreal repaintMargin(const StoryLine &line);
    // How far a freehand stroke's pixels reach beyond its segments' boxes:
    // half the line and a pixel of smoothing, or a pencil stamp.
    static qreal drawingReach(const StoryLine &line);
};
