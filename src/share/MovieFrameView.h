#pragma once

#include <QImage>
#include <QPixmap>
#include <QVideoFrame>
#include <QWidget>

class QVideoSink;

// The picture area of the movie player: paints the latest frame of its video
// sink, fitted and centred on black. It is a plain widget (the media
// framework's own video widget is a native window on X11, which covers the
// controls floating over the movie and ignores the panels' fades). A frame
// the player clears when it stops leaves the last picture in place, so the
// end of a movie stays on its last page. A frame is only kept as it comes
// and turned into a picture when it is painted: the media pipeline's thread
// waits for the window's thread to take each frame, and with the conversion
// done there, movies on a busy machine stopped with "Internal data stream
// error". A frame that belongs after the playhead waits for it: a paused
// movie is handed the next frame at once (a book's movie has one or two
// frames a page, so that would be the next page).
class MovieFrameView : public QWidget
{
    Q_OBJECT
public:
    explicit MovieFrameView(QWidget *parent = nullptr);
    ~MovieFrameView() override;

    QVideoSink *videoSink() const { return m_sink; }
    // The picture shown, at the movie's size; null before the first frame.
    const QImage &picture();
    // Where in the movie the picture shown starts, in ms; -1 when unknown.
    qint64 pictureTime() const { return m_pictureTime; }
    // Forgets the picture (a new movie is coming).
    void clear();
    // Where the movie is, in ms: a frame waiting for that time shows.
    void setPlayhead(qint64 ms);

Q_SIGNALS:
    // A frame's picture has been painted.
    void pictureShown();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void takeFrame(const QVideoFrame &frame);
    void show(const QVideoFrame &frame);
    bool isAhead(const QVideoFrame &frame) const;
    const QPixmap &fittedPicture();

    QVideoSink *m_sink = nullptr;
    QVideoFrame m_frame;   // not yet a picture
    QVideoFrame m_waiting; // ahead of the playhead
    qint64 m_playhead = 0;
    qint64 m_pictureTime = -1;
    QImage m_picture;
    QPixmap m_fitted;
};
