// The editor's narration with real sound: a private sound server whose
// microphone is a pipe the test speaks a sentence into.
#include "EditorScreen.h"

#include "editor/NarrationController.h"
#include "editor/NarrationRecorder.h"
#include "editor/VoiceWaveformView.h"
#include "editor/WavFormView.h"
#include "export/BookExport.h"
#include "support/DamagedLists.h"
#include "support/ExportFixtures.h"
#include "support/ManualTickSource.h"
#include "support/PulseAudioServer.h"
#include "support/VoiceFeeder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numeric>

using namespace std::chrono_literals;

namespace {

// Each envelope window is 50 ms long. The same constant turns window offsets back into
// milliseconds and page start times into window indexes.
constexpr int kEnvelopeMs = 50;

// Nanoseconds since the steady clock's epoch, subtracted below from the recorder's
// firstSampleTime.
qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What libavformat says of a sound file's first audio stream.
struct SoundFacts {
    QString codec;
    int sampleRate = 0;
    int channels = 0;
    double seconds = 0;
};

// Any failure leaves the codec empty and the numbers zero.
SoundFacts probeSound(const QString &path)
{
    SoundFacts facts;
    AVFormatContext *input = nullptr;
    // When opening fails, libavformat frees and clears the context itself, so there is nothing to
    // close.
    if (avformat_open_input(&input, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return facts;
    if (avformat_find_stream_info(input, nullptr) >= 0) {
        const int index = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (index >= 0) {
            const AVStream *stream = input->streams[index];
            facts.codec = QString::fromLatin1(avcodec_get_name(stream->codecpar->codec_id));
            facts.sampleRate = stream->codecpar->sample_rate;
            facts.channels = stream->codecpar->ch_layout.nb_channels;
            // The duration is counted in time_base units. For example, 24000 units at 1/24000 give
            // 1.0 seconds.
            facts.seconds = double(stream->duration) * av_q2d(stream->time_base);
        }
    }
    avformat_close_input(&input);
    return facts;
}

// The file's sound as mono samples at rate, decoded by the ffmpeg program.
QVector<qint16> decodedSound(const QString &path, int rate)
{
    QProcess ffmpeg;
    // Drops any video, mixes down to one channel, resamples to rate and writes raw signed 16-bit
    // little-endian samples to stdout.
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                            QStringLiteral("-vn"), QStringLiteral("-ac"), QStringLiteral("1"),
                                            QStringLiteral("-ar"), QString::number(rate), QStringLiteral("-f"),
                                            QStringLiteral("s16le"), QStringLiteral("-")});
    // If ffmpeg takes longer than a minute or exits with an error, the result is an empty vector.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    // An odd trailing byte is dropped by the integer division.
    QVector<qint16> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 2);
    return samples;
}

// The loudness of every 50 ms of the sound.
std::vector<double> envelopeOf(const QVector<qint16> &samples, int rate)
{
    // At 24000 Hz a window is 1200 samples, and a partial window at the end is left out.
    const qsizetype window = rate * kEnvelopeMs / 1000;
    std::vector<double> envelope;
    for (qsizetype at = 0; at + window <= samples.size(); at += window) {
        double sum = 0;
        for (qsizetype i = at; i < at + window; ++i)
            sum += double(samples[i]) * samples[i];
        // The RMS of the window divided by full scale, so silence gives 0 and a full-scale square
        // wave gives 1.0.
        envelope.push_back(std::sqrt(sum / double(window)) / 32768.0);
    }
    return envelope;
}

// How closely the sound follows the pattern when the pattern starts at
// offset windows into it (Pearson's correlation).
double correlation(const std::vector<double> &sound, const std::vector<double> &pattern, size_t offset)
{
    // The overlap is the pattern's length, cut to what is left of the sound after offset. For
    // example, with a sound of 100 windows, offset 90 and a pattern of 40, the overlap is 10.
    const size_t count = std::min(pattern.size(), sound.size() > offset ? sound.size() - offset : 0);
    // Fewer than four shared windows give 0 instead of a correlation.
    if (count < 4)
        return 0;
    double meanA = 0, meanB = 0;
    for (size_t i = 0; i < count; ++i) {
        meanA += sound[offset + i];
        meanB += pattern[i];
    }
    meanA /= double(count);
    meanB /= double(count);
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < count; ++i) {
        const double a = sound[offset + i] - meanA;
        const double b = pattern[i] - meanB;
        ab += a * b;
        aa += a * a;
        bb += b * b;
    }
    // If either side is flat it has no variance, so 0 is returned instead of dividing by zero.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// The best correlation of the pattern anywhere in the sound, and where.
