#include "share/MovieFrameView.h"

#include <QPainter>
#include <utility>
#include <QVideoFrame>
#include <QVideoSink>

MovieFrameView::MovieFrameView(QWidget *parent) : QWidget(parent), m_sink(new QVideoSink(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Movie"));
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &MovieFrameView::takeFrame);
}

namespace {
// Position reports come a few times a second; a frame this close to the
// playhead is due.
constexpr qint64 kFrameDueWithinMs = 150;
} // namespace

// The sink, a child, goes after this has stopped being a frame view: nothing
// it sends as it goes may reach this.
MovieFrameView::~MovieFrameView()
{
    m_sink->disconnect(this);
}

void MovieFrameView::clear()
{
    m_frame = QVideoFrame();
    m_waiting = QVideoFrame();
    m_playhead = 0;
    m_pictureTime = -1;
    m_picture = QImage();
    m_fitted = QPixmap();
    update();
}

void MovieFrameView::takeFrame(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return;
    if (isAhead(frame)) {
        m_waiting = frame;
        return;
    }
    m_waiting = QVideoFrame();
    show(frame);
}

void MovieFrameView::setPlayhead(qint64 ms)
{
    // Back to an earlier time (replay, seeking): the frames to come are new.
    if (ms < m_playhead)
        m_waiting = QVideoFrame();
    m_playhead = ms;
    if (m_waiting.isValid() && !isAhead(m_waiting))
        show(std::exchange(m_waiting, QVideoFrame()));
}

bool MovieFrameView::isAhead(const QVideoFrame &frame) const
{
    return frame.startTime() >= 0 && frame.startTime() / 1000 > m_playhead + kFrameDueWithinMs;
}

void MovieFrameView::show(const QVideoFrame &frame)
{
    m_frame = frame;
    m_pictureTime = frame.startTime() >= 0 ? frame.startTime() / 1000 : -1;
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
