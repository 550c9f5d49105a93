#include "export/ModelPageRenderer.h"

#include "canvas/BitmapContext.h"
#include "canvas/BrushPalette.h"
#include "canvas/StrokeLayerCache.h"
#include "canvas/StrokePainter.h"
#include "canvas/StrokeStyle.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

#include <cmath>

namespace {
const QColor kHairlineColor = QColor::fromRgbF(0.898f, 0.898f, 0.898f);
constexpr qreal kHairlineWidth = 0.5;
constexpr int kPencilWidths = 4;

// The file of a background reference: a file address, or the decimal index
// of a built-in background (as the canvas reads it).
QString backgroundFile(const QString &reference)
{
    if (reference.size() > 3) {
        const QUrl address(reference);
        return address.isLocalFile() ? address.toLocalFile() : QString();
    }
    return BrushPalette::imageNameForIndex(reference.toInt());
}

QString tr(const char *text)
{
    return QCoreApplication::translate("ModelPageRenderer", text);
}
} // namespace

ModelPageRenderer::ModelPageRenderer(qreal pixelsPerPoint)
    : m_scale(pixelsPerPoint)
{
}

void ModelPageRenderer::warmPencilStamps(qreal pixelsPerPoint)
{
    BitmapContext scratch(QSizeF(1, 1), pixelsPerPoint);
    for (int width = 1; width <= kPencilWidths; ++width) {
        for (int color = 0; color < BrushPalette::colorCount; ++color) {
            StoryLine line(color, width, StrokeStyle::Pencil);
            line.setVertexes({{0, 0}, {1, 1}, {2, 2}});
            StrokePainter::drawInContext(scratch.painter(), line, QPainterPath());
        }
    }
}

QImage ModelPageRenderer::render(const StoryPage &page)
{
    m_problems.clear();
    const QSizeF size = StoryPage::pageRect().size();
    BitmapContext bitmap(size, m_scale);
    QPainter &painter = bitmap.painter();
    drawBackground(painter, page, size);
    drawItems(painter, page, size, false);
    {
        StrokeLayerCache strokes;
        painter.drawImage(QRectF(QPointF(0, 0), size), strokes.render(page.lines(), size, m_scale));
    }
    drawItems(painter, page, size, true);
    drawHairline(painter, size);
    return bitmap.takeImage();
}

// The colour, then the picture filling the page with its proportions kept
// and its overflow cut off.
void ModelPageRenderer::drawBackground(QPainter &painter, const StoryPage &page, QSizeF size)
{
    painter.fillRect(QRectF(QPointF(0, 0), size), BrushPalette::colorForIndex(page.currentBackgroundColor()));
    const QString reference = page.getCurrentBgImagePath();
    if (reference.isEmpty())
        return;
    QImageReader reader(backgroundFile(reference));
    const QSize stored = reader.size();
    if (stored.isEmpty()) {
        m_problems.append(tr("the background picture could not be read and is left out"));
        return;
    }
    const QSizeF filled = QSizeF(stored).scaled(size, Qt::KeepAspectRatioByExpanding);
    QSize logical;
    const QImage picture = readPicture(reader.fileName(), filled.width() * m_scale / stored.width(), logical);
    if (picture.isNull()) {
        m_problems.append(tr("the background picture could not be read and is left out"));
        return;
    }
    const QPointF origin((size.width() - filled.width()) / 2, (size.height() - filled.height()) / 2);
    painter.drawImage(QRectF(origin, filled), picture);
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
    const qreal drawnScale = m_scale * std::sqrt(std::abs(placement.determinant()));
    QSize logical;
    const QImage picture = readPicture(item.resolvedImagePath(), drawnScale, logical);
    if (picture.isNull()) {
        m_problems.append(tr("a picture could not be read and is left out"));
        return;
    }
    painter.save();
    painter.setTransform(placement, true);
    if (item.isFlipped())
        painter.scale(-1, 1);
    painter.drawImage(QRectF(QPointF(-logical.width() / 2.0, -logical.height() / 2.0), QSizeF(logical)), picture);
    painter.restore();
}

QImage ModelPageRenderer::readPicture(const QString &path, qreal drawnScale, QSize &logicalSize)
{
    QImageReader reader(path);
    logicalSize = reader.size();
    if (logicalSize.isEmpty())
        return {};
    if (drawnScale < areaFilterBelow) {
        const QSize drawn(qMax(1, qRound(logicalSize.width() * drawnScale)),
                          qMax(1, qRound(logicalSize.height() * drawnScale)));
        reader.setScaledSize(drawn);
    }
    return reader.read();
}

void ModelPageRenderer::drawHairline(QPainter &painter, QSizeF size)
{
    painter.save();
    painter.setPen(QPen(kHairlineColor, kHairlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(0, 0), size).adjusted(0.25, 0.25, -0.25, -0.25));
    painter.restore();
}