std::pair<double, size_t> bestMatch(const std::vector<double> &sound, const std::vector<double> &pattern)
{
    // Starting at -1, below any real correlation, means the first offset always replaces it.
    // Comparing pairs breaks ties in favour of the larger offset.
    std::pair<double, size_t> best{-1, 0};
    // An offset is tried only while more than half the pattern still fits. For example, with a
    // sound of 100 windows and a pattern of 40, offsets 0 to 79 are tried.
    for (size_t offset = 0; offset + pattern.size() / 2 < sound.size(); ++offset)
        best = std::max(best, std::make_pair(correlation(sound, pattern, offset), offset));
    return best;
}

// The times of a movie's video keyframes: where its pages start.
QList<double> pageStarts(const QString &movie)
{
    QProcess ffprobe;
    // Prints each video packet's pts_time and flags as one CSV line.
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v"),
                   QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time,flags"), QStringLiteral("-of"),
                   QStringLiteral("csv=p=0"), movie});
    // The result of the wait is not checked; if there is no output, the list comes back empty.
    ffprobe.waitForFinished(60000);
    QList<double> starts;
    for (const QByteArray &line : ffprobe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        // A flags field starting with K marks a keyframe packet.
        if (fields.size() >= 2 && fields[1].startsWith('K'))
            starts.append(fields[0].toDouble());
    }
    return starts;
}

