/*
 * A widget one point tall that fills only its top half point with the line colour and leaves the
 * rest unpainted.
 */
#include "shell/StorySinglePixelLine.h"

#include <QPainter>

StorySinglePixelLine::StorySinglePixelLine(QWidget *parent) : QWidget(parent)
{
    // A fixed height with an expanding width lets layouts stretch the line across.
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StorySinglePixelLine::setLineColor(const QColor &color)
{
    m_lineColor = color;
    update();
}

void StorySinglePixelLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRectF(0, 0, width(), thickness), m_lineColor);
}
