/*
 * Runs one editor screen's narration buttons: recording, playing and removing a page's voice
 * recording. A record press warms the recorder up, plays a short clip and, after at most
 * kSilenceGuardMs, posts a notification. That notification opens a CountDownView, whose finish
 * starts NarrationRecorder on a new take path and starts a refresh-rate timer that feeds the level
 * meter into the waveform. Stopping ends the recorder, whose finished signal brings the take to
 * keepTake, which keeps it as the page's recording or deletes it. Each playback uses its own
 * QMediaPlayer, thrown away when it stops.
 */
#include "editor/NarrationController.h"

#include "editor/CountDownView.h"
#include "editor/LevelMeter.h"
#include "editor/NarrationRecorder.h"
#include "editor/TimerTickSource.h"
#include "editor/VoiceWaveformView.h"
#include "editor/WavFormView.h"
#include "export/NarrationTrack.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "shell/Resources.h"
#include "shell/SoundEffects.h"
#include "shell/StoryAlertController.h"
#include "store/StoryPage.h"

#include <QAbstractButton>
#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {
constexpr int kFadeDelayMs = 300;
constexpr int kFadeMs = 1000;
// The longest the short sound before the countdown is waited for.
constexpr int kSilenceGuardMs = 1500;

qint64 steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// 60 Hz gives 16 ms and 144 Hz gives 6 ms. A missing screen or a rate of at most 1 counts as 60,
// and the interval never drops below 1 ms.
int refreshIntervalMs(const QWidget &widget)
{
    const QScreen *screen = widget.screen();
    const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    return std::max(1, int(1000.0 / rate));
}

bool soundOutputExists()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}
} // namespace

NarrationController::NarrationController(QWidget &screen, const Controls &controls)
    : QObject(&screen)
    , m_screen(screen)
    , m_recordButton(controls.record)
    , m_playButton(controls.play)
    , m_removeButton(controls.remove)
    , m_levelContainer(controls.levelContainer)
    , m_recorder(new NarrationRecorder(this))
    , m_ticks(new TimerTickSource(this))
{
    for (QAbstractButton *button : {controls.record, controls.play}) {
        if (button)
            button->setCheckable(true);
    }
    // Only while observing: after leave(), a posted start no longer opens a countdown.
    connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, this, [this](const QString &name) {
        if (m_observing && name == startRecordingNotification)
            loadCountdownView();
    });
    connect(m_recorder, &NarrationRecorder::started, this, &NarrationController::recordingStarted);
    connect(m_recorder, &NarrationRecorder::failed, this, &NarrationController::recordingFailed);
    connect(m_recorder, &NarrationRecorder::finished, this, &NarrationController::keepTake);
    // A precise timer keeps the level updates close to one per screen refresh.
    m_displayLink.setTimerType(Qt::PreciseTimer);
    connect(&m_displayLink, &QTimer::timeout, this, &NarrationController::updateRecorder);
    m_silenceGuard.setSingleShot(true);
    connect(&m_silenceGuard, &QTimer::timeout, this, &NarrationController::postStartRecording);
}

NarrationController::~NarrationController()
{
    // The editor goes: the take running is finished here and kept, so that
    // nothing the child said is lost.
    if (const auto take = m_recorder->stopAndWait(2000))
        keepTake(*take);
}

void NarrationController::setCountdownTicks(TickSource *ticks)
{
    if (!ticks)
        return;
    // The controller takes the source over and deletes the one it had; a null source changes
    // nothing.
    ticks->setParent(this);
    delete m_ticks;
    m_ticks = ticks;
}

void NarrationController::setPage(StoryPage *page)
{
    stopAudioRecording();
    stopAudioPlaying();
    // Cancelling through the view also tells the recorder to cool down, through the connection
    // made in loadCountdownView.
    if (m_countdownView)
        m_countdownView->onCancelClicked();
    m_page = page;
    updateButtons();
}

void NarrationController::leave()
{
    m_observing = false;
    setPage(nullptr);
}

bool NarrationController::isRecording() const
{
    return m_recorder->isRecording();
}

void NarrationController::actionRecord()
{
    if (isRecording()) {
        stopAudioRecording();
        return;
    }
    // The press toggled the button; it is selected once the recording runs.
    select(m_recordButton, false);
    playSoundEffect();
}