// The sound server's own list of missing programs counts as one entry, followed by each
// command-line tool not found on PATH.
QStringList missingPrograms()
{
    QStringList missing;
    const QString server = fwtest::PulseAudioServer::missingPrograms();
    if (!server.isEmpty())
        missing.append(server);
    for (const char *program : {"espeak-ng", "sox", "ffmpeg", "ffprobe"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            missing.append(QLatin1String(program));
    }
    return missing;
}

class NarrationRecording : public fwtest::EditorScreen
{
protected:
    // Runs once for the whole suite. If anything is missing it stops here, and each test's SetUp
    // then skips.
    static void SetUpTestSuite()
    {
        if (!missingPrograms().isEmpty())
            return;
        server = new fwtest::PulseAudioServer;
        // start returns an error text, and an empty text means the server runs; only then is this
        // process pointed at it.
        serverFailure = server->start();
        if (serverFailure.isEmpty())
            server->serveThisProcess();
        // The sentence is synthesised once at the server's voice rate and shared by every test.
        sentence = fwtest::VoiceFeeder::spokenSentence(
            QStringLiteral("Once upon a time, a little fox found a shining star in the snow."),
            fwtest::PulseAudioServer::voiceRate);
    }

    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        const QStringList missing = missingPrograms();
        // GTEST_SKIP in SetUp skips the test body, so a machine without the tools reports skips
        // instead of failures.
        if (!missing.isEmpty())
            GTEST_SKIP() << "Real sound cannot be recorded here; missing " << qPrintable(missing.join(", "));
        // A server that fails to start fails the test instead of skipping it.
        ASSERT_TRUE(serverFailure.isEmpty()) << qPrintable(serverFailure);
        ASSERT_FALSE(sentence.isEmpty());
        fwtest::EditorScreen::SetUp();
        // The voice feeds the server's microphone pipe before the editor opens.
        ASSERT_TRUE(voice.start(server->voicePipe(), fwtest::PulseAudioServer::voiceRate));
        makePages(2);
        // Page 1 gets a one-second tone as its narration, and its bytes are kept to tell later
        // whether a take replaced it.
        ASSERT_TRUE(fwtest::writeToneRecording(page(1).recordingPath(), 1.0));
        oldNarration = fwtest::fileBytes(page(1).recordingPath());
        openEditor();
        // The countdown moves only when the test advances these ticks.
        ticks = new fwtest::ManualTickSource;
        editor->narration().setCountdownTicks(ticks);
        // The editor opens on page 0, so one press moves it to page 1, the page with the
        // narration.
        press("nextPageButton");
        ASSERT_TRUE(waitForPage(1));
    }

    void TearDown() override
    {
        // The editor closes before the voice stops.
        fwtest::EditorScreen::TearDown();
        voice.stop();
    }

    NarrationController &narration() { return editor->narration(); }
    QStringList takesLeft() const
    {
        // The .part files in the recording's folder; after any take has ended there should be
        // none.
        return QDir(QFileInfo(book->pages().at(1)->recordingPath()).absolutePath())
            .entryList({QStringLiteral("*.part")}, QDir::Files);
    }

    // Presses record and lets the countdown run out; true once the first
    // sound has come in.
    bool startTake()
    {
        QSignalSpy started(&narration(), &NarrationController::recordingStarted);
        press("btnRecordAudio");
        // The countdown view appears some time after the press, so the test waits up to three
        // seconds for it.
        if (!QTest::qWaitFor([&] { return narration().countdownView() != nullptr; }, 3000))
            return false;
        // Three seconds of ticks run the countdown through 3, 2 and 1.
        ticks->advance(3000ms);
        // The count is checked first because recordingStarted may already have been sent before
        // wait() is called.
        const bool came = started.count() > 0 || started.wait(3000);
        if (!came)
            std::cout << "no sound: alert " << qPrintable(alert() ? alert()->message() : QString())
                      << ", recording " << narration().isRecording() << ", countdown "
                      << (narration().countdownView() != nullptr) << ", ticking " << ticks->isActive() << std::endl;
        return came;
    }

    // Presses the level panel's Done; whether the take became the narration.
    std::optional<bool> finishTake()
    {
        QSignalSpy ended(&narration(), &NarrationController::takeEnded);
        QTest::mouseClick(narration().wavView()->doneButton(), Qt::LeftButton);
        if (!ended.wait(5000))
            return std::nullopt;
        // The first argument of the first takeEnded signal.
        return ended.first().first().toBool();
    }

    // The server, its start error and the sentence are static, so SetUpTestSuite fills them once
    // for all tests.
    static inline fwtest::PulseAudioServer *server = nullptr;
    static inline QString serverFailure;
    static inline QVector<qint16> sentence;
    fwtest::VoiceFeeder voice;
    QPointer<fwtest::ManualTickSource> ticks;
    QByteArray oldNarration;
};

