#include "export/ModelPageRenderer.h"

#include "canvas/AreaFilteredPicture.h"
#include "canvas/BitmapContext.h"
#include "canvas/BrushPalette.h"
#include "canvas/DevicePixels.h"
#include "canvas/ShownPictureReader.h"
#include "canvas/StrokeGeometry.h"
#include "canvas/StrokeLayerCache.h"
#include "canvas/StrokePainter.h"
#include "canvas/StrokeStyle.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {
const QColor kHairlineColor = QColor::fromRgbF(0.898f, 0.898f, 0.898f);
constexpr qreal kHairlineWidth = 0.5;
} // namespace

ModelPageRenderer::ModelPageRenderer(qreal pixelsPerPoint)
    : m_scale(pixelsPerPoint)
{
}

QImage ModelPageRenderer::render(const StoryPage &page)
{
    m_problems.clear();
    const QSizeF size = StoryPage::pageRect().size();
    BitmapContext bitmap(size, m_scale);
    QPainter &painter = bitmap.painter();
    drawBackground(painter, page, size);
    drawItems(painter, page, size, false);
    drawStrokes(painter, page.lines(), size);
    drawItems(painter, page, size, true);
    drawHairline(painter, size);
    return bitmap.takeImage();
}

// The colour, then the picture filling the page with its proportions kept
// and its overflow cut off.
void ModelPageRenderer::drawBackground(QPainter &painter, const StoryPage &page, QSizeF size)
{
    painter.fillRect(QRectF(QPointF(0, 0), size), BrushPalette::colorForIndex(page.currentBackgroundColor()));
    const QString file = BrushPalette::backgroundFile(page.getCurrentBgImagePath());
    if (file.isEmpty())
        return;
    AreaFilteredPicture picture(ShownPictureReader::read(file));
    if (picture.picture().isNull()) {
        m_problems.append(tr("the background picture could not be read and is left out"));
        return;
    }
    const QSizeF filled = picture.picture().deviceIndependentSize().scaled(size, Qt::KeepAspectRatioByExpanding);
    const QPointF origin((size.width() - filled.width()) / 2, (size.height() - filled.height()) / 2);
    picture.draw(painter, QRectF(origin, filled));
}

// Strokes blended one by one onto the page give what their layer blended
// onto it gives, without a second page of pixels to fill and blend; only an
// eraser, which clears the strokes under it but not the page, needs them in
// a layer of their own.
void ModelPageRenderer::drawStrokes(QPainter &painter, const QList<StoryLine> &lines, QSizeF size) const
{
    const QRectF area(QPointF(0, 0), size);
    const bool erases = std::any_of(lines.cbegin(), lines.cend(),
                                    [](const StoryLine &line) { return line.style() == StrokeStyle::Eraser; });
    if (erases) {
        StrokeLayerCache strokes;
        const QImage drawn = strokes.render(lines, size, m_scale);
        if (!DevicePixels::drawPart(painter, area, drawn))
            painter.drawImage(area, drawn);
        return;
    }
    for (const StoryLine &line : lines) {
        const bool needsPath = line.style() != StrokeStyle::Pencil && line.vertexes().size() >= 3;
        StrokePainter::drawInContext(painter, line,
                                     needsPath ? StrokeGeometry::pathFromVertexes(line.vertexes()) : QPainterPath(),
                                     area);
    }
}

void ModelPageRenderer::drawItems(QPainter &painter, const StoryPage &page, QSizeF size, bool aboveDrawing)
{
    const QPointF center(size.width() / 2, size.height() / 2);
    for (const auto &item : page.images()) {
        if (item->aboveDrawing() == aboveDrawing)
            drawItem(painter, *item, center);
    }
}

// Centred on the page view's centre and placed by the item's transform, as
// the item's view is; a mirrored item is flipped about its own centre.
void ModelPageRenderer::drawItem(QPainter &painter, const StoryImage &item, QPointF center)
{
    const QTransform placement = item.transform().value_or(QTransform()) * QTransform::fromTranslate(center.x(), center.y());
    AreaFilteredPicture picture(ShownPictureReader::read(item.resolvedImagePath()));
    if (picture.picture().isNull()) {
        m_problems.append(tr("a picture could not be read and is left out"));
        return;
    }
    painter.save();
    painter.setTransform(placement, true);
    if (item.isFlipped())
        painter.scale(-1, 1);
    const QSizeF logical = picture.picture().deviceIndependentSize();
    picture.draw(painter, QRectF(QPointF(-logical.width() / 2, -logical.height() / 2), logical));
    painter.restore();
}

void ModelPageRenderer::drawHairline(QPainter &painter, QSizeF size)
{
    painter.save();
    painter.setPen(QPen(kHairlineColor, kHairlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(0, 0), size).adjusted(0.25, 0.25, -0.25, -0.25));
    painter.restore();
}
