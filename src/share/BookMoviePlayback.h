#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class StoryViewController;

// Plays a book's movie over a screen: in a popup with the book's title on a
// tablet, full screen on a phone. Closing the player stops the sound at once
// and removes the movie file.
class BookMoviePlayback
{
public:
    // Gets the media framework ready while the movie is being made, so the
    // player starts at once when it is.
    static void prepare();
    // The player shown; `closed` runs once it has gone.
    static QPointer<StoryViewController> present(StoryViewController *presenter, const QString &title,
                                                 const QString &moviePath, const std::function<void()> &closed = {});
};
