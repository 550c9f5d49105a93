/*
 * Builds smooth stroke paths from touch samples, one quadratic segment per three consecutive
 * samples, and gives each stroke style's line widths and drawing margins. pathFromVertexes joins
 * every segment into one path, while pathNear keeps only the segments whose boxes come within
 * reach of an area. The width helpers scale palette widths by the page's content scale and, for
 * pens with pressure, by each segment's control-sample pressure. repaintMargin and drawingReach
 * choose their value by stroke style.
 */
#include "canvas/StrokeGeometry.h"

#include "canvas/BrushPalette.h"
#include "canvas/StrokeStyle.h"
#include "store/StoryLine.h"
#include "store/StoryPage.h"

#include <algorithm>
#include <cmath>

StrokeGeometry::Segment StrokeGeometry::segment(QPointF p0, QPointF p1, QPointF p2)
{
    return {midpoint(p0, p1), p1, midpoint(p1, p2)};
}

StrokeGeometry::Segment StrokeGeometry::segmentEndingAt(const QList<QPointF> &vertexes, qsizetype last)
{
    // Needs 2 <= last < size. For samples (0,0), (2,0), (2,2) and last 2, the segment runs from
    // (1,0) to (2,1), with control (2,0).
    return segment(vertexes[last - 2], vertexes[last - 1], vertexes[last]);
}

QRectF StrokeGeometry::bounds(const Segment &segment)
{
    // A quadratic curve stays inside the triangle of its three points, so their box holds it.
    const qreal left = std::min({segment.start.x(), segment.control.x(), segment.end.x()});
    const qreal right = std::max({segment.start.x(), segment.control.x(), segment.end.x()});
    const qreal top = std::min({segment.start.y(), segment.control.y(), segment.end.y()});
    const qreal bottom = std::max({segment.start.y(), segment.control.y(), segment.end.y()});
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void StrokeGeometry::appendSegment(QPainterPath &path, const Segment &segment)
{
    // A segment that doesn't start where the path ends, as after pathNear skips one, opens a new
    // subpath; adjacent segments share a midpoint and stay in one subpath.
    if (path.elementCount() == 0 || path.currentPosition() != segment.start)
        path.moveTo(segment.start);
    path.quadTo(segment.control, segment.end);
}

QPainterPath StrokeGeometry::pathFromVertexes(const QList<QPointF> &vertexes)
{
    QPainterPath path;
    // Fewer than three samples give an empty path.
    for (qsizetype last = 2; last < vertexes.size(); ++last)
        appendSegment(path, segmentEndingAt(vertexes, last));
    return path;
}

QPainterPath StrokeGeometry::pathNear(const QList<QPointF> &vertexes, const QRectF &area, qreal reach)
{
    const QRectF reached = area.adjusted(-reach, -reach, reach, reach);
    QPainterPath path;
    for (qsizetype last = 2; last < vertexes.size(); ++last) {
        const Segment near = segmentEndingAt(vertexes, last);
        // Each segment is kept or dropped on its own box, so the result can be several disjoint
        // subpaths.
        if (overlaps(bounds(near), reached))
            appendSegment(path, near);
    }
    return path;
}

bool StrokeGeometry::overlaps(const QRectF &a, const QRectF &b)
{
    // The comparisons include equality, so a flat box (a horizontal or vertical segment) and boxes
    // that only touch still count as overlapping.
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

qreal StrokeGeometry::pencilStampSide(const StoryLine &line)
{
    // The stamp is looked up by the stroke's width and colour index; its side is read in
    // device-independent points.
    return BrushPalette::getPencilImageForWidth(line.width(), line.color()).deviceIndependentSize().width();
}

qreal StrokeGeometry::pencilSampleSpacing(qreal stampSide)
{
    // Half the side is floored before halving: side 9 gives floor(4.5) = 4, then 2.
    return std::floor(stampSide * 0.5) * 0.5;
}

qreal StrokeGeometry::brushLineWidth(const StoryLine &line)
{
    return StoryPage::contentScaleRatio() * float(BrushPalette::brushLineWidth(line.width()));
}

qreal StrokeGeometry::pressureFactor(qreal pressure)
{
    // Linear in pressure: 0 gives 0.4, 0.5 gives 1.0 and 1 gives 1.6.
    return lightestPressureFactor + (hardestPressureFactor - lightestPressureFactor) * pressure;
}

qreal StrokeGeometry::brushLineWidthAt(const StoryLine &line, qsizetype last)
{
    const qreal width = brushLineWidth(line);
    // Index last - 1 is the middle sample, the control point of the segment ending at last.
    return line.hasPressure() ? width * pressureFactor(line.pressures()[last - 1]) : width;
}

qreal StrokeGeometry::widestBrushLineWidth(const StoryLine &line)
{
    if (!line.hasPressure())
        return brushLineWidth(line);
    // The factor grows with pressure, so the highest recorded pressure gives the widest line.
    return brushLineWidth(line) * pressureFactor(*std::max_element(line.pressures().begin(), line.pressures().end()));
}

qreal StrokeGeometry::eraserLineWidth(const StoryLine &line)
{
    return StoryPage::contentScaleRatio() * float(BrushPalette::eraserLineWidth(line.width()));
}

qreal StrokeGeometry::repaintMargin(const StoryLine &line)
{
    switch (line.style()) {
    case StrokeStyle::Pencil:
        // Pencil uses half a stamp, brush and marker the full widest line, and eraser its full
        // width. Any other style, such as a shape, gets 0.
        return pencilStampSide(line) * 0.5;
    case StrokeStyle::Brush:
    case StrokeStyle::Marker:
        return widestBrushLineWidth(line);
    case StrokeStyle::Eraser:
        return eraserLineWidth(line);
    default:
        return 0;
    }
}

qreal StrokeGeometry::drawingReach(const StoryLine &line)
{
    switch (line.style()) {
    case StrokeStyle::Pencil:
        return pencilStampSide(line);
    case StrokeStyle::Brush:
    case StrokeStyle::Marker:
        // Half the widest line reaches beyond the path, plus one pixel for antialiasing.
        return widestBrushLineWidth(line) / 2 + 1;
    case StrokeStyle::Eraser:
        return eraserLineWidth(line) / 2 + 1;
    default:
        return 0;
    }
}
