/*
 * Holds the stroke being drawn and gives repaints the areas they need. addVertex thins pencil
 * samples. extendPath adds the newest segment to the cached path, except for pencils, and returns
 * its repaint area. newestSegmentArea and bounds report areas without changing anything. Shape
 * styles report the whole screen.
 */
#include "canvas/LiveStroke.h"

#include "canvas/StrokeGeometry.h"
#include "canvas/StrokePainter.h"
#include "canvas/StrokeStyle.h"
#include "platform/DeviceProfile.h"

#include <cmath>

LiveStroke::LiveStroke(int color, int width, int style) : m_line(color, width, style)
{
}

bool LiveStroke::addVertex(QPointF sample, qreal pressure)
{
    // A pencil sample closer to the last vertex than the stamp spacing is dropped. The first
    // sample is measured from (0, 0).
    if (m_line.style() == StrokeStyle::Pencil) {
        const QPointF reference = m_line.vertexes().isEmpty() ? QPointF(0, 0) : m_line.vertexes().last();
        const QPointF d = sample - reference;
        if (std::hypot(d.x(), d.y()) < StrokeGeometry::pencilSampleSpacing(StrokeGeometry::pencilStampSide(m_line)))
            return false;
    }
    m_line.appendVertex(sample, pressure);
    return true;
}

QRectF LiveStroke::extendPath()
{
    const QList<QPointF> &vertexes = m_line.vertexes();
    // With fewer than three vertices there is no segment yet, so an empty rectangle comes back.
    if (vertexes.size() < 3)
        return QRectF();
    if (StrokeStyle::isShape(m_line.style()))
        return QRectF(QPointF(0, 0), DeviceProfile::current().screenSize());
    const StrokeGeometry::Segment segment = StrokeGeometry::segmentEndingAt(vertexes, vertexes.size() - 1);
    // Pencil strokes add nothing to m_path.
    if (m_line.style() != StrokeStyle::Pencil)
        StrokeGeometry::appendSegment(m_path, segment);
    // The segment's bounds are grown by twice the repaint margin on every side.
    const qreal grow = 2 * StrokeGeometry::repaintMargin(m_line);
    return StrokeGeometry::bounds(segment).adjusted(-grow, -grow, grow, grow);
}

QRectF LiveStroke::newestSegmentArea() const
{
    const QList<QPointF> &vertexes = m_line.vertexes();
    if (vertexes.size() < 3)
        return QRectF();
    if (StrokeStyle::isShape(m_line.style()))
        return QRectF(QPointF(0, 0), DeviceProfile::current().screenSize());
    // This uses the drawing reach rather than the repaint margin.
    const qreal reach = StrokeGeometry::drawingReach(m_line);
    return StrokeGeometry::bounds(StrokeGeometry::segmentEndingAt(vertexes, vertexes.size() - 1))
        .adjusted(-reach, -reach, reach, reach);
}

void LiveStroke::drawInContext(QPainter &painter, const QRectF &visibleArea) const
{
    StrokePainter::drawInContext(painter, m_line, m_path, visibleArea);
}

QRectF LiveStroke::bounds() const
{
    const QList<QPointF> &vertexes = m_line.vertexes();
    if (vertexes.isEmpty())
        return QRectF();
    if (StrokeStyle::isShape(m_line.style()))
        return QRectF(QPointF(0, 0), DeviceProfile::current().screenSize());
    // Finds the smallest rectangle holding every vertex, then grows it like extendPath does.
    QPointF low = vertexes.first();
    QPointF high = low;
    for (const QPointF &vertex : vertexes) {
        low = QPointF(std::min(low.x(), vertex.x()), std::min(low.y(), vertex.y()));
        high = QPointF(std::max(high.x(), vertex.x()), std::max(high.y(), vertex.y()));
    }
    const qreal grow = 2 * StrokeGeometry::repaintMargin(m_line);
    return QRectF(low, high).adjusted(-grow, -grow, grow, grow);
}
