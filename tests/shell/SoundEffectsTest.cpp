#include "TestPaths.h"
#include "shell/SoundEffects.h"
#include "shell/UserDefaults.h"
#include "support/ChildProcess.h"
#include "support/MonitorRecorder.h"
#include "support/PulseAudioServer.h"
#include "support/SelfChild.h"

#include <QElapsedTimer>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <poll.h>

#include <cstdio>

namespace {

const QString soundEffectSetting = QStringLiteral("soundEffectSetting");

void printLine(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The preferences as a launch leaves them, with the sounds switched as asked.
void prepareSoundSetting(const QString &onOrOff)
{
    UserDefaults &defaults = UserDefaults::standardUserDefaults();
    defaults.registerDefaults({{soundEffectSetting, true}});
    if (onOrOff == QLatin1String("off"))
        defaults.setBool(soundEffectSetting, false);
}

// Children that play sound run with leak detection: the media framework's own
// lasting allocations are not theirs, and only full stacks show whose they are.
QProcessEnvironment withMediaLeaksSuppressed(QProcessEnvironment environment)
{
    QString options = environment.value(QStringLiteral("LSAN_OPTIONS"));
    if (!options.contains(QStringLiteral("suppressions=")))
        options += QStringLiteral(":suppressions=" FABLEWICK_TEST_FIXTURES_DIR "/../leak-suppressions.txt");
    if (!options.contains(QStringLiteral("fast_unwind_on_malloc=0")))
        options += QStringLiteral(":fast_unwind_on_malloc=0");
    environment.insert(QStringLiteral("LSAN_OPTIONS"), options);
    return environment;
}

bool stdinHasLine()
{
    pollfd input{0, POLLIN, 0};
    return ::poll(&input, 1, 0) > 0;
}

// Times one call, so a child can report the longest one.
template<typename Call>
qint64 millisecondsOf(Call call)
{
    QElapsedTimer clock;
    clock.start();
    call();
    return clock.elapsed();
}

// Waits for a line on stdin, for at most ten seconds.
void waitUntilTold()
{
    QElapsedTimer clock;
    clock.start();
    while (!stdinHasLine() && clock.elapsed() < 10000)
        QTest::qWait(5);
}

// Presses a button's sound `count` times, 40 ms apart, printing the sound each
// press started ("-" for none) and finally the longest call in milliseconds.
// With "until-told" it lets the sound play until a line arrives on stdin.
const fwtest::ChildRegistration pressPopsChild(QStringLiteral("press-pops"), [](const QStringList &args) {
    prepareSoundSetting(args.value(1));
    qint64 longestCall = 0;
    for (int press = 0; press < args.value(0).toInt(); ++press) {
        longestCall = qMax(longestCall, millisecondsOf([] { SoundEffects::playRandomPopSound(); }));
        const QString started = SoundEffects::lastSoundName();
        printLine(started.isEmpty() ? QStringLiteral("-") : started);
        QTest::qWait(40);
    }
    if (args.value(2) == QLatin1String("until-told"))
        waitUntilTold();
    else
        QTest::qWait(400);
    printLine(QString::number(longestCall));
    return 0;
});

// Plays one named sound and lets it play out; prints how long the call took.
const fwtest::ChildRegistration playChild(QStringLiteral("play"), [](const QStringList &args) {
    prepareSoundSetting(QStringLiteral("on"));
    printLine(QString::number(millisecondsOf([&] { SoundEffects::playSound(args.value(0)); })));
    QTest::qWait(500);
    return 0;
});

// Plays the first sound, waits for a line on stdin, plays the second and lets it play out.
const fwtest::ChildRegistration playThenCutChild(QStringLiteral("play-then-cut"), [](const QStringList &args) {
    prepareSoundSetting(QStringLiteral("on"));
    SoundEffects::playSound(args.value(0));
    waitUntilTold();
    SoundEffects::playSound(args.value(1));
    QTest::qWait(1000);
    return 0;
});

// One sound server for the tests that record; each test records on its own.
class SoundEffectsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!fwtest::PulseAudioServer::missingPrograms().isEmpty())
            return;
        server = new fwtest::PulseAudioServer;
        serverFailure = server->start();
    }

    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        const QString missing = fwtest::PulseAudioServer::missingPrograms();
        if (!missing.isEmpty())
            GTEST_SKIP() << "No sound server can be started here; missing " << qPrintable(missing);
        ASSERT_TRUE(serverFailure.isEmpty()) << qPrintable(serverFailure);
        ASSERT_TRUE(recorder.start(server->environment(), server->monitorSource()));
    }

    QProcessEnvironment childEnvironment() const
    {
        QProcessEnvironment environment = withMediaLeaksSuppressed(server->environment());
        environment.insert(QStringLiteral("FABLEWICK_HOME"), home.path());
        return environment;
    }

    // Runs a child while recording what it plays; stops the recording shortly after.
    fwtest::ChildResult runRecorded(const QString &name, const QStringList &args,
                                    const QProcessEnvironment &environment,
                                    const std::function<void(QProcess &)> &alsoWhileRunning = {})
    {
        const fwtest::ChildResult run =
            fwtest::runSelfAsChild(name, args, environment, [&](QProcess &child) {
                recorder.collect(20);
                if (alsoWhileRunning)
                    alsoWhileRunning(child);
            });
        recorder.stopAfter(100);
        EXPECT_TRUE(run.succeeded()) << run.err.constData();
        return run;
    }

    QStringList outputLines(const fwtest::ChildResult &run) const
    {
        return QString::fromUtf8(run.out).trimmed().split(QLatin1Char('\n'));
    }

    static inline fwtest::PulseAudioServer *server = nullptr;
    static inline QString serverFailure;
    fwtest::MonitorRecorder recorder;
    QTemporaryDir home;
};

