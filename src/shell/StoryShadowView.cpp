/*
 * Draws a panel as one outline painted twice: first a translucent black copy shifted left and
 * down, then the outline itself in the content colour on top. Subclasses change the outline by
 * overriding shapePath(), which paintEvent uses for both layers.
 */
#include "shell/StoryShadowView.h"

#include <QPainter>

StoryShadowView::StoryShadowView(QWidget *parent) : QWidget(parent)
{
    // A translucent background lets whatever lies behind show through wherever the outline does
    // not reach, such as the corners and the shadow strip.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void StoryShadowView::setContentColor(const QColor &color)
{
    m_contentColor = color;
    update();
}

QPainterPath StoryShadowView::roundedRect(const QRectF &rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return path;
}

QPainterPath StoryShadowView::shapePath() const
{
    // The body is inset by shadowOffset on the left and bottom to leave room for the shifted
    // shadow: on a 200 x 100 view it spans x 3.5 to 200 and y 0 to 96.5.
    return roundedRect(QRectF(shadowOffset, 0, width() - shadowOffset, height() - shadowOffset));
}

void StoryShadowView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPainterPath shape = shapePath();
    // An alpha of 51 out of 255 is the 20 % black.
    painter.setBrush(QColor(0, 0, 0, 51));
    // The shadow is drawn first, so the body painted next covers the part where they overlap.
    painter.drawPath(shape.translated(-shadowOffset, shadowOffset));
    painter.setBrush(m_contentColor);
    painter.drawPath(shape);
}
