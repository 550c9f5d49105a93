// Reading a book: its real movie, exported by the export job, played with
// real sound into a private sound server's null sink.
#include "export/ExportJob.h"
#include "share/BookMoviePlayback.h"
#include "share/MovieFrameView.h"
#include "share/MoviePlayerView.h"
#include "share/StoryBookMoviePopoverViewController.h"
#include "share/StoryMoviePlayerViewController.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/ExportFixtures.h"
#include "support/MonitorRecorder.h"
#include "support/PulseAudioServer.h"
#include "support/ScopedImmutable.h"
#include "support/StoreScreenFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The narration lasts this long; the tests below rely on the first page ending at 6000 ms and on a
// total the time label shows as 0:10.
constexpr double kNarrationSeconds = 5; // the page shows for 6 s, the back page for 4 s

// Shared by every movie test: one sound server for the whole suite, one exported movie reused
// across tests, and a fresh copy of that movie for each test.
class MoviePlayerTest : public fwtest::StoreScreenFixture
{
protected:
    // Runs once before the suite. When helper programs are missing nothing starts and SetUp skips
    // each test. A start failure is stored in serverFailure, so each test reports it.
    static void SetUpTestSuite()
    {
        if (!fwtest::PulseAudioServer::missingPrograms().isEmpty())
            return;
        server = new fwtest::PulseAudioServer;
        serverFailure = server->start();
        if (serverFailure.isEmpty())
            server->serveThisProcess();
    }

    // Frees the server and the exported movie's folder once all tests have run; both may be null.
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
        delete exported;
        exported = nullptr;
    }

    // The skip check comes first, so nothing is built where sound cannot play. The base SetUp
    // makes the store that exportMovie adds to, and only the first test that gets here exports.
    void SetUp() override
    {
        const QString missing = fwtest::PulseAudioServer::missingPrograms();
        if (!missing.isEmpty())
            GTEST_SKIP() << "Real sound cannot be played here; missing " << qPrintable(missing);
        ASSERT_TRUE(serverFailure.isEmpty()) << qPrintable(serverFailure);
        fwtest::StoreScreenFixture::SetUp();
        if (!exported)
            exportMovie();
        ASSERT_TRUE(exported && QFile::exists(exportedMovie()));
        // Each test plays its own copy in its temporary folder, because closing the player removes
        // the movie file while the shared export must stay.
        moviePath = temporary() + QStringLiteral("/Read.mp4");
        ASSERT_TRUE(QFile::copy(exportedMovie(), moviePath));
    }

    // One movie for every test: a page with a narration, and the back page.
    void exportMovie()
    {
        // One author, one book, one page with a tone recording as its narration, then the movie
        // export, waited on for up to two minutes.
        auto author = root().addUserWithAName(QStringLiteral("Mia"), QImage());
        auto book = author->addBookWithTitle(QStringLiteral("The Sea"), 3);
        auto page = book->addPageWithTitle(QStringLiteral("Page 1"));
        ASSERT_TRUE(fwtest::writeToneRecording(page->recordingPath(), kNarrationSeconds));
        ExportJob job(*book, ExportJob::Kind::Movie);
        QSignalSpy finished(&job, &ExportJob::finished);
        job.start();
        ASSERT_TRUE(finished.wait(120000));
        ASSERT_TRUE(job.result().succeeded) << qPrintable(job.result().reason);
        // The folder is made only once the export has succeeded, so after a failure exported stays
        // null and the next test exports again.
        exported = new QTemporaryDir;
        ASSERT_TRUE(QFile::copy(job.result().path, exportedMovie()));
    }
    // Only valid once exported is set.
    static QString exportedMovie() { return exported->filePath(QStringLiteral("movie.mp4")); }

    // Presents the reading of moviePath; closedCount counts the closed calls.
    StoryViewController *read(const QString &path)
    {
        // The closed callback only counts its calls, so waitUntilClosed can check it ran exactly
        // once. The QPointer turns null when the controller is deleted.
        QPointer<StoryViewController> shown = BookMoviePlayback::present(
            presenter(), QStringLiteral("The Sea"), path, [this] { ++closedCount; });
        EXPECT_TRUE(shown);
        // Waits for the presentation to settle, so the player's widgets are in place before the
        // test touches them.
        EXPECT_TRUE(waitForTransitions(&screen()));
        return shown;
    }

    static MoviePlayerView *playerOf(StoryViewController *shown)
    {
        // Found among the controller's children, so the lookup works for the panel and the
        // full-screen player alike.
        return shown->findChild<MoviePlayerView *>();
    }

    static bool waitForPosition(MoviePlayerView *player, qint64 ms)
    {
        // Polls the media position for up to 10 s; false when it never reaches ms, for example
        // when the movie does not play.
        return QTest::qWaitFor([&] { return player->player()->position() >= ms; }, 10000);
    }

    static QAbstractButton *closeButtonOf(StoryViewController *shown)
    {
        // The device cases expect the popover panel on the tablet only and the full-screen player
        // on phones; each has its own close button.
        if (auto *popup = qobject_cast<StoryBookMoviePopoverViewController *>(shown))
            return popup->closeButton();
        return qobject_cast<StoryMoviePlayerViewController *>(shown)->closeButton();
    }

    bool waitUntilClosed(QPointer<StoryViewController> shown)
    {
        // Closed means the controller object is gone and the closed callback ran exactly once; a
        // second call would fail the check.
        return QTest::qWaitFor([&] { return shown.isNull() && closedCount == 1; }, 5000);
    }

    // Created in SetUpTestSuite; stays null when sound programs are missing.
    static inline fwtest::PulseAudioServer *server = nullptr;
    // Empty when the server started.
    static inline QString serverFailure;
    // Holds the one exported movie between tests; null until an export succeeds.
    static inline QTemporaryDir *exported = nullptr;
    QString moviePath;
    // Incremented by the closed callback passed in read.
    int closedCount = 0;
};

