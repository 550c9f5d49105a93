// The editor's narration without a sound server: the level formulas, the
// countdown on a clock the test moves, and what a take that cannot record
// leaves of the page's narration.
#include "EditorScreen.h"

#include "editor/CountDownView.h"
#include "editor/LevelMeter.h"
#include "editor/NarrationController.h"
#include "editor/NarrationRecorder.h"
#include "editor/VoiceWaveformView.h"
#include "editor/WavFormView.h"
#include "platform/NotificationCenter.h"
#include "support/DamagedLists.h"
#include "support/ExportFixtures.h"
#include "support/ManualTickSource.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace {

QStringList takesIn(const QString &folder)
{
    // Hidden files are listed too, so a hidden .part file would still be counted.
    return QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
}

TEST(NarrationLevels, DecibelsBecomeTheWavesAmplitude)
{
    // 0 dB gives 1 and -20 dB gives 0.1; readings at -40 dB and below, silentPower included,
    // settle at 0.01.
    const struct {
        double decibels;
        double amplitude;
    } cases[] = {{0, 1.0}, {-20, 0.1}, {-40, 0.01}, {-60, 0.01}, {LevelMeter::silentPower, 0.01}};
    VoiceWaveformView waves;
    for (const auto &c : cases) {
        // The decibel reading goes through levelForPower and then setAmplitude, so the two are
        // checked together.
        waves.setAmplitude(LevelMeter::levelForPower(c.decibels));
        EXPECT_NEAR(waves.amplitude(), c.amplitude, 1e-12) << c.decibels << " dB";
    }
}

TEST(NarrationLevels, SixWavesSwingAndFadeByTheirPlace)
{
    // The factors fall by 0.25 per wave starting at 0.7, and the alphas fall by 1/9 per wave
    // starting at 1.
    const double factors[] = {0.7, 0.45, 0.2, -0.05, -0.3, -0.55};
    const double alphas[] = {1.0, 8.0 / 9, 7.0 / 9, 2.0 / 3, 5.0 / 9, 4.0 / 9};
    const VoiceWaveformView waves;
    // Both tables have exactly six entries, so the view must draw six waves.
    ASSERT_EQ(waves.numberOfWaves, 6);
    for (int wave = 0; wave < 6; ++wave) {
        EXPECT_NEAR(VoiceWaveformView::normedAmplitudeFactor(wave, 6), factors[wave], 1e-12) << wave;
        EXPECT_NEAR(VoiceWaveformView::alphaMultiplier(wave, 6), alphas[wave], 1e-12) << wave;
    }
}

