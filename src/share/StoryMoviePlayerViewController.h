#pragma once

#include "shell/StoryViewController.h"

#include <QPointer>
#include <QUrl>

#include <functional>

class MoviePlayerView;
class QAbstractButton;

// Reading a book on a phone: its movie fills the screen, with the player's
// controls under it and a close button over it. The close button and Esc
// stop the sound at once and run the close handler.
class StoryMoviePlayerViewController : public StoryViewController
{
    Q_OBJECT
public:
    static StoryMoviePlayerViewController *viewControllerItself(const QUrl &movieURL);

    const QUrl &movieURL() const { return m_movieURL; }
    void setCloseHandler(const std::function<void()> &handler) { m_closeHandler = handler; }
    QAbstractButton *closeButton() const { return m_closeButton; }
    MoviePlayerView *movieController() const { return m_movieController; }

    void cancelButtonActionWithSender(QObject *sender);

protected:
    void viewDidLoad() override;

private:
    QUrl m_movieURL;
    std::function<void()> m_closeHandler;
    QAbstractButton *m_closeButton = nullptr;
    MoviePlayerView *m_movieController = nullptr;
    bool m_closing = false;
};
