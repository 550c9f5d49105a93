/*
 * Builds the movie player widget: a media player that feeds the frame view's video sink, a problem
 * label stacked over the picture, and a bar with a play/pause button, a seek slider and a time
 * label. The player's signals drive the bar (playback state to the glyph, position and duration to
 * the time and slider, position to the frame view's playhead) and its media status to the
 * end-of-movie signal and the problem label. prepare keeps one ready-built view in a static
 * guarded pointer that placeIn takes, or placeIn builds a new one. setMovie resets the per-movie
 * state before each source, and stopAtOnce silences the sound and drops the source.
 */
#include "share/MoviePlayerView.h"

#include "share/MovieFrameView.h"
#include "shell/StyledFont.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QPainter>
#include <QPainterPath>
#include <QKeyEvent>
#include <QSlider>
#include <QStackedLayout>
#include <QToolButton>

namespace {
Q_LOGGING_CATEGORY(lcMoviePlayer, "fablewick.share.player")

constexpr int kPlayerBarHeight = 40;
constexpr int kPlayerSeekStepMs = 5000;

const char kPlayerBarStyle[] = "#moviePlayerBar { background: rgb(34, 34, 34); }"
                               "QToolButton { border: none; border-radius: 4px; }"
                               "QToolButton:focus, QToolButton:pressed { background: rgba(255, 255, 255, 40); }"
                               "QLabel { color: white; }"
                               "QSlider::groove:horizontal { height: 6px; border: none; border-radius: 3px;"
                               " background: rgba(255, 255, 255, 70); }"
                               "QSlider::sub-page:horizontal { border: none; border-radius: 3px; background: rgb(46, 204, 113); }"
                               "QSlider::add-page:horizontal { border: none; border-radius: 3px; background: rgb(85, 85, 85); }"
                               "QSlider::handle:horizontal { width: 16px; margin: -5px 0; border-radius: 8px;"
                               " background: white; }"
                               "QSlider:focus::handle:horizontal { background: rgb(190, 235, 255); }";
const char kPlayerProblemStyle[] = "QLabel { color: white; background: black; }";

// The play and pause glyphs, white, drawn at the button's size.
QIcon playerGlyph(bool pause)
{
    // Drawn on a 48-pixel square; the icon is scaled to the button's icon size, 32 pixels with the
    // 40-pixel bar.
    constexpr int side = 48;
    QPixmap glyph(side, side);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The pause bars are drawn while the movie plays (updatePlayButton passes the playing state),
    // so the glyph shows what a press will do.
    if (pause) {
        painter.drawRoundedRect(QRectF(12, 10, 9, 28), 2, 2);
        painter.drawRoundedRect(QRectF(27, 10, 9, 28), 2, 2);
    } else {
        QPainterPath triangle;
        triangle.moveTo(15, 9);
        triangle.lineTo(39, 24);
        triangle.lineTo(15, 39);
        triangle.closeSubpath();
        painter.drawPath(triangle);
    }
    return QIcon(glyph);
}

QString minutesAndSeconds(qint64 ms)
{
    // Negative times count as zero and milliseconds are dropped: 72500 ms gives 72 s, "1:12";
    // seconds are padded to two digits and minutes are not, so 5000 ms gives "0:05".
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

MoviePlayerView::MoviePlayerView(QWidget *parent) : QWidget(parent)
{
    m_player = new QMediaPlayer(this);
    // Without a sound device the media framework falls back on other sound
    // systems, which can crash the process as it ends: the movie plays silent.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_audioOutput = new QAudioOutput(this);
        m_player->setAudioOutput(m_audioOutput);
    }
    buildControls();
    // The sink belongs to the frame view, which exists only once buildControls has run.
    m_player->setVideoSink(m_frameView->videoSink());
    // Comes after buildControls because the slots it connects update the bar's widgets and the
    // frame view.
    connectPlayer();
}

MoviePlayerView::~MoviePlayerView()
{
    // The output is silenced before the player and its output, both children of this widget, are
    // destroyed with it.
    if (m_audioOutput)
        m_audioOutput->setMuted(true);
    // The player tells of its stopping as it goes, when this is no longer a
    // player view.
    m_player->disconnect();
}

void MoviePlayerView::prepare()
{
    // Only one view waits at a time; a second call while one is waiting does nothing.
    if (s_prepared)
        return;
    // Made without a parent; the guarded pointer becomes null if the view is deleted elsewhere.
    s_prepared = new MoviePlayerView;
    // One never asked for goes with the application, not after it.
    static const bool removedAtExit = (qAddPostRoutine([] { delete s_prepared.data(); }), true);
    Q_UNUSED(removedAtExit);
}

MoviePlayerView *MoviePlayerView::placeIn(QWidget *container, QWidget *screen)
{
    // Clearing the pointer hands the view over: the next placeIn builds a new one and the exit
    // routine no longer deletes this one.
    MoviePlayerView *view = s_prepared ? s_prepared.data() : new MoviePlayerView;
    s_prepared = nullptr;
    // Reparenting makes the container the view's owner.
    view->setParent(container);
    // The container is given a new layout, so it is expected to have none yet; the view fills it
    // edge to edge.
    auto *fill = new QVBoxLayout(container);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(view);
    // Qt hides a widget whose parent is changed, so it has to be shown again.
    view->show();
    view->installKeys(screen);
    return view;
}

void MoviePlayerView::buildControls()
{
    setAccessibleName(tr("Movie player"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *pictureArea = new QStackedLayout;
    // In StackAll both widgets share the picture area; the label stays hidden until showProblem
    // shows it and raises it over the picture.
    pictureArea->setStackingMode(QStackedLayout::StackAll);
    m_frameView = new MovieFrameView(this);
    m_problemLabel = new QLabel(tr("This movie could not be played"), this);
    m_problemLabel->setAlignment(Qt::AlignCenter);
    m_problemLabel->setWordWrap(true);
    m_problemLabel->setStyleSheet(QString::fromLatin1(kPlayerProblemStyle));
    m_problemLabel->setFont(StyledFont::font(QStringLiteral("Montserrat-Bold"), 18));
    m_problemLabel->hide();
    pictureArea->addWidget(m_problemLabel);
    pictureArea->addWidget(m_frameView);
    column->addLayout(pictureArea, 1);
    column->addWidget(buildControlBar());
    // pictureShown comes for every frame painted; the exchange lets only the first one after
    // setMovie through, since setMovie sets the flag back to false.
    connect(m_frameView, &MovieFrameView::pictureShown, this, [this] {
        if (std::exchange(m_frameSeen, true))
            return;
        qCDebug(lcMoviePlayer) << "first picture" << m_sinceMovieSet.elapsed() << "ms after the movie was set";
        Q_EMIT firstFrameShown();
    });
}

QWidget *MoviePlayerView::buildControlBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("moviePlayerBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QString::fromLatin1(kPlayerBarStyle));
    bar->setFixedHeight(kPlayerBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 2, 12, 2);
    row->setSpacing(10);

    auto *playButton = new QToolButton(bar);
    // A 36-pixel square button in the 40-pixel bar, holding a 32-pixel icon.
    playButton->setFixedSize(kPlayerBarHeight - 4, kPlayerBarHeight - 4);
    playButton->setIconSize(QSize(kPlayerBarHeight - 8, kPlayerBarHeight - 8));
    playButton->setFocusPolicy(Qt::StrongFocus);
    connect(playButton, &QToolButton::clicked, this, &MoviePlayerView::togglePlayback);
    m_playButton = playButton;

    m_seekBar = new QSlider(Qt::Horizontal, bar);
    m_seekBar->setAccessibleName(tr("Position in the movie"));
    m_seekBar->setFocusPolicy(Qt::StrongFocus);
    // The arrow keys move 5000 ms and a page step moves 10000 ms.
    m_seekBar->setSingleStep(kPlayerSeekStepMs);
    m_seekBar->setPageStep(kPlayerSeekStepMs * 2);
    // actionTriggered covers keys and clicks on the groove; dragging is covered by sliderMoved
    // below.
    connect(m_seekBar, &QSlider::actionTriggered, this, [this] {
        // The slider's value is not yet the new one when its action comes.
        m_player->setPosition(m_seekBar->sliderPosition());
    });
    // Seeks while the handle is being dragged, not only when it is let go.
    connect(m_seekBar, &QSlider::sliderMoved, m_player, &QMediaPlayer::setPosition);

    m_timeLabel = new QLabel(bar);
    m_timeLabel->setFont(StyledFont::font(QStringLiteral("Lato-Bold"), 14));

    row->addWidget(playButton);
    row->addWidget(m_seekBar, 1);
    row->addWidget(m_timeLabel);
    // Sets the play glyph and, with no movie and a duration of 0, the text "0:00 / 0:00" before
    // the first source.
    updatePlayButton();
    updateTime();
    return bar;
}

void MoviePlayerView::connectPlayer()
{
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &MoviePlayerView::updatePlayButton);
    connect(m_player, &QMediaPlayer::positionChanged, this, &MoviePlayerView::updateTime);
    // The playhead lets the frame view show a frame that was held back until the movie reached its
    // time.
    connect(m_player, &QMediaPlayer::positionChanged, m_frameView, &MovieFrameView::setPlayhead);
    connect(m_player, &QMediaPlayer::durationChanged, this, &MoviePlayerView::updateTime);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MoviePlayerView::mediaStatusChanged);
    // Any player error, like invalid media, ends in the problem label with the controls disabled.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &message) {
        qCWarning(lcMoviePlayer) << "The movie could not be played:" << message;
        showProblem();
    });
}