TEST_F(SoundEffectsTest, WithSoundsSwitchedOffNothingPlays)
{
    const QStringList lines =
        outputLines(runRecorded(QStringLiteral("press-pops"), {QStringLiteral("5"), QStringLiteral("off")},
                                childEnvironment()));
    EXPECT_EQ(lines.mid(0, 5), QStringList(5, QStringLiteral("-")));
    EXPECT_EQ(recorder.soundingSeconds(), 0.0);
}

TEST_F(SoundEffectsTest, ManyPressesPlayAllThreePopsAudibly)
{
    // The child goes on until the last press has been heard, however slow the machine.
    const QStringList lines = outputLines(runRecorded(
        QStringLiteral("press-pops"), {QStringLiteral("40"), QStringLiteral("on"), QStringLiteral("until-told")},
        childEnvironment(), [&](QProcess &child) {
            if (recorder.soundingSeconds() > 0.1)
                child.write("heard\n");
        }));
    const QSet<QString> played(lines.begin(), lines.begin() + qMin<qsizetype>(40, lines.size()));
    EXPECT_EQ(played, (QSet<QString>{QStringLiteral("Pop Pitch 1"), QStringLiteral("Pop Pitch 2"),
                                     QStringLiteral("Pop Pitch 3")}));
    EXPECT_GT(recorder.soundingSeconds(), 0.1);
}

TEST_F(SoundEffectsTest, AMissingSoundPlaysNothingAndReturnsAtOnce)
{
    const QStringList lines =
        outputLines(runRecorded(QStringLiteral("play"), {QStringLiteral("No Such Sound")}, childEnvironment()));
    EXPECT_LT(lines.value(0).toInt(), 100);
    EXPECT_EQ(recorder.soundingSeconds(), 0.0);
}

// Writes a sine tone as an MP3 sound resource; false when it cannot.
bool writeTone(const QString &path, int hertz, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=%1:duration=%2:sample_rate=44100").arg(hertz).arg(seconds),
                  QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                  path});
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0;
}

TEST_F(SoundEffectsTest, ASecondSoundCutsTheFirstShort)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        GTEST_SKIP() << "ffmpeg is needed to make the test tones";
    QTemporaryDir resources;
    QDir(resources.path()).mkpath(QStringLiteral("sounds"));
    ASSERT_TRUE(writeTone(resources.filePath(QStringLiteral("sounds/Long.mp3")), 440, 2.0));
    ASSERT_TRUE(writeTone(resources.filePath(QStringLiteral("sounds/Short.mp3")), 1000, 0.3));
    QProcessEnvironment environment = childEnvironment();
    environment.insert(QStringLiteral("FABLEWICK_RESOURCES"), resources.path());

    // The second sound starts once the first has sounded for a while.
    bool secondStarted = false;
    runRecorded(QStringLiteral("play-then-cut"), {QStringLiteral("Long"), QStringLiteral("Short")}, environment,
                [&](QProcess &child) {
                    if (!secondStarted && recorder.soundingSeconds() >= 0.3) {
                        child.write("next\n");
                        secondStarted = true;
                    }
                });
    ASSERT_TRUE(secondStarted);
    const double start = recorder.firstSound();
    const double end = recorder.lastSound();
    EXPECT_LT(end - start, 1.5) << "the first sound played on for its whole 2 s";
    EXPECT_NEAR(recorder.pitch(start + 0.05, start + 0.25), 440, 40);
    EXPECT_NEAR(recorder.pitch(end - 0.15, end - 0.03), 1000, 80);
}

TEST(SoundEffectsWithoutSoundServerTest, PressesNeitherPlayNorBlock)
{
    QTemporaryDir home;
    QProcessEnvironment environment = withMediaLeaksSuppressed(QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + home.path() + QStringLiteral("/none"));
    environment.insert(QStringLiteral("FABLEWICK_HOME"), home.path());
    const fwtest::ChildResult run = fwtest::runSelfAsChild(
        QStringLiteral("press-pops"), {QStringLiteral("3"), QStringLiteral("on")}, environment, 30000);
    ASSERT_TRUE(run.succeeded()) << run.err.constData();
    const QStringList lines = QString::fromUtf8(run.out).trimmed().split(QLatin1Char('\n'));
    EXPECT_LT(lines.value(3).toInt(), 1000) << "a press waited for the missing sound device";
}

TEST(SoundEffectsPopIndexTest, TheRandomNumberSplitsIntoThreeEqualRanges)
{
    constexpr quint64 third = 0x5555555555555555ULL; // floor(2^64 / 3)
    const struct
    {
        quint64 r;
        int index;
    } cases[] = {{1, 0}, {third, 0}, {third + 1, 1}, {2 * third, 1}, {2 * third + 1, 2}, {~0ULL, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(SoundEffects::popSoundIndex(c.r), c.index) << c.r;
}

} // namespace