TEST_F(MoviePlayerTest, TheTabletPanelPlaysShowsReplayAtTheEndAndReplaysFromTheStart)
{
    // On the default device the reading opens as the panel, which has a title and a replay button.
    auto *popup = qobject_cast<StoryBookMoviePopoverViewController *>(read(moviePath));
    ASSERT_TRUE(popup);
    MoviePlayerView *player = popup->movieController();
    EXPECT_EQ(popup->titleLabel()->text(), QStringLiteral("The Sea"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player->frameView()->picture().isNull(); }, 10000));
    // After 1.2 s of play the label must read 0:01 with a total starting "0:1", a length of 10 to
    // 19 s, as the two pages give.
    ASSERT_TRUE(waitForPosition(player, 1200));
    EXPECT_EQ(player->player()->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_TRUE(popup->replayButton()->isHidden());
    EXPECT_TRUE(player->timeLabel()->text().startsWith(QStringLiteral("0:01 / 0:1"))) << qPrintable(player->timeLabel()->text());

    // The seek bar's End key takes the movie to its end.
    player->seekBar()->setFocus();
    // End goes to the slider itself, so its own key handling jumps to the movie's end.
    QTest::keyClick(player->seekBar(), Qt::Key_End);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->replayButton()->isVisible(); }, 10000));
    EXPECT_FALSE(player->frameView()->picture().isNull()) << "the last picture stays";
    const QRect replayArea = popup->replayButton()->geometry();
    // The replay button sits over the picture.
    EXPECT_TRUE(player->frameView()->rect().contains(replayArea.center()));

    // Replay restarts from the start: the position stays under 3000 ms both right after the click
    // and once play passes 300 ms.
    QTest::mouseClick(popup->replayButton(), Qt::LeftButton);
    EXPECT_TRUE(popup->replayButton()->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->player()->playbackState() == QMediaPlayer::PlayingState; }, 5000));
    EXPECT_LT(player->player()->position(), 3000);
    ASSERT_TRUE(waitForPosition(player, 300));
    EXPECT_LT(player->player()->position(), 3000);

    // Space at the end plays it again too, and the replay button goes.
    QTest::keyClick(player->seekBar(), Qt::Key_End);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->replayButton()->isVisible(); }, 10000));
    // At the end, Space on the seek bar acts like the replay button.
    QTest::keyClick(player->seekBar(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->player()->playbackState() == QMediaPlayer::PlayingState; }, 5000));
    EXPECT_TRUE(popup->replayButton()->isHidden());
    EXPECT_LT(player->player()->position(), 3000);
}

