#pragma once

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class MovieFrameView;
class QAbstractButton;
class QAudioOutput;
class QLabel;
class QSlider;

// The movie player both reading screens use: the picture, and under it a bar
// with play/pause, a seek bar and the time ("0:12 / 0:40"). Space plays and
// pauses and Esc asks to close, anywhere in the screen it is placed in. A
// movie that cannot be played shows "This movie could not be played" in place
// of the picture.
class MoviePlayerView : public QWidget
{
    Q_OBJECT
public:
    explicit MoviePlayerView(QWidget *parent = nullptr);
    ~MoviePlayerView() override;

    // Makes the media pipeline ahead of the first movie (its first start
    // loads the media framework's plug-ins), so that a player asked for
    // later starts at once.
    static void prepare();
    // The prepared player, or a new one, filling the container; its keys
    // work anywhere in the screen.
    static MoviePlayerView *placeIn(QWidget *container, QWidget *screen);

    void setMovie(const QUrl &movieURL);
    void play();
    void pause();
    void togglePlayback();
    // From the start again.
    void replay();
    // Silences the sound at once, stops and lets go of the movie's file.
    void stopAtOnce();

    QMediaPlayer *player() const { return m_player; }
    QAudioOutput *audioOutput() const { return m_audioOutput; }
    MovieFrameView *frameView() const { return m_frameView; }
    QAbstractButton *playButton() const { return m_playButton; }
    QSlider *seekBar() const { return m_seekBar; }
    QLabel *timeLabel() const { return m_timeLabel; }
    // The problem shown in place of the picture; empty while there is none.
    QString problemText() const;

    static QString timeText(qint64 positionMs, qint64 durationMs);

Q_SIGNALS:
    void closeRequested();
    void playedToEnd();
    void firstFrameShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installKeys(QWidget *screen);
    void buildControls();
    QWidget *buildControlBar();
    void connectPlayer();
    void showProblem();
    void updatePlayButton();
    void updateTime();
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audioOutput = nullptr;
    MovieFrameView *m_frameView = nullptr;
    QLabel *m_problemLabel = nullptr;
    QAbstractButton *m_playButton = nullptr;
    QSlider *m_seekBar = nullptr;
    QLabel *m_timeLabel = nullptr;
    bool m_frameSeen = false;
    QPointer<QWidget> m_keyScreen;
    QElapsedTimer m_sinceMovieSet;

    static inline QPointer<MoviePlayerView> s_prepared;
};
