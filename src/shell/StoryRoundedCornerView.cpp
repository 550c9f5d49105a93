/*
 * Paints a rounded rectangle in the content colour and masks the widget to the same outline, so
 * child widgets are clipped at the corners as well. The mask is rebuilt on every resize, while a
 * colour change only repaints.
 */
#include "shell/StoryRoundedCornerView.h"

#include <QPainter>
#include <QPainterPath>

StoryRoundedCornerView::StoryRoundedCornerView(QWidget *parent) : QWidget(parent) {}

void StoryRoundedCornerView::setContentColor(const QColor &color)
{
    m_contentColor = color;
    update();
}

void StoryRoundedCornerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_contentColor);
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
}

// Children are clipped to the rounded shape on every layout pass.
void StoryRoundedCornerView::resizeEvent(QResizeEvent *event)
{
    QPainterPath corners;
    corners.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // The mask is a pixel region built from the path's polygon approximation, so its corners are
    // stepped rather than antialiased like the painted fill.
    setMask(QRegion(corners.toFillPolygon().toPolygon()));
    QWidget::resizeEvent(event);
}