TEST(NarrationLevels, WavesStayPinnedAtBothEndsAndMoveOnEachDrawing)
{
    VoiceWaveformView waves;
    waves.setAmplitude(1.0);
    // A 300 by 56 black picture, drawn on once at full amplitude.
    QImage picture(300, 56, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    waves.drawWaves(painter, QSizeF(picture.size()));
    painter.end();
    // After one drawing the phase is -0.15.
    EXPECT_NEAR(waves.phase(), -0.15, 1e-12);
    // The ends stay in the middle; the centre swings towards the edges.
    const auto litRows = [&](int x) {
        int lit = 0;
        for (int y = 0; y < picture.height(); ++y)
            lit += qRed(picture.pixel(x, y)) > 40;
        return lit;
    };
    // The left edge has at most four lit rows, while the centre column at x = 150 has more.
    EXPECT_LE(litRows(0), 4);
    EXPECT_GT(litRows(150), litRows(0));
}

TEST(NarrationLevels, TheMeterAveragesWhatCameSinceItWasLastRead)
{
    LevelMeter meter;
    // A meter that has received nothing reports silentPower.
    EXPECT_EQ(meter.takeAveragePower(), LevelMeter::silentPower);
    // A tenth of full scale throughout: -20 dB.
    const std::vector<qint16> tenth(2400, qint16(3277));
    meter.add(tenth.data(), qsizetype(tenth.size()));
    EXPECT_NEAR(meter.takeAveragePower(), -20.0, 0.01);
    // Nothing new: the last reading stays.
    EXPECT_NEAR(meter.takeAveragePower(), -20.0, 0.01);
    // 328 is a little over a hundredth of full scale, hence the looser tolerance around -40 dB.
    const std::vector<qint16> hundredth(2400, qint16(328));
    meter.add(hundredth.data(), qsizetype(hundredth.size()));
    EXPECT_NEAR(meter.takeAveragePower(), -40.0, 0.02);
    const std::vector<qint16> silence(100, 0);
    meter.add(silence.data(), qsizetype(silence.size()));
    // All-zero samples give silentPower instead of a logarithm of zero.
    EXPECT_EQ(meter.takeAveragePower(), LevelMeter::silentPower);
}

// The editor with a clock for its countdown, in a process whose sound
// server is not running.
class Narration : public fwtest::EditorScreen
{
protected:
    static void SetUpTestSuite()
    {
        // Set before any test in the suite runs and never restored, so every test here runs
        // without a reachable sound server.
        qputenv("PULSE_SERVER", "unix:/nonexistent/fablewick-no-sound-server");
    }

    void SetUp() override
    {
        fwtest::EditorScreen::SetUp();
        makePages(2);
        // Page 0 starts with a one-second tone as its narration, and its bytes are kept to check
        // that it survives.
        ASSERT_TRUE(fwtest::writeToneRecording(page(0).recordingPath(), 1.0));
        oldNarration = fwtest::fileBytes(page(0).recordingPath());
        openEditor();
        ticks = new fwtest::ManualTickSource;
        // The countdown moves only when the test advances these ticks.
        editor->narration().setCountdownTicks(ticks);
    }

    NarrationController &narration() { return editor->narration(); }
    CountDownView *countdown() { return narration().countdownView(); }
    QString pageFolder() { return QFileInfo(page(0).recordingPath()).absolutePath(); }

    QByteArray oldNarration;
    QPointer<fwtest::ManualTickSource> ticks;
};

TEST_F(Narration, TheCountdownReadsThreeTwoOneASecondApartThenRecords)
{
    // Posting the notification starts the countdown without pressing the record button.
    NotificationCenter::defaultCenter().post(NarrationController::startRecordingNotification);
    ASSERT_TRUE(countdown());
    EXPECT_TRUE(countdown()->isVisible());
    EXPECT_EQ(countdown()->recordingLabel()->text(), QStringLiteral("Recording in..."));
    EXPECT_EQ(countdown()->cancelButton()->text(), QStringLiteral("Cancel"));
    // Each step advances the clock from where the previous one stopped: 3 shows from 0 to 999 ms,
    // 2 from 1000 to 1999 ms and 1 from 2000 to 2999 ms, with no recording during any of it.
    const struct {
        std::chrono::milliseconds after;
        QString label;
    } steps[] = {{0ms, "3"}, {999ms, "3"}, {1ms, "2"}, {999ms, "2"}, {1ms, "1"}, {999ms, "1"}};
    for (const auto &step : steps) {
        ticks->advance(step.after);
        ASSERT_TRUE(countdown());
        EXPECT_EQ(countdown()->countdownLabel()->text(), step.label) << step.after.count();
        EXPECT_FALSE(narration().isRecording());
    }
    // At 3000 ms the countdown view closes and the tick source stops.
    ticks->advance(1ms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !countdown(); }, 1000));
    EXPECT_FALSE(ticks->isActive());
}

TEST_F(Narration, CancellingTheCountdownRecordsNothingAndKeepsTheNarration)
{
    NotificationCenter::defaultCenter().post(NarrationController::startRecordingNotification);
    ASSERT_TRUE(countdown());
    // Cancelled halfway through. Five more seconds then show that no recording starts late.
    ticks->advance(1500ms);
    QTest::mouseClick(countdown()->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !countdown(); }, 1000));
    ticks->advance(5000ms);
    EXPECT_FALSE(narration().isRecording());
    EXPECT_FALSE(alert());
    EXPECT_EQ(fwtest::fileBytes(page(0).recordingPath()), oldNarration);
    EXPECT_TRUE(control("btnPlayAudio")->isVisible());
}

TEST_F(Narration, TheRecordButtonPlaysTheShortSoundThenCountsDown)
{
    press("btnRecordAudio");
    EXPECT_TRUE(QTest::qWaitFor([&] { return countdown() != nullptr; }, 3000));
    // The record button is not checked while the countdown runs.
    EXPECT_FALSE(control("btnRecordAudio")->isChecked());
}

