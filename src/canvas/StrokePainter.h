#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;
class StoryLine;

// Draws strokes by their style: the pencil as tinted stamps along the curve,
// the brush as one round-capped line, the marker as two half-transparent
// lines (a 50 % rim around a 75 % core), the eraser clearing to transparent,
// and the shapes with 4-point lines from the first to the last sample.
class StrokePainter
{
public:
    static constexpr qreal shapeLineWidth = 4;

    // Draws the whole stroke with its path (built from its samples for every
    // style but the pencil, which follows the samples themselves). Drawing
    // may skip what lies wholly outside visibleArea; an empty area means all.
    static void drawInContext(QPainter &painter, const StoryLine &line, const QPainterPath &path,
                              const QRectF &visibleArea = QRectF());

    // Builds the path from every sample and draws the stroke into the
    // innermost open bitmap, if one is open; the path is dropped afterwards.
    static void generatePathFromAllVertices(const StoryLine &line);

private:
    static QPainterPath visiblePart(const StoryLine &line, const QPainterPath &path, const QRectF &visibleArea,
                                    qreal width);
    static void strokeBrushLine(QPainter &painter, const StoryLine &line, const QPainterPath &path,
                                const QRectF &visibleArea, const QColor &color, qreal divisor);
    static void drawPencil(QPainter &painter, const StoryLine &line, const QRectF &visibleArea);
    static void drawMarker(QPainter &painter, const StoryLine &line, const QPainterPath &path,
                           const QRectF &visibleArea);
    static void drawShape(QPainter &painter, const StoryLine &line);
    // The stamp redrawn at the painter's pixel scale, so that stamping is a
    // plain copy rather than a scaled drawing; kept for later strokes.
    static QImage stampForPainter(const QImage &stamp, const QPainter &painter);
};