TEST_F(NarrationRecording, ASpokenSentenceBecomesThePagesNarrationAndTheMoviesSound)
{
    const qsizetype stepsBefore = page(1).history().size();
    ASSERT_TRUE(startTake());
    // When the first sound was captured; below it gives the length of the take.
    const qint64 firstSample = narration().recorder().firstSampleTime();
    std::cout << "last countdown tick to first captured sound: "
              << double(firstSample - narration().lastTickTime()) / 1e6 << " ms" << std::endl;
    EXPECT_TRUE(control("btnRecordAudio")->isChecked());

    // Quiet first, then the sentence: the level display follows.
    QTest::qWait(400);
    // The level after 400 ms of silence, before the voice speaks.
    const double quietLevel = narration().wavView()->waveform()->amplitude();
    voice.say(sentence);
    double loudestLevel = 0;
    // Keeps the loudest level seen while the sentence plays, until the feeder has gone quiet or 20
    // seconds pass.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        loudestLevel = std::max(loudestLevel, narration().wavView()->waveform()->amplitude());
        return voice.isQuiet();
    }, 20000));
    // Another 400 ms of quiet, so the sentence is not cut off when the take ends.
    QTest::qWait(400);
    // The take's expected length in seconds, from the first sample until now. The file's duration
    // must match it to within 0.2 s.
    const double recordedSeconds = double(steadyNow() - firstSample) / 1e9;
    EXPECT_EQ(finishTake(), std::optional<bool>(true));
    EXPECT_LT(quietLevel, 0.02);
    EXPECT_GT(loudestLevel, 0.05);

    const QString narrationPath = page(1).recordingPath();
    EXPECT_NE(fwtest::fileBytes(narrationPath), oldNarration);
    EXPECT_EQ(takesLeft(), QStringList());
    EXPECT_EQ(page(1).history().size(), stepsBefore + 1);
    EXPECT_TRUE(control("btnPlayAudio")->isVisible());
    const SoundFacts facts = probeSound(narrationPath);
    EXPECT_EQ(facts.codec, QStringLiteral("aac"));
    EXPECT_EQ(facts.sampleRate, 24000);
    EXPECT_EQ(facts.channels, 1);
    EXPECT_NEAR(facts.seconds, recordedSeconds, 0.2);

    // The recording's loudness follows the sentence's.
    const std::vector<double> spoken = envelopeOf(sentence, fwtest::PulseAudioServer::voiceRate);
    // Both envelopes use 50 ms windows, so the two can be compared window by window even though
    // their sample rates differ.
    const std::vector<double> recorded = envelopeOf(decodedSound(narrationPath, 24000), 24000);
    // The recording starts with quiet, so offset is where the sentence was found in it.
    const auto [match, offset] = bestMatch(recorded, spoken);
    // offset counts windows, so multiplying by kEnvelopeMs reports it in milliseconds.
    EXPECT_GT(match, 0.8) << "at " << offset * kEnvelopeMs << " ms";

    // The movie plays it from the start of its page.
    const ExportResult movie = BookExport::exportBookAsVideo(*book);
    ASSERT_TRUE(movie.succeeded) << qPrintable(movie.reason);
    const QList<double> starts = pageStarts(movie.path);
    ASSERT_GE(starts.size(), 2);
    const std::vector<double> soundtrack = envelopeOf(decodedSound(movie.path, 24000), 24000);
    // Page 1's keyframe time turned into a window index. For example, 4.0 s gives 4000 / 50 = 80.
    const auto pageStart = size_t(std::lround(starts[1] * 1000 / kEnvelopeMs));
    // From the start of page 1 onward, the movie's soundtrack must follow the recording.
    EXPECT_GT(correlation(soundtrack, recorded, pageStart), 0.9);
    // The summed loudness of every window before page 1. The division uses max(pageStart, 1) so a
    // page starting at 0 does not divide by zero.
    const double beforePage = std::accumulate(soundtrack.begin(), soundtrack.begin() + qsizetype(pageStart), 0.0);
    EXPECT_LT(beforePage / double(std::max<size_t>(pageStart, 1)), 0.005) << "the cover page is silent";
}

TEST_F(NarrationRecording, ATakeShorterThanHalfASecondLeavesTheNarrationAsItWas)
{
    const qsizetype stepsBefore = page(1).history().size();
    ASSERT_TRUE(startTake());
    // 150 ms is below the half-second the test name sets, so finishTake reports false and nothing
    // on the page changes.
    QTest::qWait(150);
    EXPECT_EQ(finishTake(), std::optional<bool>(false));
    EXPECT_EQ(fwtest::fileBytes(page(1).recordingPath()), oldNarration);
    EXPECT_EQ(takesLeft(), QStringList());
    EXPECT_EQ(page(1).history().size(), stepsBefore);
    EXPECT_TRUE(control("btnPlayAudio")->isVisible());
}

TEST_F(NarrationRecording, ThePlayButtonStaysSelectedWhileTheNarrationPlays)
{
    // Playing the one-second tone must end with playbackStopped within ten seconds, after which
    // the button is no longer checked.
    QSignalSpy stopped(&narration(), &NarrationController::playbackStopped);
    press("btnPlayAudio");
    EXPECT_TRUE(control("btnPlayAudio")->isChecked());
    EXPECT_TRUE(narration().isPlaying());
    ASSERT_TRUE(stopped.wait(10000));
    EXPECT_FALSE(control("btnPlayAudio")->isChecked());
    EXPECT_FALSE(narration().isPlaying());
    EXPECT_FALSE(alert());
}

} // namespace