void MoviePlayerView::mediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    qCDebug(lcMoviePlayer) << "movie:" << status << "at" << m_player->position() << "ms,"
                           << m_sinceMovieSet.elapsed() << "ms after the movie was set";
    // At the end the time is redrawn so it reads the full duration, then the end is announced.
    if (status == QMediaPlayer::EndOfMedia) {
        updateTime();
        Q_EMIT playedToEnd();
    } else if (status == QMediaPlayer::InvalidMedia) {
        showProblem();
    }
}

void MoviePlayerView::setMovie(const QUrl &movieURL)
{
    // Per-movie state: the first-frame signal may fire again, and its timing is measured from
    // here.
    m_frameSeen = false;
    m_sinceMovieSet.start();
    // Drops the previous movie's picture so it does not stay on screen while the new one loads.
    m_frameView->clear();
    m_problemLabel->hide();
    // A path without a file (the export failed to write it) is said at once
    // rather than when the media framework gives up.
    if (movieURL.isEmpty() || (movieURL.isLocalFile() && !QFileInfo(movieURL.toLocalFile()).isFile())) {
        // The empty source lets go of any previous movie, so nothing keeps playing behind the
        // problem label.
        m_player->setSource(QUrl());
        showProblem();
        return;
    }
    // Setting the source does not start the movie; play must be called.
    m_player->setSource(movieURL);
}

