/*
 * Paints a background picture's button: the feedback layer, a light rounded card inset 2 pixels
 * from the edges, the pixmap fitted inside the card, and the focus ring. setThumbnail stores the
 * pixmap and repaints.
 */
#include "editor/ThumbnailButton.h"

#include <QPainter>

namespace {
constexpr qreal cornerRadius = 8;
} // namespace

ThumbnailButton::ThumbnailButton(QWidget *parent) : FeedbackButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ThumbnailButton::setThumbnail(const QPixmap &thumbnail)
{
    m_thumbnail = thumbnail;
    update();
}

void ThumbnailButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintLayer(painter);
    const QRectF card = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(QColor(210, 210, 210), 1));
    painter.setBrush(QColor(248, 248, 248));
    painter.drawRoundedRect(card, cornerRadius, cornerRadius);
    if (!m_thumbnail.isNull()) {
        // Fitted into the card less 6 on each axis, which leaves 3 on each side. The
        // device-independent size measures a high-DPI pixmap in widget coordinates.
        const QSizeF fitted = m_thumbnail.deviceIndependentSize().scaled(card.size() - QSizeF(6, 6), Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(card.center());
        // Pressed buttons draw the picture at 70% of the current opacity.
        if (isDown())
            painter.setOpacity(painter.opacity() * 0.7);
        painter.drawPixmap(target, m_thumbnail, QRectF(m_thumbnail.rect()));
    }
    paintFocusRing(painter, cornerRadius);
}
