#pragma once

#include "editor/CountDownView.h"
#include "editor/NarrationTake.h"
#include "editor/WavFormView.h"
#include "store/StoryPage.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QTimer>

class NarrationRecorder;
class QAudioOutput;
class QMediaPlayer;
class QWidget;
class TickSource;

// The editor's narration: records the page's spoken narration after a short
// sound and a three-second countdown, shows the microphone's level while it
// records, plays the narration back and removes it. The screen hands it its
// three buttons and the container of the level panel, and tells it which
// page is shown.
//
// A take is recorded into a file of its own in the page's folder and takes
// the place of "recording.m4a" only once at least minimumSeconds of it were
// written and closed: a failed, cancelled or empty take leaves the page's
// narration as it was.
class NarrationController : public QObject
{
    Q_OBJECT
public:
    static constexpr double minimumSeconds = 0.5;
    static inline const QString startRecordingNotification = QStringLiteral("START_RECORDING");

    struct Controls {
        QAbstractButton *record = nullptr;
        QAbstractButton *play = nullptr;
        QAbstractButton *remove = nullptr;
        // The container of the level panel; none: no level panel.
        QWidget *levelContainer = nullptr;
    };

    // The countdown and the alerts appear over screen.
    NarrationController(QWidget &screen, const Controls &controls);
    ~NarrationController() override;

    // The page shown: a running recording or playback stops.
    void setPage(StoryPage *page);
    // The editor is left: recording and playback stop, the countdown is no
    // longer started.
    void leave();

    void actionRecord();
    void actionPlay();
    void actionRemoveRecording();

    void playSoundEffect();
    void loadCountdownView();
    void startAudioRecording();
    void displayWavForm();
    void hideWavForm();
    void updateRecorder();
    void stopAudioRecording();
    void startAudioPlaying();
    void stopAudioPlaying();

    bool hasRecording() const { return m_hasRecording; }
    bool isRecording() const;
    bool isPlaying() const { return m_player != nullptr; }
    CountDownView *countdownView() const { return m_countdownView; }
    WavFormView *wavView() const { return m_wavView; }
    NarrationRecorder &recorder() { return *m_recorder; }
    // The countdown's ticks come from ticks from now on (a test's clock).
    void setCountdownTicks(TickSource *ticks);
    // When the last countdown tick came, in nanoseconds of the steady clock.
    qint64 lastTickTime() const { return m_lastTickTime; }

Q_SIGNALS:
    void recordingStarted();
    // A take ended; kept says whether it became the page's narration.
    void takeEnded(bool kept);
    void playbackStopped();

private:
    void updateButtons();
    void select(QAbstractButton *button, bool selected);
    void keepTake(const NarrationTake &take);
    void recordingFailed(const QString &reason);
    void showError(const QString &title, const QString &message);
    void postStartRecording();
    void makeWavView();
    void fadeLevelPanel(bool in);

    QWidget &m_screen;
    // The screen's own widgets, which may go before this does.
    QPointer<QAbstractButton> m_recordButton;
    QPointer<QAbstractButton> m_playButton;
    QPointer<QAbstractButton> m_removeButton;
    QPointer<QWidget> m_levelContainer;
    QPointer<StoryPage> m_page;
    QPointer<StoryPage> m_takePage;
    NarrationRecorder *m_recorder = nullptr;
    QMediaPlayer *m_player = nullptr;
    QTimer m_silenceGuard;
    TickSource *m_ticks = nullptr;
    QPointer<CountDownView> m_countdownView;
    QPointer<WavFormView> m_wavView;
    QTimer m_displayLink;
    QPointer<QAbstractAnimation> m_fade;
    qint64 m_lastTickTime = 0;
    bool m_hasRecording = false;
    bool m_takeFailed = false;
    bool m_observing = true;
};
