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
    m_frame = QVideoFrame();
    m_picture = QImage();
    m_fitted = QPixmap();
    update();
}

void MovieFrameView::takeFrame(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return;
    m_frame = frame;
    update();
}

const QImage &MovieFrameView::picture()
{
    if (m_frame.isValid()) {
        m_picture = m_frame.toImage();
        m_frame = QVideoFrame();
        m_fitted = QPixmap();
    }
    return m_picture;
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
    const bool newPicture = m_frame.isValid();
    if (picture().isNull() || width() <= 0 || height() <= 0)
        return;
    const QPixmap &shown = fittedPicture();
    const QSizeF drawn = shown.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), shown);
    if (newPicture)
        Q_EMIT pictureShown();
}

#include "moc_MovieFrameView.cpp"