TEST_F(Narration, WithoutASoundServerTheErrorSaysSoWithinTwoSecondsAndTheNarrationStays)
{
    const qsizetype stepsBefore = page(0).history().size();
    NotificationCenter::defaultCenter().post(NarrationController::startRecordingNotification);
    // The countdown runs out, and the recording attempt that follows has no server to reach.
    ticks->advance(3000ms);
    QElapsedTimer sinceStart;
    sinceStart.start();
    // The alert must appear within two seconds of the countdown ending.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert() != nullptr; }, 2000));
    EXPECT_LT(sinceStart.elapsed(), 2000);
    EXPECT_EQ(alert()->title(), QStringLiteral("Error"));
    EXPECT_TRUE(alert()->message().contains(QStringLiteral("sound system"))) << qPrintable(alert()->message());
    EXPECT_FALSE(narration().isRecording());
    EXPECT_FALSE(control("btnRecordAudio")->isChecked());
    // A short wait, so any late write to the narration or to a take file would show up in the
    // checks below.
    QTest::qWait(100);
    EXPECT_EQ(fwtest::fileBytes(page(0).recordingPath()), oldNarration);
    EXPECT_EQ(takesIn(pageFolder()), QStringList());
    EXPECT_EQ(page(0).history().size(), stepsBefore);
    answerAlert(QStringLiteral("OK"));
}

TEST_F(Narration, TheLevelPanelFirstShowsTheWavesAtAFifth)
{
    // Builds the level panel directly, without recording.
    narration().displayWavForm();
    ASSERT_TRUE(narration().wavView());
    EXPECT_DOUBLE_EQ(narration().wavView()->waveform()->amplitude(), WavFormView::startAmplitude);
    EXPECT_EQ(narration().wavView()->doneLabel()->text(), QStringLiteral("Done"));
    EXPECT_TRUE(control<QWidget>("wavFormView")->isVisible());
}

TEST_F(Narration, RemovingTheNarrationDeletesItAndHidesPlayAndRemove)
{
    ASSERT_TRUE(control("btnRemoveAudio")->isVisible());
    // Removing deletes the narration file and hides both buttons at once.
    press("btnRemoveAudio");
    EXPECT_FALSE(QFile::exists(page(0).recordingPath()));
    EXPECT_FALSE(control("btnPlayAudio")->isVisible());
    EXPECT_FALSE(control("btnRemoveAudio")->isVisible());
}

TEST_F(Narration, PlayingWithoutASoundOutputSaysSo)
{
    // With no sound server, playing fails, shows an alert and leaves the button unchecked.
    press("btnPlayAudio");
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert() != nullptr; }, 2000));
    EXPECT_EQ(alert()->title(), QStringLiteral("Playback Error"));
    EXPECT_EQ(alert()->message(), QStringLiteral("Unable to play your recording!"));
    EXPECT_FALSE(control("btnPlayAudio")->isChecked());
    answerAlert(QStringLiteral("OK"));
}

// The page's part: a finished take takes the narration's place in one step.
TEST_F(Narration, AFinishedTakeReplacesTheNarrationAsOneRecordedChange)
{
    StoryPage &shown = page(0);
    // A .part file in the page's folder serves as the finished take.
    const QString take = pageFolder() + QStringLiteral("/recording-take.m4a.part");
    ASSERT_TRUE(fwtest::writeToneRecording(take, 0.8, 660));
    const QByteArray taken = fwtest::fileBytes(take);
    const qsizetype stepsBefore = shown.history().size();
    QSignalSpy recordingChanges(&shown, &StoryPage::recordingChanged);
    // The take is moved into the narration's place: the bytes match, the take file is gone, and
    // there is one history step and one recordingChanged.
    ASSERT_TRUE(shown.replaceRecordingWith(take));
    EXPECT_EQ(fwtest::fileBytes(shown.recordingPath()), taken);
    EXPECT_FALSE(QFile::exists(take));
    EXPECT_EQ(shown.history().size(), stepsBefore + 1);
    EXPECT_EQ(recordingChanges.count(), 1);
    EXPECT_TRUE(shown.pageDidChange());
    // A take that is not there changes nothing.
    EXPECT_FALSE(shown.replaceRecordingWith(take));
    EXPECT_EQ(fwtest::fileBytes(shown.recordingPath()), taken);
    EXPECT_EQ(shown.history().size(), stepsBefore + 1);
}

} // namespace
