#include "share/MovieFrameView.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

MovieFrameView::MovieFrameView(QWidget *parent) : QWidget(parent), m_sink(new QVideoSink(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Movie"));
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &MovieFrameView::takeFrame);
}

void MovieFrameView::clear()
{
    m_picture = QImage();
    m_fitted = QPixmap();
    update();
}

void MovieFrameView::takeFrame(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return;
    m_picture = frame.toImage();
    m_fitted = QPixmap();
    update();
    Q_EMIT pictureShown();
}

// Scaled once per picture and size, so the panels' fades repaint cheaply.
const QPixmap &MovieFrameView::fittedPicture()
{
    const QSize fitted = m_picture.size().scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatio);
    if (m_fitted.size() != fitted) {
        m_fitted = QPixmap::fromImage(m_picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_fitted.setDevicePixelRatio(devicePixelRatioF());
    }
    return m_fitted;
}

void MovieFrameView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_picture.isNull() || width() <= 0 || height() <= 0)
        return;
    const QPixmap &shown = fittedPicture();
    const QSizeF drawn = shown.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), shown);
}

#include "moc_MovieFrameView.cpp"
