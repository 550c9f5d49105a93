#include "canvas/StrokePainter.h"

#include "canvas/BitmapContext.h"
#include "canvas/BrushPalette.h"
#include "canvas/DevicePixels.h"
#include "canvas/StrokeGeometry.h"
#include "canvas/StrokeStyle.h"
#include "store/StoryLine.h"

#include <QHash>
#include <QPainter>

#include <cmath>
#include <mutex>
#include <shared_mutex>

namespace {

QPen roundPen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen outlinePen(const QColor &color)
{
    QPen pen(color, StrokePainter::shapeLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(5);
    return pen;
}

qreal squaredDistance(QPointF a, QPointF b)
{
    const QPointF d = a - b;
    return QPointF::dotProduct(d, d);
}

QPointF curvePoint(const StrokeGeometry::Segment &segment, qreal t)
{
    // Run from the segment's end back towards its start.
    const qreal u = 1 - t;
    return u * u * segment.end + 2 * t * u * segment.control + t * t * segment.start;
}

bool isFilledShape(int style)
{
    return style == StrokeStyle::FilledRectangle || style == StrokeStyle::FilledEllipse
        || style == StrokeStyle::FilledTriangle;
}

// A transparent picture of that many pixels over memory kept from one
// stroke to the next: fresh memory for every marker stroke costs more than
// drawing it.
QImage scratchLayer(QSize pixels)
{
    thread_local QImage memory;
    if (memory.width() < pixels.width() || memory.height() < pixels.height())
        memory = QImage(pixels.expandedTo(memory.size()), QImage::Format_ARGB32_Premultiplied);
    QImage layer(memory.bits(), pixels.width(), pixels.height(), memory.bytesPerLine(),
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

QPainterPath shapePath(int style, QPointF first, QPointF last)
{
    QPainterPath path;
    const QRectF box = QRectF(first, QSizeF(last.x() - first.x(), last.y() - first.y())).normalized();
    switch (style) {
    case StrokeStyle::Rectangle:
    case StrokeStyle::FilledRectangle:
        path.addRect(box);
        break;
    case StrokeStyle::Ellipse:
    case StrokeStyle::FilledEllipse:
        path.addEllipse(box);
        break;
    case StrokeStyle::Triangle:
    case StrokeStyle::FilledTriangle: {
        const QPointF d = last - first;
        const qreal r = std::hypot(d.x(), d.y());
        path.moveTo(first.x(), first.y() - r);
        path.lineTo(first.x() + r, first.y() + r);
        path.lineTo(first.x() - r, first.y() + r);
        path.closeSubpath();
        break;
    }
    default:
        break;
    }
    return path;
}

} // namespace

void StrokePainter::drawInContext(QPainter &painter, const StoryLine &line, const QPainterPath &path,
                                  const QRectF &visibleArea)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    const QColor color = BrushPalette::colorForIndex(line.color());
    switch (line.style()) {
    case StrokeStyle::Pencil:
        drawPencil(painter, line, visibleArea);
        break;
    case StrokeStyle::Brush: {
        const qreal width = StrokeGeometry::widestBrushLineWidth(line);
        strokeBrushLine(painter, line, visiblePart(line, path, visibleArea, width), visibleArea, color, 1);
        break;
    }
    case StrokeStyle::Marker: {
        const qreal width = StrokeGeometry::widestBrushLineWidth(line);
        drawMarker(painter, line, visiblePart(line, path, visibleArea, width), visibleArea);
        break;
    }
    case StrokeStyle::Eraser: {
        const qreal width = StrokeGeometry::eraserLineWidth(line);
        // Copying transparency over the line clears what it covers, as the
        // clear mode does, and takes the painter's quickest way.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.strokePath(visiblePart(line, path, visibleArea, width), roundPen(Qt::transparent, width));
        break;
    }
    default:
        drawShape(painter, line);
        break;
    }
    painter.restore();
}

// A stroke redrawn for a small area, as while the finger moves, is stroked
// only along the segments near it.
QPainterPath StrokePainter::visiblePart(const StoryLine &line, const QPainterPath &path, const QRectF &visibleArea,
                                        qreal width)
{
    const qreal reach = width / 2 + 1;
    if (visibleArea.isEmpty() || visibleArea.contains(path.controlPointRect().adjusted(-reach, -reach, reach, reach)))
        return path;
    return StrokeGeometry::pathNear(line.vertexes(), visibleArea, reach);
}

// A pen stroke is stroked one segment at a time, each at the width its
// pressure gives; round caps join the segments without a seam.
void StrokePainter::strokeBrushLine(QPainter &painter, const StoryLine &line, const QPainterPath &path,
                                    const QRectF &visibleArea, const QColor &color, qreal divisor)
{
    if (!line.hasPressure()) {
        painter.strokePath(path, roundPen(color, StrokeGeometry::brushLineWidth(line) / divisor));
        return;
    }
    const QList<QPointF> &vertexes = line.vertexes();
    const qreal reach = StrokeGeometry::drawingReach(line);
    const QRectF reached = visibleArea.adjusted(-reach, -reach, reach, reach);
    for (qsizetype last = 2; last < vertexes.size(); ++last) {
        const StrokeGeometry::Segment segment = StrokeGeometry::segmentEndingAt(vertexes, last);
        if (!visibleArea.isEmpty() && !StrokeGeometry::overlaps(StrokeGeometry::bounds(segment), reached))
            continue;
        QPainterPath piece;
        StrokeGeometry::appendSegment(piece, segment);
        painter.strokePath(piece, roundPen(color, StrokeGeometry::brushLineWidthAt(line, last) / divisor));
    }
}

void StrokePainter::generatePathFromAllVertices(const StoryLine &line)
{
    BitmapContext *bitmap = BitmapContext::current();
    if (!bitmap)
        return;
    const bool needsPath = line.style() != StrokeStyle::Pencil && line.vertexes().size() >= 3;
    drawInContext(bitmap->painter(), line,
                  needsPath ? StrokeGeometry::pathFromVertexes(line.vertexes()) : QPainterPath(),
                  QRectF(QPointF(0, 0), bitmap->size()));
}

// Each segment is stamped on its own: once at its start, then along the
// curve from its end back towards its start wherever the curve has moved a
// quarter stamp from the last stamp and from the segment's end.
void StrokePainter::drawPencil(QPainter &painter, const StoryLine &line, const QRectF &visibleArea)
{
    const QList<QPointF> &vertexes = line.vertexes();
    if (vertexes.size() <= 2)
        return;
    const QImage stamp = BrushPalette::getPencilImageForWidth(line.width(), line.color());
    const qreal side = stamp.deviceIndependentSize().width();
    if (side <= 0)
        return;
    const QImage &drawn = stampForPainter(stamp, painter);
    const qreal half = std::floor(side * 0.5);
    const qreal step = half / 300;
    const qreal offset = half * 0.5;
    const qreal minimumSquared = offset * offset;
    const QPointF corner(offset, offset);
    const bool culling = !visibleArea.isEmpty();
    // A stamp's top left corner sits a quarter stamp up and left of its point.
    const QRectF reach = culling ? visibleArea.adjusted(-(side - offset), -(side - offset), offset, offset) : QRectF();
    for (qsizetype last = 2; last < vertexes.size(); ++last) {
        const StrokeGeometry::Segment segment = StrokeGeometry::segmentEndingAt(vertexes, last);
        if (culling && !StrokeGeometry::overlaps(StrokeGeometry::bounds(segment), reach))
            continue;
        painter.drawImage(segment.start - corner, drawn);
        QPointF stamped = segment.start;
        for (int i = 1; step > 0 && i * step < 1; ++i) {
            const QPointF point = curvePoint(segment, i * step);
            if (squaredDistance(point, stamped) < minimumSquared || squaredDistance(point, segment.end) < minimumSquared)
                continue;
            if (!culling || reach.contains(point))
                painter.drawImage(point - corner, drawn);
            stamped = point;
        }
    }
}

// Both lines are laid down without blending in a layer of their own, then
// the layer is blended once: the same as stroking twice at half opacity
// (a 50 % rim around a 75 % core), at a fraction of the cost.
void StrokePainter::drawMarker(QPainter &painter, const StoryLine &line, const QPainterPath &path,
                               const QRectF &visibleArea)
{
    const qreal reach = StrokeGeometry::drawingReach(line);
    QRectF area = path.controlPointRect().adjusted(-reach, -reach, reach, reach);
    if (!visibleArea.isEmpty())
        area &= visibleArea;
    const QTransform toDevice = painter.deviceTransform();
    const QRect pixels = toDevice.mapRect(area).toAlignedRect();
    if (pixels.isEmpty() || toDevice.isRotating())
        return;
    QImage layer = scratchLayer(pixels.size());
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        layerPainter.setTransform(toDevice * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        layerPainter.setCompositionMode(QPainter::CompositionMode_Source);
        QColor color = BrushPalette::colorForIndex(line.color());
        color.setAlphaF(0.5f);
        strokeBrushLine(layerPainter, line, path, visibleArea, color, 1);
        color.setAlphaF(0.75f);
        strokeBrushLine(layerPainter, line, path, visibleArea, color, 1.5);
    }
    DevicePixels::blit(painter, pixels.topLeft(), layer);
}

void StrokePainter::drawShape(QPainter &painter, const StoryLine &line)
{
    const QList<QPointF> &vertexes = line.vertexes();
    const int style = line.style();
    if (vertexes.isEmpty() || !StrokeStyle::isShape(style) || style > StrokeStyle::FilledTriangle)
        return;
    const QColor color = BrushPalette::colorForIndex(line.color());
    if (style == StrokeStyle::Line) {
        painter.setPen(roundPen(color, shapeLineWidth));
        painter.drawLine(vertexes.first(), vertexes.last());
        return;
    }
    const QPainterPath path = shapePath(style, vertexes.first(), vertexes.last());
    if (isFilledShape(style))
        painter.fillPath(path, color);
    else
        painter.strokePath(path, outlinePen(color));
}

QImage StrokePainter::stampForPainter(const QImage &stamp, const QPainter &painter)
{
    const qreal scale = painter.deviceTransform().m11();
    if (qFuzzyCompare(scale, stamp.devicePixelRatio()) || painter.deviceTransform().isRotating())
        return stamp;
    // Pages are drawn on several threads at once; copies are only added.
    static std::shared_mutex lock;
    static QHash<QPair<qint64, qreal>, QImage> rescaled;
    const QPair<qint64, qreal> key(stamp.cacheKey(), scale);
    {
        std::shared_lock reading(lock);
        const auto found = rescaled.constFind(key);
        if (found != rescaled.constEnd())
            return *found;
    }
    const QSizeF side = stamp.deviceIndependentSize() * scale;
    QImage copy = stamp.scaled(qMax(1, qRound(side.width())), qMax(1, qRound(side.height())),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    copy.setDevicePixelRatio(scale);
    std::unique_lock writing(lock);
    return *rescaled.insert(key, copy);
}