void NarrationController::playSoundEffect()
{
    const QString path = Resources::soundPath(QStringLiteral("silence"));
    // A press is ignored while the clip plays or the countdown is up, and also with no page or no
    // clip.
    if (path.isEmpty() || !m_page || m_countdownView || m_silenceGuard.isActive())
        return;
    m_recorder->warmUp();
    // The effects' own thread plays it, so that a media pipeline that is slow
    // to start never holds up the window; the countdown follows when the
    // clip has had its time.
    SoundEffects::playSound(QStringLiteral("silence"));
    // Static, so the duration is worked out once, from the first path seen. A 0.4 s clip waits 400
    // ms; any clip of 1.5 s or more waits 1500 ms.
    static const double seconds = NarrationTrack::recordingDuration(path);
    m_silenceGuard.start(std::clamp(int(seconds * 1000), 0, kSilenceGuardMs));
}

void NarrationController::postStartRecording()
{
    NotificationCenter::defaultCenter().post(startRecordingNotification);
}

void NarrationController::loadCountdownView()
{
    if (m_countdownView)
        return;
    m_countdownView = new CountDownView(&m_screen);
    m_countdownView->raise();
    m_countdownView->show();
    connect(m_countdownView, &CountDownView::countdownFinished, this, [this] {
        // The moment of the last tick, taken as the recording starts.
        m_lastTickTime = steadyNanoseconds();
        startAudioRecording();
    });
    connect(m_countdownView, &CountDownView::cancelled, m_recorder, &NarrationRecorder::coolDown);
    m_countdownView->startCountdown(*m_ticks);
}

void NarrationController::startAudioRecording()
{
    if (!m_page || isRecording())
        return;
    displayWavForm();
    // The recording's folder is made before the recorder writes into it.
    QDir().mkpath(QFileInfo(m_page->recordingPath()).absolutePath());
    // The take is tied to the page it was started on, so a take that finishes after the page
    // changed still goes to that page.
    m_takePage = m_page;
    m_takeFailed = false;
    m_recorder->start(m_page->newTakePath());
    select(m_recordButton, true);
    if (m_wavView)
        m_wavView->waveform()->setAmplitude(WavFormView::startAmplitude);
    m_displayLink.start(refreshIntervalMs(m_screen));
}

void NarrationController::updateRecorder()
{
    const double power = isRecording() ? m_recorder->meter().takeAveragePower() : 0.0;
    const double level = LevelMeter::levelForPower(power);
    if (m_wavView)
        m_wavView->waveform()->setAmplitude(level);
}

void NarrationController::stopAudioRecording()
{
    if (!isRecording())
        return;
    hideWavForm();
    select(m_recordButton, false);
    m_displayLink.stop();
    // The take is kept or dropped later, when the recorder's finished signal reaches keepTake.
    m_recorder->stop();
}

void NarrationController::keepTake(const NarrationTake &take)
{
    if (take.path.isEmpty())
        return;
    // A take is kept only if no failure was reported, it was written, it lasts at least
    // minimumSeconds, and its page accepts it as the recording. Otherwise its file is deleted.
    const bool keep = !m_takeFailed && take.written && take.seconds >= minimumSeconds && m_takePage
        && m_takePage->replaceRecordingWith(take.path);
    if (!keep)
        QFile::remove(take.path);
    updateButtons();
    Q_EMIT takeEnded(keep);
}

void NarrationController::recordingFailed(const QString &reason)
{
    // Marked so that keepTake drops this take's file.
    m_takeFailed = true;
    m_displayLink.stop();
    select(m_recordButton, false);
    hideWavForm();
    showError(tr("Error"), reason);
}

void NarrationController::displayWavForm()
{
    if (!m_levelContainer)
        return;
    if (!m_wavView)
        makeWavView();
    m_levelContainer->show();
    fadeLevelPanel(true);
}

void NarrationController::makeWavView()
{
    QWidget *container = m_levelContainer.data();
    m_wavView = new WavFormView(container);
    // expandedTo keeps the size no smaller than the container's minimum, even before it is laid
    // out.
    const QSize size = container->size().expandedTo(container->minimumSize());
    m_wavView->setGeometry(3, 0, size.width() - 2, size.height() - 3);
    m_wavView->show();
    connect(m_wavView, &WavFormView::doneClicked, this, [this] {
        stopAudioRecording();
        hideWavForm();
    });
}

