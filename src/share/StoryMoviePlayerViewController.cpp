/*
 * Builds the phone movie screen. viewControllerItself stores the URL before loading the layout,
 * because viewDidLoad reads it. viewDidLoad then places the player, routes both the player's close
 * request and the close button to cancelButtonActionWithSender, and starts the movie. That method
 * closes only once: it stops the sound, then runs the handler or dismisses the screen.
 */
#include "share/StoryMoviePlayerViewController.h"

#include "share/MoviePlayerView.h"

#include <QAbstractButton>

StoryMoviePlayerViewController *StoryMoviePlayerViewController::viewControllerItself(const QUrl &movieURL)
{
    auto *screen = new StoryMoviePlayerViewController;
    screen->m_movieURL = movieURL;
    // The layout is looked up by this class's own meta-object name.
    screen->loadView(QString::fromLatin1(staticMetaObject.className()));
    return screen;
}

void StoryMoviePlayerViewController::viewDidLoad()
{
    QWidget *container = outlet(QStringLiteral("playerContainerView"));
    // Without a playerContainerView outlet, the player is placed straight into the whole view.
    if (!container)
        container = view();
    m_movieController = MoviePlayerView::placeIn(container, this);
    connect(m_movieController, &MoviePlayerView::closeRequested, this,
            [this] { cancelButtonActionWithSender(m_movieController); });
    m_closeButton = outlet<QAbstractButton>(QStringLiteral("closeButton"));
    if (m_closeButton) {
        m_closeButton->setAccessibleName(tr("Close"));
        // Raised so the player, which is placed after the layout is built, does not cover the
        // button.
        m_closeButton->raise();
        connect(m_closeButton, &QAbstractButton::clicked, this, [this] { cancelButtonActionWithSender(m_closeButton); });
    }
    m_movieController->setMovie(m_movieURL);
    m_movieController->play();
}

void StoryMoviePlayerViewController::cancelButtonActionWithSender(QObject *)
{
    // std::exchange returns the old value. A second request, such as the button and then
    // closeRequested, finds true and returns, so stopping and the handler run at most once.
    if (std::exchange(m_closing, true))
        return;
    m_movieController->stopAtOnce();
    // A handler takes over the dismissal; without one, the screen dismisses itself.
    if (m_closeHandler)
        m_closeHandler();
    else
        dismissViewController();
}
