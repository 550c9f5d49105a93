#include "share/BookMoviePlayback.h"

#include "platform/DeviceProfile.h"
#include "share/MoviePlayerView.h"
#include "share/StoryBookMoviePopoverViewController.h"
#include "share/StoryMoviePlayerViewController.h"
#include "shell/PopoverTransitioningDelegate.h"

#include <QFile>
#include <QLoggingCategory>
#include <QUrl>

namespace {
Q_LOGGING_CATEGORY(lcMoviePlayback, "fablewick.share.player")

// The movie was made for this one reading. A file that cannot be removed is
// left to the next movie export, which empties the movie folder.
void removeMovie(const QString &moviePath)
{
    QFile movie(moviePath);
    if (movie.exists() && !movie.remove())
        qCWarning(lcMoviePlayback) << "Could not remove the movie" << moviePath << ":" << movie.errorString();
}

// The close handler of a player screen: the sound has stopped already; the
// file goes, then the screen, and `closed` runs once it has gone.
std::function<void()> closingOf(StoryViewController *player, const QString &moviePath,
                                const std::function<void()> &dismiss, const std::function<void()> &closed)
{
    return [player, moviePath, dismiss, closed] {
        removeMovie(moviePath);
        if (closed)
            QObject::connect(player, &QObject::destroyed, closed);
        dismiss();
    };
}
} // namespace

void BookMoviePlayback::prepare()
{
    MoviePlayerView::prepare();
}

QPointer<StoryViewController> BookMoviePlayback::present(StoryViewController *presenter, const QString &title,
                                                         const QString &moviePath, const std::function<void()> &closed)
{
    const QUrl movieURL = QUrl::fromLocalFile(moviePath);
    StoryViewController *player = nullptr;
    if (DeviceProfile::current().isTablet()) {
        auto *popup = StoryBookMoviePopoverViewController::viewControllerItself(movieURL);
        popup->setTitle(title);
        popup->setTransitioningDelegate(new PopoverTransitioningDelegate(popup));
        popup->setCloseHandler(closingOf(popup, moviePath, [popup] { popup->closePopup(); }, closed));
        player = popup;
    } else {
        auto *screen = StoryMoviePlayerViewController::viewControllerItself(movieURL);
        screen->setAccessibleName(title);
        screen->setCloseHandler(closingOf(screen, moviePath, [screen] { screen->dismissViewController(); }, closed));
        player = screen;
    }
    presenter->presentViewController(player);
    return player;
}
