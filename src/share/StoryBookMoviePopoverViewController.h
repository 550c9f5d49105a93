#pragma once

#include "shell/StoryPopupViewController.h"

#include <QPointer>
#include <QUrl>

#include <functional>

class MoviePlayerView;
class QAbstractButton;
class QLabel;
class QMediaPlayer;

// Reading a book on a tablet: its movie plays in a panel with the book's
// title, the player's controls and a close button. When the movie ends it
// stays on its last picture and a replay button shows over it. The close
// button, Esc and a tap outside the panel stop the sound at once and run the
// close handler.
class StoryBookMoviePopoverViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    // The panel for the movie; the movie is set before the layout loads.
    static StoryBookMoviePopoverViewController *viewControllerItself(const QUrl &movieURL);

    const QUrl &movieURL() const { return m_movieURL; }
    void setMovieURL(const QUrl &movieURL);
    const QString &title() const { return m_title; }
    void setTitle(const QString &title);
    void setCloseHandler(const std::function<void()> &handler) { m_closeHandler = handler; }

    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *playerContainerView() const { return m_playerContainerView; }
    QAbstractButton *replayButton() const { return m_replayButton; }
    QAbstractButton *closeButton() const { return m_closeButton; }
    MoviePlayerView *movieController() const { return m_movieController; }
    QMediaPlayer *player() const;

    void playerDidFinishPlayingWithNote();
    void replay();
    void cancelButtonActionWithSender(QObject *sender);
    void onHiddenWith_sender(QObject *sender) override;

protected:
    void viewDidLoad() override;

private:
    void setUpPlayer();
    void setUpReplayButton();

    QUrl m_movieURL;
    QString m_title;
    std::function<void()> m_closeHandler;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_playerContainerView = nullptr;
    QAbstractButton *m_replayButton = nullptr;
    QAbstractButton *m_closeButton = nullptr;
    MoviePlayerView *m_movieController = nullptr;
};
