/*
 * Holds one image and paints it scaled to fit the widget, with its proportions kept and centred;
 * setting a picture schedules a repaint.
 */
#include "grownup/AttachmentPictureView.h"

#include <QPainter>

AttachmentPictureView::AttachmentPictureView(QWidget *parent) : QWidget(parent)
{
}

void AttachmentPictureView::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void AttachmentPictureView::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QSizeF fitted = m_picture.size();
    // Example: a 200x100 picture in a 300x300 view is drawn at 300x150, 75 pixels down.
    fitted.scale(size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}
