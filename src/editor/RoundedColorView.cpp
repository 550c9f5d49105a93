/*
 * Paints its fill colour as a rounded rectangle with a half-transparent grey outline, repainting
 * whenever the colour or the radius is set.
 */
#include "editor/RoundedColorView.h"

#include <QPainter>

RoundedColorView::RoundedColorView(QWidget *parent) : QWidget(parent) {}

void RoundedColorView::setFillColor(const QColor &color)
{
    m_fillColor = color;
    update();
}

void RoundedColorView::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

void RoundedColorView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(102, 102, 102, 128), 1));
    painter.setBrush(m_fillColor);
    // The half-pixel inset keeps the 1-pixel pen inside the widget, so the outline is not cut off
    // at its edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_cornerRadius, m_cornerRadius);
}