void NarrationController::hideWavForm()
{
    if (m_levelContainer && m_levelContainer->isVisible())
        fadeLevelPanel(false);
}

// The panel fades in or out over a second after a short pause; faded out,
// it is hidden.
void NarrationController::fadeLevelPanel(bool in)
{
    QWidget *container = m_levelContainer.data();
    // A fade still running is stopped so that two fades never fight over the opacity.
    if (m_fade)
        m_fade->stop();
    auto *effect = new QGraphicsOpacityEffect(container);
    effect->setOpacity(in ? 0.0 : 1.0);
    // Setting a new effect replaces the old one, which QWidget deletes.
    container->setGraphicsEffect(effect);
    auto *fade = new QSequentialAnimationGroup(container);
    fade->addAnimation(new QPauseAnimation(kFadeDelayMs, fade));
    auto *opacity = new QPropertyAnimation(effect, "opacity", fade);
    opacity->setDuration(kFadeMs);
    opacity->setEndValue(in ? 1.0 : 0.0);
    opacity->setEasingCurve(QEasingCurve::InQuad);
    fade->addAnimation(opacity);
    connect(fade, &QAbstractAnimation::finished, container, [container, effect = QPointer(effect), in] {
        // A fade overtaken by a newer one finds a different effect installed and leaves the panel
        // alone.
        if (!effect || container->graphicsEffect() != effect)
            return;
        // Without the effect the panel draws itself directly, at full speed.
        container->setGraphicsEffect(nullptr);
        container->setVisible(in);
    });
    m_fade = fade;
    // The group deletes itself once it stops.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void NarrationController::actionPlay()
{
    // Undoes the check state the press toggled; starting or stopping then sets it for real.
    select(m_playButton, isPlaying());
    if (isPlaying())
        stopAudioPlaying();
    else
        startAudioPlaying();
}

void NarrationController::startAudioPlaying()
{
    stopAudioPlaying();
    if (!m_page || !QFile::exists(m_page->recordingPath()))
        return;
    if (!soundOutputExists()) {
        showError(tr("Playback Error"), tr("Unable to play your recording!"));
        return;
    }
    // A fresh player for each playback, parented here, with its audio output owned by the player.
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(new QAudioOutput(m_player));
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        qCDebug(lcEditor) << "narration playback:" << status << m_player->position() << "ms";
        if (status == QMediaPlayer::EndOfMedia)
            stopAudioPlaying();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] {
        stopAudioPlaying();
        showError(tr("Playback Error"), tr("Unable to play your recording!"));
    });
    m_player->setSource(QUrl::fromLocalFile(m_page->recordingPath()));
    m_player->play();
    select(m_playButton, true);
}

void NarrationController::stopAudioPlaying()
{
    if (!m_player)
        return;
    // Cleared first so that a call made while this one runs finds no player. Disconnecting keeps
    // the stop from reaching the lambdas above.
    QMediaPlayer *player = std::exchange(m_player, nullptr);
    player->disconnect(this);
    player->stop();
    // deleteLater, since this may run inside one of the player's own signals.
    player->deleteLater();
    select(m_playButton, false);
    Q_EMIT playbackStopped();
}

void NarrationController::actionRemoveRecording()
{
    stopAudioPlaying();
    if (!m_page)
        return;
    m_page->removeRecording();
    updateButtons();
}

void NarrationController::updateButtons()
{
    // Whether a recording file exists decides whether play and remove are shown.
    m_hasRecording = m_page && QFile::exists(m_page->recordingPath());
    if (m_playButton)
        m_playButton->setVisible(m_hasRecording);
    if (m_removeButton)
        m_removeButton->setVisible(m_hasRecording);
}

void NarrationController::select(QAbstractButton *button, bool selected)
{
    if (button)
        button->setChecked(selected);
}

void NarrationController::showError(const QString &title, const QString &message)
{
    auto *alert = StoryAlertController::alertControllerWithTitle(title, message, StoryAlertController::Style::Alert);
    alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
    alert->presentFrom(&m_screen);
}
