#include "export/ModelPageRenderer.h"

#include "canvas/BitmapContext.h"
#include "canvas/BrushPalette.h"
#include "canvas/StrokeStyle.h"
#include "export/PagePicture.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace {
constexpr qreal kShapeLineWidth = 4;

QImage backgroundPicture(const StoryPage &page)
{
    const QString reference = page.getCurrentBgImagePath();
    if (reference.isEmpty())
        return {};
    if (reference.size() > 3)
        return QImage(QUrl(reference).toLocalFile());
    return QImage(BrushPalette::imageNameForIndex(reference.toInt()));
}

qreal lineWidth(const StoryLine &line)
{
    const qreal ratio = StoryPage::contentScaleRatio();
    switch (line.style()) {
    case StrokeStyle::Pencil:
        return BrushPalette::pencilStampSide(line.width()) * ratio;
    case StrokeStyle::Eraser:
        return BrushPalette::eraserLineWidth(line.width()) * ratio;
    default:
        return BrushPalette::brushLineWidth(line.width()) * ratio;
    }
}

QPainterPath freehandPath(const QList<QPointF> &points)
{
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    return path;
}

QPainterPath shapePath(int style, QPointF from, QPointF to)
{
    QPainterPath path;
    const QRectF box = QRectF(from, to).normalized();
    switch (style) {
    case StrokeStyle::Line:
        path.moveTo(from);
        path.lineTo(to);
        break;
    case StrokeStyle::Rectangle:
    case StrokeStyle::FilledRectangle:
        path.addRect(box);
        break;
    case StrokeStyle::Ellipse:
    case StrokeStyle::FilledEllipse:
        path.addEllipse(box);
        break;
    case StrokeStyle::Triangle:
    case StrokeStyle::FilledTriangle:
        path.moveTo(box.center().x(), box.top());
        path.lineTo(box.bottomRight());
        path.lineTo(box.bottomLeft());
        path.closeSubpath();
        break;
    default:
        break;
    }
    return path;
}

bool isFilledShape(int style)
{
    return style == StrokeStyle::FilledRectangle || style == StrokeStyle::FilledEllipse
        || style == StrokeStyle::FilledTriangle;
}
} // namespace

QImage renderPagePicture(StoryPage &page, qreal pixelsPerPoint)
{
    return ModelPageRenderer::render(page, pixelsPerPoint);
}

QImage ModelPageRenderer::render(const StoryPage &page, qreal pixelsPerPoint)
{
    const QSizeF area = StoryPage::pageRect().size();
    const QSize pixels(pixelsCovering(area.width(), pixelsPerPoint),
                       pixelsCovering(area.height(), pixelsPerPoint));
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(BrushPalette::colorForIndex(page.currentBackgroundColor()));
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    painter.setClipRect(QRectF(QPointF(0, 0), area));
    drawBackgroundPicture(painter, page, area);
    drawItems(painter, page, area, false);
    painter.drawImage(QRectF(QPointF(0, 0), area), strokeLayer(page, area.toSize()));
    drawItems(painter, page, area, true);
    return picture;
}

// Aspect fill: the picture covers the area, centred, its overflow cut off.
void ModelPageRenderer::drawBackgroundPicture(QPainter &painter, const StoryPage &page, QSizeF area)
{
    const QImage background = backgroundPicture(page);
    if (background.isNull())
        return;
    const QSizeF filled = QSizeF(background.size()).scaled(area, Qt::KeepAspectRatioByExpanding);
    const QPointF origin((area.width() - filled.width()) / 2, (area.height() - filled.height()) / 2);
    painter.drawImage(QRectF(origin, filled), background);
}

void ModelPageRenderer::drawItems(QPainter &painter, const StoryPage &page, QSizeF area, bool aboveDrawing)
{
    for (const auto &item : page.images()) {
        if (item && item->aboveDrawing() == aboveDrawing)
            drawItem(painter, *item, area);
    }
}

// Items sit on the page's centre, their transform applied about their own
// centre; mirroring only flips the drawing.
void ModelPageRenderer::drawItem(QPainter &painter, const StoryImage &item, QSizeF area)
{
    const QImage picture(item.resolvedImagePath());
    if (picture.isNull())
        return;
    painter.save();
    painter.translate(area.width() / 2, area.height() / 2);
    painter.setTransform(item.transform().value_or(QTransform()), true);
    if (item.isFlipped())
        painter.scale(-1, 1);
    const QSizeF size(picture.width(), picture.height());
    painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), picture);
    painter.restore();
}

// Strokes are flattened at one pixel per point, as the page view's back
// buffer holds them.
QImage ModelPageRenderer::strokeLayer(const StoryPage &page, QSize points)
{
    QImage layer(points, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const StoryLine &line : page.lines())
        drawStroke(painter, line);
    return layer;
}

void ModelPageRenderer::drawStroke(QPainter &painter, const StoryLine &line)
{
    const QList<QPointF> &points = line.vertexes();
    if (points.isEmpty())
        return;
    const int style = line.style();
    QColor color = BrushPalette::colorForIndex(line.color());
    const bool shape = StrokeStyle::isShape(style);
    const QPainterPath path = shape ? shapePath(style, points.first(), points.last()) : freehandPath(points);
    painter.setCompositionMode(style == StrokeStyle::Eraser ? QPainter::CompositionMode_Clear
                                                            : QPainter::CompositionMode_SourceOver);
    if (style == StrokeStyle::Marker)
        color.setAlphaF(0.5);
    if (isFilledShape(style)) {
        painter.fillPath(path, color);
        return;
    }
    // Bevel joins: touch samples lie close together, so round joins would
    // only add outline the rasteriser has to fill.
    painter.strokePath(path, QPen(color, shape ? kShapeLineWidth : lineWidth(line), Qt::SolidLine,
                                  Qt::RoundCap, Qt::BevelJoin));
}
