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
    // The player shown; `closed` runs once it has gone.
    static QPointer<StoryViewController> present(StoryViewController *presenter, const QString &title,
                                                 const QString &moviePath, const std::function<void()> &closed = {});
    // Readies the media pipeline while the movie is being made (call it as
    // the export starts), so that present() shows the first picture at once.
    static void prepare();
};
