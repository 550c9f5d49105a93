/*
 * Keeps finished strokes flattened into one picture and paints it with the live stroke on top.
 * paint chooses the route: an eraser stroke goes through paintThroughLayer, which runs the same
 * drawContents into a reused offscreen layer and then copies that layer onto the device; any other
 * stroke is drawn directly. drawContents first tries a pixel-for-pixel copy of the picture and
 * falls back to a scaled drawImage. imageBackAtScale and flattenLine share m_shownCopy:
 * flattenLine takes the enlarged copy as the new picture and leaves the cache empty.
 */
#include "canvas/BackBufferView.h"

#include "canvas/BitmapContext.h"
#include "canvas/DevicePixels.h"
#include "canvas/LiveStroke.h"
#include "canvas/StrokeStyle.h"
#include "platform/DeviceProfile.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <utility>

BackBufferView::BackBufferView(QSizeF size, QGraphicsItem *parent) : QGraphicsObject(parent), m_size(size)
{
    // This fills option->exposedRect with the damaged part, so paint redraws only that area rather
    // than the whole view.
    setFlag(ItemUsesExtendedStyleOption);
    // Accepting no buttons lets presses fall through to the items below.
    setAcceptedMouseButtons(Qt::NoButton);
}

QRectF BackBufferView::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void BackBufferView::setImageBack(QImage image)
{
    m_imageBack = std::move(image);
    update();
}

void BackBufferView::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // Clipping to boundingRect keeps the source rectangle in drawContents inside the picture.
    const QRectF area = option->exposedRect & boundingRect();
    if (area.isEmpty())
        return;
    if (m_currentLine && m_currentLine->line().style() == StrokeStyle::Eraser)
        paintThroughLayer(*painter, area);
    else
        drawContents(*painter, area);
}

void BackBufferView::drawContents(QPainter &painter, const QRectF &area)
{
    const QImage &shown = imageBackAtScale(painter.deviceTransform().m11());
    // drawPart returns false when the picture's pixels do not fall one for one on device pixels.
    // The fallback maps area into picture pixels. For example, a 2048-pixel-wide picture over a
    // 1024-point view gives sx = 2, so an area starting at x = 10 reads from x = 20.
    if (!shown.isNull() && !DevicePixels::drawPart(painter, area, shown)) {
        const qreal sx = shown.width() / m_size.width();
        const qreal sy = shown.height() / m_size.height();
        const QRectF source(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy);
        painter.drawImage(area, shown, source);
    }
    // The live stroke is drawn after the picture, so it lies above it.
    if (m_currentLine)
        m_currentLine->drawInContext(painter, area);
}

// The layer covers the device pixels of area, so that it is copied onto the
// screen pixel for pixel.
void BackBufferView::paintThroughLayer(QPainter &painter, const QRectF &area)
{
    const QRect pixels = DevicePixels::covered(painter, area);
    if (pixels.isEmpty())
        return;
    // The layer memory only grows, and expandedTo keeps the larger length of each side. For
    // example, memory of 300 x 200 that needs 250 x 400 becomes 300 x 400.
    if (m_layerMemory.width() < pixels.width() || m_layerMemory.height() < pixels.height())
        m_layerMemory = QImage(pixels.size().expandedTo(m_layerMemory.size()), QImage::Format_ARGB32_Premultiplied);
    // The layer wraps the top-left part of the memory. It uses the memory's own bytesPerLine so
    // that its rows line up with the wider buffer.
    QImage layer(m_layerMemory.bits(), pixels.width(), pixels.height(), m_layerMemory.bytesPerLine(),
                 QImage::Format_ARGB32_Premultiplied);
    // The memory still holds the previous repaint, so it is cleared first.
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        // Shifting by the covered rectangle's corner puts that device pixel at the layer's (0, 0).
        layerPainter.setTransform(painter.deviceTransform() * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        drawContents(layerPainter, area);
    }
    // layerPainter has ended by this point because its scope closed; the image cannot be drawn
    // while it is still being painted.
    DevicePixels::blit(painter, pixels.topLeft(), layer);
}

const QImage &BackBufferView::imageBackAtScale(qreal scale)
{
    // The picture itself is returned when it is missing, when the scale is not positive, or when
    // it is already at that scale.
    if (m_imageBack.isNull() || scale <= 0 || m_imageBack.devicePixelRatio() == scale)
        return m_imageBack;
    // cacheKey changes whenever the picture is replaced, so a copy made from an older picture is
    // rebuilt.
    if (m_shownCopy.isNull() || m_shownCopy.devicePixelRatio() != scale || m_shownCopyOf != m_imageBack.cacheKey()) {
        m_shownCopy = m_imageBack.scaled(pixelsCovering(m_size.width(), scale), pixelsCovering(m_size.height(), scale),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_shownCopy.setDevicePixelRatio(scale);
        m_shownCopyOf = m_imageBack.cacheKey();
    }
    return m_shownCopy;
}

// The same as drawing the picture into a fresh bitmap at the screen's scale
// and the stroke over it, without drawing the picture again for every stroke.
void BackBufferView::flattenLine(const LiveStroke &line)
{
    const qreal screenScale = DeviceProfile::current().scale();
    // A missing picture, or one with a different size in points, is replaced by a blank one at the
    // screen's scale.
    if (m_imageBack.isNull() || m_imageBack.deviceIndependentSize() != m_size) {
        BitmapContext blank(m_size, screenScale);
        m_imageBack = blank.takeImage();
    } else if (m_imageBack.devicePixelRatio() != screenScale) {
        imageBackAtScale(screenScale);
        // This takes the enlarged copy as the picture and leaves m_shownCopy null. A later
        // imageBackAtScale at the screen scale then returns m_imageBack directly.
        m_imageBack = std::exchange(m_shownCopy, QImage());
    }
    QPainter painter(&m_imageBack);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    line.drawInContext(painter);
    // Ending the painter before update finishes the drawing before any repaint.
    painter.end();
    // Only the stroke's bounds are repainted.
    update(line.bounds());
}
