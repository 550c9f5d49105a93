/*
 * Plays an exported movie in a popup with an optional title, replay button and close button.
 * viewControllerItself stores the URL and loads the view; setUpPlayer, run from viewDidLoad, hands
 * that URL to the player and starts it. When the movie reaches its end, a Replay button is centred
 * over the picture, and playing again by any means hides it. Every way of closing goes through
 * cancelButtonActionWithSender, which stops the movie at once before closing.
 */
#include "share/StoryBookMoviePopoverViewController.h"

#include "share/MovieFrameView.h"
#include "share/MoviePlayerView.h"
#include "shell/StyledFont.h"

#include <QAbstractButton>
#include <QLabel>

namespace {
const char kReplayButtonStyle[] = "QAbstractButton { background: rgb(128, 128, 128); color: white;"
                                  " border-radius: 4px; padding: 8px 24px; }"
                                  "QAbstractButton:pressed { background: rgb(100, 100, 100); }"
                                  "QAbstractButton:focus { background: rgb(90, 110, 140); }";
} // namespace

StoryBookMoviePopoverViewController *StoryBookMoviePopoverViewController::viewControllerItself(const QUrl &movieURL)
{
    auto *popup = new StoryBookMoviePopoverViewController;
    popup->m_movieURL = movieURL;
    popup->loadView(QString::fromLatin1(staticMetaObject.className()));
    return popup;
}

void StoryBookMoviePopoverViewController::viewDidLoad()
{
    StoryPopupViewController::viewDidLoad();
    m_titleLabel = outlet<QLabel>(QStringLiteral("titleLabel"));
    m_playerContainerView = outlet(QStringLiteral("playerContainerView"));
    m_replayButton = outlet<QAbstractButton>(QStringLiteral("replayButton"));
    m_closeButton = outlet<QAbstractButton>(QStringLiteral("closeButton"));
    if (m_closeButton) {
        m_closeButton->setAccessibleName(tr("Close"));
        connect(m_closeButton, &QAbstractButton::clicked, this, [this] { cancelButtonActionWithSender(m_closeButton); });
    }
    setUpPlayer();
}

void StoryBookMoviePopoverViewController::setUpPlayer()
{
    // Without a container outlet, the player is placed directly in the popup.
    QWidget *container = m_playerContainerView ? m_playerContainerView : static_cast<QWidget *>(this);
    m_movieController = MoviePlayerView::placeIn(container, this);
    connect(m_movieController, &MoviePlayerView::closeRequested, this,
            [this] { cancelButtonActionWithSender(m_movieController); });
    if (m_replayButton)
        setUpReplayButton();
    m_movieController->setMovie(m_movieURL);
    m_movieController->play();
}

// The replay button floats over the movie, in the middle of its picture.
void StoryBookMoviePopoverViewController::setUpReplayButton()
{
    m_replayButton->hide();
    m_replayButton->setText(tr("Replay"));
    m_replayButton->setAccessibleName(tr("Replay"));
    m_replayButton->setStyleSheet(QString::fromLatin1(kReplayButtonStyle));
    m_replayButton->setFont(StyledFont::font(QStringLiteral("Lato-Bold"), 20));
    // Reparenting to the frame view makes the button float over the picture, and lets it be
    // centred in that view's coordinates later.
    m_replayButton->setParent(m_movieController->frameView());
    connect(m_replayButton, &QAbstractButton::clicked, this, &StoryBookMoviePopoverViewController::replay);
    // Playing again by any means (the play button, Space) takes it away.
    connect(m_movieController->player(), &QMediaPlayer::playbackStateChanged, m_replayButton,
            [button = m_replayButton](QMediaPlayer::PlaybackState state) {
                // Only PlayingState hides the button; pausing or stopping leaves it as it is.
                if (state == QMediaPlayer::PlayingState)
                    button->hide();
            });
    connect(m_movieController, &MoviePlayerView::playedToEnd, this,
            &StoryBookMoviePopoverViewController::playerDidFinishPlayingWithNote);
}

void StoryBookMoviePopoverViewController::setMovieURL(const QUrl &movieURL)
{
    m_movieURL = movieURL;
    // Before a player exists, only the URL is kept, and setUpPlayer plays it later.
    if (m_movieController) {
        m_movieController->setMovie(movieURL);
        m_movieController->play();
    }
}

void StoryBookMoviePopoverViewController::setTitle(const QString &title)
{
    m_title = title;
    setWindowTitle(title);
    // The title is stored and set as the window title even when the view has no title label.
    if (m_titleLabel) {
        m_titleLabel->setText(title);
        m_titleLabel->setAccessibleName(title);
    }
}

QMediaPlayer *StoryBookMoviePopoverViewController::player() const
{
    return m_movieController ? m_movieController->player() : nullptr;
}

void StoryBookMoviePopoverViewController::playerDidFinishPlayingWithNote()
{
    if (!m_replayButton)
        return;
    QWidget *picture = m_replayButton->parentWidget();
    m_replayButton->adjustSize();
    // Example: a 120×40 button in a 640×360 frame gets its top-left corner at (260, 160).
    QRect placed(QPoint(), m_replayButton->size());
    placed.moveCenter(picture->rect().center());
    m_replayButton->setGeometry(placed);
    m_replayButton->show();
    m_replayButton->raise();
}

void StoryBookMoviePopoverViewController::replay()
{
    if (m_replayButton)
        m_replayButton->hide();
    m_movieController->replay();
}

void StoryBookMoviePopoverViewController::cancelButtonActionWithSender(QObject *)
{
    // Stops a second close, such as the close button being clicked after the player has already
    // asked to close.
    if (isClosing())
        return;
    // Playback stops before the handler or closePopup runs.
    m_movieController->stopAtOnce();
    // A close handler, when set, takes the place of closePopup, and the popup closes only if the
    // handler closes it.
    if (m_closeHandler)
        m_closeHandler();
    else
        closePopup();
}

void StoryBookMoviePopoverViewController::onHiddenWith_sender(QObject *sender)
{
    cancelButtonActionWithSender(sender);
}
