/*
 * Keeps a round portrait pixmap rendered at the view's shorter side, redrawn whenever the photo or
 * the size changes, and paints it centred.
 */
#include "library/AuthorView.h"

#include "library/CircularPortrait.h"
#include "shell/Resources.h"

#include <QPainter>

AuthorView::AuthorView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void AuthorView::setPhoto(const QImage &photo)
{
    m_photo = photo;
    renderPortrait();
}

void AuthorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    renderPortrait();
}

void AuthorView::renderPortrait()
{
    // The portrait is square, so the shorter side bounds it; a view with zero size renders
    // nothing.
    const qreal side = qMin(width(), height());
    if (side <= 0)
        return;
    m_portrait = QPixmap::fromImage(
        CircularPortrait::render(m_photo, {side, side, QPointF(0.75, 0.75), Resources::pictureScale}));
    update();
}

void AuthorView::paintEvent(QPaintEvent *)
{
    if (m_portrait.isNull())
        return;
    QPainter painter(this);
    const QSizeF shown = m_portrait.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), m_portrait);
}
