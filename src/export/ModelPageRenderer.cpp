#include "export/ModelPageRenderer.h"

#include "canvas/BitmapContext.h"
#include "canvas/BrushPalette.h"
#include "canvas/StrokePainter.h"
#include "export/PagePicture.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"

#include <QPainter>
#include <QUrl>

namespace {
QImage backgroundPicture(const StoryPage &page)
{
    const QString reference = page.getCurrentBgImagePath();
    if (reference.isEmpty())
        return {};
    if (reference.size() > 3)
        return QImage(QUrl(reference).toLocalFile());
    return QImage(BrushPalette::imageNameForIndex(reference.toInt()));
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
    painter.drawImage(QRectF(QPointF(0, 0), area), strokeLayer(page, area));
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
// buffer holds them, with the canvas's own stroke drawing.
QImage ModelPageRenderer::strokeLayer(const StoryPage &page, QSizeF area)
{
    BitmapContext layer(area, 1.0);
    for (const StoryLine &line : page.lines())
        StrokePainter::generatePathFromAllVertices(line);
    return layer.takeImage();
}