QString spokenName(QWidget *control)
{
    // The accessible name a screen reader announces, or an empty string when the widget has no
    // accessible interface.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

// A paused movie is handed its next frame at once; the next page must not
// show before its time.
TEST_F(MoviePlayerTest, PausingKeepsThePictureOfThatMoment)
{
    QPointer<StoryViewController> shown = read(moviePath);
    MoviePlayerView *player = playerOf(shown);
    // 4000 ms is late on the first page, which ends at 6000 ms.
    ASSERT_TRUE(waitForPosition(player, 4000)); // late on the first page, which shows for 6 s
    player->pause();
    // While paused for 700 ms the position must stay on the first page. The frame shown must not
    // be later than the paused position, even though the next frame is handed over at once.
    QTest::qWait(700);
    const qint64 pausedAt = player->player()->position();
    EXPECT_LT(pausedAt, 6000);
    EXPECT_LE(player->frameView()->pictureTime(), pausedAt);
    player->play();
    // Once play passes 6300 ms, the picture must be the back page's, timed from 6000 ms.
    ASSERT_TRUE(waitForPosition(player, 6300));
    EXPECT_GE(player->frameView()->pictureTime(), 6000) << "the back page shows in its time";
}

// name becomes the test's suffix; panel says whether the popover panel is expected.
struct DeviceCase {
    const char *name;
    DeviceProfile device;
    bool panel;
};

// Each TEST_P below runs once for every DeviceCase in the instantiation.
class MoviePlayerDeviceTest : public MoviePlayerTest, public ::testing::WithParamInterface<DeviceCase>
{
};

TEST_P(MoviePlayerDeviceTest, ClosingWhilePlayingStopsTheSoundAtOnceAndRemovesTheMovie)
{
    useDevice(GetParam().device);
    QPointer<StoryViewController> shown = read(moviePath);
    ASSERT_TRUE(shown);
    EXPECT_EQ(qobject_cast<StoryBookMoviePopoverViewController *>(shown) != nullptr, GetParam().panel);
    MoviePlayerView *player = playerOf(shown);
    fwtest::MonitorRecorder recorder;
    // Records the server's monitor source, which carries what the null sink plays, so the
    // narration can be heard.
    ASSERT_TRUE(recorder.start(server->environment(), server->monitorSource()));
    ASSERT_TRUE(player->audioOutput());
    // Collects the recording until more than 0.3 s of it holds sound, for up to 10 s.
    const bool heard = QTest::qWaitFor(
        [&] {
            recorder.collect(10);
            return recorder.soundingSeconds() > 0.3;
        },
        10000);
    ASSERT_TRUE(heard) << "the narration is heard while the movie plays";
    // While sound plays the recording keeps up with the clock (a silent sink
    // is not recorded in time), so its length now is the moment of closing.
    recorder.collect();
    const double closedAt = recorder.seconds();
    QTest::mouseClick(closeButtonOf(shown), Qt::LeftButton);
    // Stopping and removing happen within the click: the state is already stopped and the file
    // gone before the closing animation ends.
    EXPECT_EQ(player->player()->playbackState(), QMediaPlayer::StoppedState);
    EXPECT_FALSE(QFile::exists(moviePath));
    ASSERT_TRUE(waitUntilClosed(shown));
    // Keeps recording a while after the close, so any late sound would be caught.
    recorder.stopAfter(700);
    // What the sound server had already taken in may still come out; nothing
    // after that.
    EXPECT_EQ(recorder.soundingSeconds(closedAt + 0.15), 0.0)
        << "sound until " << recorder.lastSound() << " s, closed at " << closedAt << " s";
}

TEST_P(MoviePlayerDeviceTest, AMissingMovieSaysSoAndStillCloses)
{
    useDevice(GetParam().device);
    // This path was never written.
    QPointer<StoryViewController> shown = read(temporary() + QStringLiteral("/None.mp4"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(playerOf(shown)->problemText(), QStringLiteral("This movie could not be played"));
    // The problem shows in a visible label, and the close button still works.
    EXPECT_TRUE(playerOf(shown)->findChild<QLabel *>()->isVisible());
    QTest::mouseClick(closeButtonOf(shown), Qt::LeftButton);
    EXPECT_TRUE(waitUntilClosed(shown));
}

TEST_P(MoviePlayerDeviceTest, SpacePlaysAndPausesAndEscCloses)
{
    useDevice(GetParam().device);
    QPointer<StoryViewController> shown = read(moviePath);
    ASSERT_TRUE(shown);
    MoviePlayerView *player = playerOf(shown);
    ASSERT_TRUE(waitForPosition(player, 300));
    // Even with the close button focused, Space is play and pause.
    QWidget *focused = closeButtonOf(shown);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_EQ(player->player()->playbackState(), QMediaPlayer::PausedState);
    // The play button's spoken name is the action it now offers.
    EXPECT_EQ(player->playButton()->accessibleName(), QStringLiteral("Play"));
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_EQ(player->player()->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(player->playButton()->accessibleName(), QStringLiteral("Pause"));
    // Escape closes and, as with the close button, the movie file is removed.
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_TRUE(waitUntilClosed(shown));
    EXPECT_FALSE(QFile::exists(moviePath));
}

TEST_P(MoviePlayerDeviceTest, EveryControlIsNamedForScreenReaders)
{
    useDevice(GetParam().device);
    QPointer<StoryViewController> shown = read(moviePath);
    ASSERT_TRUE(shown);
    QList<QWidget *> controls;
    // Every button and slider in the controller, plus the frame view, must have a spoken name.
    for (QAbstractButton *button : shown->findChildren<QAbstractButton *>())
        controls.append(button);
    for (QSlider *slider : shown->findChildren<QSlider *>())
        controls.append(slider);
    controls.append(playerOf(shown)->frameView());
    // At least four controls on phones and five on the tablet.
    EXPECT_GE(controls.size(), GetParam().panel ? 5 : 4); // the panel's replay button
    for (QWidget *control : controls)
        EXPECT_FALSE(spokenName(control).isEmpty()) << control->metaObject()->className() << " "
                                                    << qPrintable(control->objectName());
    // The time is read out as it is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return playerOf(shown)->player()->duration() > 0; }, 10000));
    EXPECT_TRUE(spokenName(playerOf(shown)->timeLabel()).endsWith(QStringLiteral(" / 0:10")))
        << qPrintable(spokenName(playerOf(shown)->timeLabel()));
}

// Named after each DeviceCase's name, so each instance reads as tablet, phone or phoneSmall.
INSTANTIATE_TEST_SUITE_P(Devices, MoviePlayerDeviceTest,
                         ::testing::Values(DeviceCase{"tablet", DeviceProfile::tablet(), true},
                                           DeviceCase{"phone", DeviceProfile::phone(), false},
                                           DeviceCase{"phoneSmall", DeviceProfile::phoneSmall(), false}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST_F(MoviePlayerTest, AMovieThatCannotBeRemovedStillLetsThePlayerClose)
{
    // Makes the copy unremovable; the test is skipped where that flag cannot be set.
    fwtest::ScopedImmutable stuck(moviePath);
    if (!stuck.flagged())
        GTEST_SKIP() << "Files cannot be made unremovable here";
    QPointer<StoryViewController> shown = read(moviePath);
    // Closing must still finish, and the file stays in place.
    QTest::mouseClick(closeButtonOf(shown), Qt::LeftButton);
    EXPECT_TRUE(waitUntilClosed(shown));
    EXPECT_TRUE(QFile::exists(moviePath));
}

TEST(MoviePlayerTimeTest, TimeIsMinutesAndSecondsOfBoth)
{
    // 12 400 ms rounds down to 0:12. 61 000 ms is 1:01, and 3 725 000 ms is 62:05: minutes go past
    // 59 with no hours.
    EXPECT_EQ(MoviePlayerView::timeText(12'400, 40'000), QStringLiteral("0:12 / 0:40"));
    EXPECT_EQ(MoviePlayerView::timeText(0, 0), QStringLiteral("0:00 / 0:00"));
    EXPECT_EQ(MoviePlayerView::timeText(61'000, 3'725'000), QStringLiteral("1:01 / 62:05"));
}

} // namespace
