/*
 * Checks that a PictureSource turns a file path, a taken photo, a file chooser or a camera request
 * into one final answer: a picked picture, a failure with a reason, or a cancel. For the first two
 * it also announces preparing first. Pictures are prepared on the global thread pool and their
 * results arrive through posted events. So the tests wait for an answer, then drain the pool and
 * the event queue with finishPreparing before counting. Answers records every signal of one source
 * with spies, and the fixture gives each test a fresh temporary folder for its files.
 */
#include "canvas/PickedPictureLoader.h"
#include "canvas/PictureSource.h"
#include "platform/DeviceProfile.h"
#include "shell/CameraAvailability.h"
#include "shell/PictureChooser.h"
#include "shell/StoryPopupViewController.h"
#include "support/PictureFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Use = PictureSource::Use;

// Lets every picture still being prepared come back to the main thread.
void finishPreparing()
{
    // Waiting on the pool first makes sure every worker has posted its result, and sending posted
    // events afterwards delivers them, so a late second answer would show up in the counts.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

QSize portraitPixels()
{
    // portraitSide is in points, so it is multiplied by the current device scale and rounded to
    // get pixels; the result is square because portraits come out square.
    const int side = int(std::lround(PickedPictureLoader::portraitSide * DeviceProfile::current().scale()));
    return {side, side};
}

// What a source answered to one request.
struct Answers
{
    // The spies connect when an Answers is built, so it must exist before the request it observes;
    // signals emitted earlier are not recorded.
    explicit Answers(PictureSource &source)
        : preparing(&source, &PictureSource::preparing), picked(&source, &PictureSource::picturePicked),
          failed(&source, &PictureSource::failed), cancelled(&source, &PictureSource::cancelled)
    {
    }

    // qWaitFor keeps the event loop running until a final answer arrives or its timeout passes;
    // preparing alone does not end the wait.
    bool waitForOne() { return QTest::qWaitFor([this] { return count() > 0; }); }
    // preparing is left out because it announces work rather than ending it; each request should
    // produce exactly one of the other three.
    qsizetype count() const { return picked.size() + failed.size() + cancelled.size(); }
    // The size of the picture picked; invalid when none was.
    QSize pictureSize() const { return picked.isEmpty() ? QSize() : picked.first().first().value<QImage>().size(); }
    // The first argument of the first failed signal, as a string; empty when nothing failed.
    QString reason() const { return failed.isEmpty() ? QString() : failed.first().first().toString(); }

    QSignalSpy preparing;
    QSignalSpy picked;
    QSignalSpy failed;
    QSignalSpy cancelled;
};

// Picture files in a temporary folder.
class PictureSourceTest : public ::testing::Test
{
protected:
    QString pathOf(const char *name) const { return folder.filePath(QLatin1String(name)); }

    // QTemporaryDir deletes the folder with its files when the fixture is destroyed, so no test
    // sees another's files.
    QTemporaryDir folder;
};

TEST_F(PictureSourceTest, AFileComesBackPreparedForItsUseOrWithOneReason)
{
    const QByteArray jpeg = fwtest::encodedPicture(fwtest::quarterPicture({3000, 2000}), "jpeg");
    const QByteArray png = fwtest::encodedPicture(fwtest::quarterPicture({900, 600}), "png");
    struct Case
    {
        const char *name;
        QByteArray bytes;
        Use use;
        QSize size;
        const char *reasonStart;
    };
    // A page keeps the ratio within a 2048 longest side: 3000 x 2000 gives 2048 x (2000 x 2048 /
    // 3000 = 1365.3), truncated to 1365, while 900 x 600 already fits and stays. An invalid
    // expected size marks a failure whose reason must start with reasonStart.
    const Case cases[] = {
        {"holiday.jpg", jpeg, Use::Page, {2048, 1365}, ""},
        {"holiday-portrait.jpg", jpeg, Use::Portrait, portraitPixels(), ""},
        {"small.png", png, Use::Page, {900, 600}, ""},
        {"notes.png", "These are words, not pixels.", Use::Page, {}, "This file is not a picture"},
        {"cut.png", png.left(png.size() / 2), Use::Portrait, {}, "This picture is damaged"},
        {"huge.png", fwtest::pngClaimingSize(12000, 9000), Use::Page, {}, "This picture is too large"},
        {"gone.png", {}, Use::Page, {}, "The file could not be opened"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const QString path = pathOf(test.name);
        // Empty bytes stand for a file that does not exist, so nothing is written for that case.
        if (!test.bytes.isEmpty()) {
            ASSERT_TRUE(fwtest::writeFileBytes(path, test.bytes));
        }
        PictureSource source(test.use);
        Answers answers(source);

        source.useFile(path);
        // preparing is emitted during useFile itself, while no answer can arrive until the event
        // loop runs, which shows the file is decoded elsewhere.
        EXPECT_EQ(answers.preparing.size(), 1);
        EXPECT_EQ(answers.count(), 0) << "the file is read off the main thread";
        ASSERT_TRUE(answers.waitForOne());
        // Draining after the first answer lets any stray second answer land before the count is
        // checked.
        finishPreparing();

        EXPECT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.pictureSize(), test.size);
        if (test.size.isValid())
            EXPECT_TRUE(answers.failed.isEmpty()) << answers.reason().toStdString();
        else
            EXPECT_TRUE(answers.reason().startsWith(QLatin1String(test.reasonStart))) << answers.reason().toStdString();
    }
}

// A file too big to read whole is refused before it is read, whatever its header says.
TEST_F(PictureSourceTest, AFileOfMoreBytesThanAnyPictureIsTooLarge)
{
    const QString path = pathOf("padded.png");
    ASSERT_TRUE(fwtest::writeFileBytes(path, fwtest::encodedPicture(fwtest::quarterPicture({8, 8}), "png")));
    QFile file(path);
    // The file stays a valid 8 x 8 PNG at its start, so only its size on disk can make it refused.
    ASSERT_TRUE(file.resize(PickedPictureLoader::maximumFileBytes + 1)); // sparse: costs no disk
    PictureSource source(Use::Page);
    Answers answers(source);
    source.useFile(path);
    ASSERT_TRUE(answers.waitForOne());
    EXPECT_TRUE(answers.reason().startsWith(QLatin1String("This picture is too large"))) << answers.reason().toStdString();
}

TEST_F(PictureSourceTest, ATakenPhotoIsBoundedForAPageAndCutSquareForAPortrait)
{
    const QImage photo = fwtest::quarterPicture({4000, 3000});
    // 4000 x 3000 bounded to a 2048 longest side is exactly 2048 x 1536; a portrait is cut square
    // at portraitPixels.
    for (const auto &[use, size] : {std::pair{Use::Page, QSize(2048, 1536)}, std::pair{Use::Portrait, portraitPixels()}}) {
        PictureSource source(use);
        Answers answers(source);
        source.usePhoto(photo);
        EXPECT_EQ(answers.preparing.size(), 1);
        ASSERT_TRUE(answers.waitForOne());
        EXPECT_EQ(answers.pictureSize(), size);
    }
}

TEST_F(PictureSourceTest, ASourceThatGoesWhileAPictureIsPreparedGetsNoAnswer)
{
    const QString path = pathOf("large.jpg");
    ASSERT_TRUE(fwtest::writeFileBytes(path, fwtest::encodedPicture(fwtest::quarterPicture({4000, 3000}), "jpeg")));
    QObject caller;
    int answers = 0;
    // caller is the parent and the context of both lambdas, so the counter can be read after the
    // source is gone.
    auto *source = new PictureSource(Use::Page, &caller);
    QObject::connect(source, &PictureSource::picturePicked, &caller, [&answers] { ++answers; });
    QObject::connect(source, &PictureSource::failed, &caller, [&answers] { ++answers; });
    source->useFile(path);
    source->usePhoto(fwtest::quarterPicture({4000, 3000}));
    // Both requests are still being prepared here; finishPreparing then delivers whatever the
    // workers posted, and none of it may reach the deleted source's connections.
    delete source;
    finishPreparing();
    EXPECT_EQ(answers, 0);
}

TEST_F(PictureSourceTest, ClosingTheChooserOrHavingNoCameraIsACancel)
{
    QWidget presenter;
    presenter.resize(800, 600);
    presenter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&presenter));
    PictureSource source(Use::Page);
    Answers answers(source);

    source.chooseFromFiles(&presenter);
    auto *chooser = presenter.findChild<PictureChooser *>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser));
    // Rejecting the chooser must emit cancelled at once, before the event loop runs again.
    chooser->reject();
    EXPECT_EQ(answers.cancelled.size(), 1);
    // Waits until the chooser has left the presenter, so a later findChild cannot pick up the old
    // one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !presenter.findChild<PictureChooser *>(); }));

    // The camera half only applies where no camera exists; elsewhere a real camera view would
    // open.
    if (CameraAvailability::hasCamera())
        GTEST_SKIP() << "this machine has a camera";
    // With no camera the request is cancelled at once, opens no popup and never announces
    // preparing.
    source.takeWithCamera(&presenter);
    EXPECT_EQ(answers.cancelled.size(), 2);
    EXPECT_EQ(presenter.findChild<StoryPopupViewController *>(), nullptr);
    EXPECT_EQ(answers.preparing.size(), 0);
}

} // namespace
