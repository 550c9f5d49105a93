/*
 * Wraps a QMovie owned by the widget. setAnimationFile loads a file and records its frame size,
 * and play and stop drive the movie. Each frame change schedules a repaint that stretches the
 * current frame over the whole widget. fittedRect is a separate pure helper for whoever places the
 * view.
 */
#include "grownup/AnimatedPictureView.h"

#include <QMovie>
#include <QPainter>

AnimatedPictureView::AnimatedPictureView(QWidget *parent) : QWidget(parent), m_movie(new QMovie(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_movie, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
    // A GIF that names a count of loops would stop after it: the tutorial's
    // animations play for as long as they are shown.
    connect(m_movie, &QMovie::finished, m_movie, &QMovie::start);
}

void AnimatedPictureView::setAnimationFile(const QString &path)
{
    m_movie->stop();
    m_movie->setFileName(path);
    m_frameSize = m_movie->isValid() ? m_movie->frameRect().size() : QSize();
    // When the movie gives no frame rectangle, the first frame is decoded and its pixmap size is
    // used instead; if that jump fails, the size stays empty.
    if (m_frameSize.isEmpty() && m_movie->jumpToFrame(0))
        m_frameSize = m_movie->currentPixmap().size();
}

void AnimatedPictureView::play()
{
    if (m_movie->state() != QMovie::Running)
        m_movie->start();
}

void AnimatedPictureView::stop()
{
    m_movie->stop();
}

// Example: a 400x300 frame, largest 800x600 and a 500x500 area give bounds of 500x500 and a size
// of 500x375, placed (500-375)/2 = 62 pixels down. An empty frame takes largest's proportions.
QRect AnimatedPictureView::fittedRect(const QRect &area, QSize frame, QSize largest)
{
    if (frame.isEmpty())
        frame = largest;
    const QSize bounds = largest.boundedTo(area.size());
    const QSize size = frame.scaled(bounds, Qt::KeepAspectRatio);
    return QRect(area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2),
                 size);
}

void AnimatedPictureView::paintEvent(QPaintEvent *)
{
    const QPixmap frame = m_movie->currentPixmap();
    if (frame.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), frame);
}
