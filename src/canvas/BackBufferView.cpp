#include "canvas/BackBufferView.h"

#include "canvas/BitmapContext.h"
#include "canvas/LiveStroke.h"
#include "canvas/StrokeStyle.h"
#include "platform/DeviceProfile.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

BackBufferView::BackBufferView(QSizeF size, QGraphicsItem *parent) : QGraphicsObject(parent), m_size(size)
{
    setFlag(ItemUsesExtendedStyleOption);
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
    const QRectF area = option->exposedRect & boundingRect();
    if (area.isEmpty())
        return;
    if (m_currentLine && m_currentLine->line().style() == StrokeStyle::Eraser)
        paintThroughLayer(*painter, area);
    else
        drawContents(*painter, area);
}

void BackBufferView::drawContents(QPainter &painter, const QRectF &area) const
{
    if (!m_imageBack.isNull()) {
        const qreal sx = m_imageBack.width() / m_size.width();
        const qreal sy = m_imageBack.height() / m_size.height();
        const QRectF source(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy);
        painter.drawImage(area, m_imageBack, source);
    }
    if (m_currentLine)
        m_currentLine->drawInContext(painter, area);
}

void BackBufferView::paintThroughLayer(QPainter &painter, const QRectF &area) const
{
    const qreal scale = painter.deviceTransform().m11();
    BitmapContext layer(area.size(), scale > 0 ? scale : 1);
    layer.painter().translate(-area.topLeft());
    drawContents(layer.painter(), area);
    painter.drawImage(area, layer.takeImage());
}

void BackBufferView::flattenLine(const LiveStroke &line)
{
    const qreal screenScale = DeviceProfile::current().scale();
    const bool inPlace = m_imageBack.devicePixelRatio() == screenScale
        && m_imageBack.deviceIndependentSize() == m_size;
    if (inPlace) {
        // The same as drawing the picture into a fresh bitmap of its own
        // size and scale first, without the copy.
        QPainter painter(&m_imageBack);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        line.drawInContext(painter);
    } else {
        BitmapContext bitmap(m_size, screenScale);
        bitmap.painter().drawImage(QPointF(0, 0), m_imageBack);
        line.drawInContext(bitmap.painter());
        m_imageBack = bitmap.takeImage();
    }
    update(line.bounds());
}
