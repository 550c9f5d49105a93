#pragma once

#include <QSize>
#include <QWidget>

class QMovie;

// Plays a looping animation (a GIF) scaled to the whole view; the view is
// given the animation's proportions by whoever places it.
class AnimatedPictureView : public QWidget
{
    Q_OBJECT
public:
    explicit AnimatedPictureView(QWidget *parent = nullptr);

    // Loads the animation file; it plays from its first frame on play().
    void setAnimationFile(const QString &path);
    void play();
    void stop();
    QMovie *movie() const { return m_movie; }
    // The animation's own frame size; empty when it could not be read.
    QSize frameSize() const { return m_frameSize; }

    // The largest rectangle of the frame's proportions that fits both `area`
    // and `largest`, centred in `area`.
    static QRect fittedRect(const QRect &area, QSize frame, QSize largest);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMovie *m_movie = nullptr;
    QSize m_frameSize;
};