void MoviePlayerView::showProblem()
{
    // Raised so it covers the frame view, which shares the stacked area with it.
    m_problemLabel->show();
    m_problemLabel->raise();
    m_playButton->setEnabled(false);
    m_seekBar->setEnabled(false);
}

QString MoviePlayerView::problemText() const
{
    return m_problemLabel->isHidden() ? QString() : m_problemLabel->text();
}

void MoviePlayerView::play()
{
    // Undoes the mute set by stopAtOnce, even when there is nothing to play.
    if (m_audioOutput)
        m_audioOutput->setMuted(false);
    // After stopAtOnce or a setMovie that failed there is no source, and play does nothing.
    if (m_player->source().isEmpty())
        return;
    // Play at the end starts the movie again.
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->setPosition(0);
    m_player->play();
}

void MoviePlayerView::pause()
{
    m_player->pause();
}

void MoviePlayerView::togglePlayback()
{
    // Paused and stopped both lead to play, so a stopped movie starts again.
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        pause();
    else
        play();
}

void MoviePlayerView::replay()
{
    // Goes back to the start first; play also restarts from 0 when the movie has ended.
    m_player->setPosition(0);
    play();
}

void MoviePlayerView::stopAtOnce()
{
    // Muted before stopping so the sound ends at once; play unmutes it again.
    if (m_audioOutput)
        m_audioOutput->setMuted(true);
    m_player->stop();
    // The empty source lets go of the movie's file.
    m_player->setSource(QUrl());
}

// Keys pressed anywhere in the screen, whatever control has the focus (a
// focused button would take Space as a press). Shortcuts would need the window
// to be the active one, which it is not without a window manager.
void MoviePlayerView::installKeys(QWidget *screen)
{
    // The screen is held in a guarded pointer, so once it is destroyed the filter lets every key
    // pass.
    m_keyScreen = screen;
    qApp->installEventFilter(this);
}

bool MoviePlayerView::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees every object's events; only key presses on widgets, with a screen set, are
    // looked at.
    if (event->type() != QEvent::KeyPress || !m_keyScreen || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    // Keys pressed in other windows or outside the screen pass on untouched.
    if (widget != m_keyScreen && !m_keyScreen->isAncestorOf(widget))
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Space or Esc held with any modifier pass on, so other key combinations keep working.
    if (key->modifiers() != Qt::NoModifier)
        return QWidget::eventFilter(watched, event);
    if (key->key() == Qt::Key_Space) {
        // A held Space is swallowed without toggling, so play and pause do not flicker while the
        // key repeats.
        if (!key->isAutoRepeat())
            togglePlayback();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        // The key is consumed; closing is left to whoever listens to closeRequested.
        Q_EMIT closeRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MoviePlayerView::updatePlayButton()
{
    const bool playing = m_player->playbackState() == QMediaPlayer::PlayingState;
    m_playButton->setIcon(playerGlyph(playing));
    const QString title = playing ? tr("Pause") : tr("Play");
    m_playButton->setAccessibleName(title);
    m_playButton->setToolTip(title);
}

void MoviePlayerView::updateTime()
{
    const qint64 duration = m_player->duration();
    // Once the movie has ended the time reads the duration, for example "0:40 / 0:40", even when
    // the last position reported fell short of it.
    const qint64 position = m_player->mediaStatus() == QMediaPlayer::EndOfMedia ? duration : m_player->position();
    m_timeLabel->setText(timeText(position, duration));
    m_seekBar->setRange(0, int(duration));
    // While the handle is held the slider keeps the user's position rather than jumping back to
    // the player's.
    if (!m_seekBar->isSliderDown())
        m_seekBar->setValue(int(position));
}

QString MoviePlayerView::timeText(qint64 positionMs, qint64 durationMs)
{
    // For example 12000 and 40000 ms give "0:12 / 0:40".
    return QStringLiteral("%1 / %2").arg(minutesAndSeconds(positionMs), minutesAndSeconds(durationMs));
}
