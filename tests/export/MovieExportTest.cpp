/*
 * Exports books as MP4 movies and reads the results back: probeMovie and decodePictures walk the
 * file with libavformat and libavcodec through the shared decodeStream loop, topLevelBoxes reads
 * box headers directly, and the ffmpeg and ffprobe tools judge decodability and the declared
 * level. The MovieExport fixture points at the working folder that receives the movie and its
 * per-picture clips. The tests check page timing, narration placement, keyframes, repeated
 * pictures, folder contents and the failure report.
 */
#include "export/BookExport.h"
#include "export/BookExportSource.h"
#include "export/DitheredYuvConverter.h"
#include "export/ExportRun.h"
#include "export/ExportRules.h"
#include "platform/Paths.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "support/ExportFixtures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// What a movie file holds, read back with libavformat and libavcodec.
struct MovieFacts {
    // Set only when stream info could be read; a file that cannot be opened leaves every field at
    // its default.
    bool opened = false;
    double seconds = 0;
    QStringList codecs;          // per stream
    QSize frameSize;
    QList<double> keyframes;     // video keyframe times
    int videoPackets = 0;
    // Stays -1 when the file has no audio stream.
    double audioStart = -1;
    // Planar float samples of the first channel only, from the start of the file.
    std::vector<float> audio;    // decoded, first channel
    int audioRate = 0;

    // Root mean square of the sound between two times.
    double loudness(double from, double to) const
    {
        // Times become sample indices, e.g. at 48000 Hz 0.05 s to 0.3 s is samples 2400 to 14400;
        // both ends are clamped to the decoded sound, and an empty range reads as 0, like silence.
        const auto first = size_t(std::max(0.0, from * audioRate));
        const auto last = std::min(audio.size(), size_t(std::max(0.0, to * audioRate)));
        double sum = 0;
        for (size_t i = first; i < last; ++i)
            sum += double(audio[i]) * audio[i];
        return last > first ? std::sqrt(sum / double(last - first)) : 0;
    }
};

// Decodes every packet of one stream, telling each packet's size and then
// each frame it gave; false when the stream has no usable decoder.
template <typename OnPacket, typename OnFrame>
bool decodeStream(AVFormatContext *input, int index, OnPacket &&onPacket, OnFrame &&onFrame)
{
    const AVCodecParameters *parameters = input->streams[index]->codecpar;
    const AVCodec *codec = avcodec_find_decoder(parameters->codec_id);
    AVCodecContext *decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, parameters);
    const bool opened = avcodec_open2(decoder, codec, nullptr) >= 0;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    // Drains every frame the decoder has ready; one packet may give none or several.
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder, frame) >= 0)
            onFrame(frame);
    };
    // Reads from wherever the input stands, so a caller that has already read the file must seek
    // back first; packets of other streams are skipped but still freed.
    while (opened && av_read_frame(input, packet) >= 0) {
        if (packet->stream_index == index) {
            onPacket(packet->size);
            if (avcodec_send_packet(decoder, packet) >= 0)
                receive();
        }
        av_packet_unref(packet);
    }
    if (opened) {
        // A null packet flushes the decoder, giving the frames it still holds after the last
        // packet.
        avcodec_send_packet(decoder, nullptr);
        receive();
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    // When opening the decoder fails no packet is read, but every allocation is still freed.
    return opened;
}

void decodeAudio(AVFormatContext *input, int index, MovieFacts &facts)
{
    facts.audioRate = input->streams[index]->codecpar->sample_rate;
    const bool decoded = decodeStream(input, index, [](int) {}, [&](const AVFrame *frame) {
        // An ASSERT here returns only from this lambda, so a wrong sample format skips that
        // frame's copy while decoding goes on; in planar format data[0] is the first channel.
        ASSERT_EQ(frame->format, AV_SAMPLE_FMT_FLTP);
        const auto *samples = reinterpret_cast<const float *>(frame->data[0]);
        facts.audio.insert(facts.audio.end(), samples, samples + frame->nb_samples);
    });
    ASSERT_TRUE(decoded);
}

MovieFacts probeMovie(const QString &path)
{
    MovieFacts facts;
    AVFormatContext *input = nullptr;
    if (avformat_open_input(&input, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return facts;
    facts.opened = avformat_find_stream_info(input, nullptr) >= 0;
    // The container duration is in AV_TIME_BASE units, microseconds, so dividing gives seconds.
    facts.seconds = double(input->duration) / AV_TIME_BASE;
    int audioIndex = -1;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream *stream = input->streams[i];
        facts.codecs << QString::fromLatin1(avcodec_get_name(stream->codecpar->codec_id));
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            facts.frameSize = QSize(stream->codecpar->width, stream->codecpar->height);
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            audioIndex = int(i);
            // start_time is in the stream's time base; av_q2d turns it into seconds.
            facts.audioStart = double(stream->start_time) * av_q2d(stream->time_base);
        }
    }
    AVPacket *packet = av_packet_alloc();
    while (av_read_frame(input, packet) >= 0) {
        const AVStream *stream = input->streams[packet->stream_index];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            ++facts.videoPackets;
            // Keyframe times come from the packets' presentation stamps; the tests expect one at
            // each page start.
            if (packet->flags & AV_PKT_FLAG_KEY)
                facts.keyframes << double(packet->pts) * av_q2d(stream->time_base);
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    if (audioIndex >= 0) {
        // The loop above consumed every packet, so the input is sought back to time 0 before the
        // sound is decoded.
        av_seek_frame(input, -1, 0, AVSEEK_FLAG_BACKWARD);
        decodeAudio(input, audioIndex, facts);
    }
    avformat_close_input(&input);
    return facts;
}

// The names of the file's top-level boxes, in order.
QStringList topLevelBoxes(const QString &path)
{
    QFile file(path);
    QStringList boxes;
    if (!file.open(QIODevice::ReadOnly))
        return boxes;
    while (!file.atEnd()) {
        const qint64 start = file.pos();
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            break;
        // A box header is a 4-byte big-endian size and a 4-byte type; size 1 means a 64-bit size
        // follows, and a size under 8, including 0, ends the walk.
        quint64 size = qFromBigEndian<quint32>(header.constData());
        boxes << QString::fromLatin1(header.mid(4, 4));
        if (size == 1)
            size = qFromBigEndian<quint64>(file.read(8).constData());
        // Seeking to start plus size skips the box body to the next header.
        if (size < 8 || !file.seek(start + qint64(size)))
            break;
    }
    return boxes;
}

// What the ffmpeg command line reports while decoding the whole file; empty
// for a file any player takes.
QString decodingErrors(const QString &path)
{
    QProcess ffmpeg;
    // "-f null -" decodes the whole file without writing output, and "-v error" leaves only errors
    // on the error channel.
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", path, "-f", "null", "-"});
    ffmpeg.waitForFinished(60000);
    // A nonzero exit code adds text, so only an empty string means the run both succeeded and
    // reported nothing.
    return QString::fromUtf8(ffmpeg.readAllStandardError()) + (ffmpeg.exitCode() ? "exit code" : "");
}

// Every picture of the movie's video track, decoded (4:2:0 planes copied
// out), with the size of the packet it came from.
struct DecodedPicture {
    // Y, Cb and Cr rows, copied without their line padding.
    std::array<QByteArray, 3> planes;
    int packetBytes = 0;
};

QList<DecodedPicture> decodePictures(const QString &path)
{
    QList<DecodedPicture> pictures;
    AVFormatContext *input = nullptr;
    if (avformat_open_input(&input, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return pictures;
    avformat_find_stream_info(input, nullptr);
    QList<int> packetBytes;
    decodeStream(
        input, av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0),
        [&](int bytes) { packetBytes.append(bytes); },
        [&](const AVFrame *frame) {
            DecodedPicture picture;
            for (int plane = 0; plane < 3; ++plane) {
                // 4:2:0 chroma planes have half the rows and columns, e.g. 960 × 540 for a 1920 ×
                // 1080 picture.
                const int rows = plane == 0 ? frame->height : frame->height / 2;
                const int columns = plane == 0 ? frame->width : frame->width / 2;
                for (int row = 0; row < rows; ++row)
                    picture.planes[size_t(plane)].append(
                        reinterpret_cast<const char *>(frame->data[plane] + qsizetype(row) * frame->linesize[plane]),
                        columns);
            }
            // Pictures are paired with packets by order, which holds while each packet gives one
            // picture in order; value yields 0 past the end of the list.
            picture.packetBytes = packetBytes.value(pictures.size());
            pictures.append(picture);
        });
    avformat_close_input(&input);
    return pictures;
}

// How closely the decoded luma follows the luma the encoder was given, in
// decibels of peak signal to noise.
double lumaFidelity(const QByteArray &decoded, const QByteArray &given)
{
    double squares = 0;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const double d = double(quint8(decoded[i])) - double(quint8(given[i]));
        squares += d * d;
    }
    // Mean squared error over the given plane's length; e.g. a mean of 6.5 gives 10 log10(65025 /
    // 6.5) ≈ 40 dB, and identical planes report 100.
    const double mean = squares / double(given.size());
    return mean > 0 ? 10 * std::log10(255.0 * 255.0 / mean) : 100;
}

class MovieExport : public fwtest::ExportStore
{
protected:
    QString movieFolder() const { return ExportRules::workingFolder(QStringLiteral("mp4")); }
    QStringList folderContent() const
    {
        // Files only, sorted by name, so the expected lists compare in order.
        return QDir(movieFolder()).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(MovieExport, PagesLastAsTheirNarrationsSayAndNarrationsStartWithTheirPages)
{
    // Narrations of 0.4, 1.0, 2.5, 3.0 and 3.2 s give pages of 2, 2, 4, 4 and 6 s; the back page
    // adds 4, 22 s in all.
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("My Trip"), {0.4, 1.0, 2.5, 3.0, 3.2});
    QList<std::pair<int, int>> progress;
    const QString path = BookExport::exportBookAsVideo(*book, [&](int done, int total) {
        progress.append({done, total});
    }).path;
    EXPECT_EQ(path, movieFolder() + QStringLiteral("/Ann_My Trip.mp4"));

    const MovieFacts movie = probeMovie(path);
    ASSERT_TRUE(movie.opened);
    EXPECT_EQ(movie.codecs, QStringList({"h264", "aac"}));
    EXPECT_EQ(movie.frameSize, QSize(1920, 1080));
    EXPECT_NEAR(movie.seconds, 2 + 2 + 4 + 4 + 6 + 4, 0.05);
    // Running sums of those durations; 18 is where the back page begins.
    const QList<double> pageStarts{0, 2, 4, 8, 12, 18};
    ASSERT_EQ(movie.keyframes.size(), pageStarts.size());
    for (qsizetype i = 0; i < pageStarts.size(); ++i)
        EXPECT_NEAR(movie.keyframes[i], pageStarts[i], 0.001) << "page " << i;
    // Six pictures, five pages and the back page, each appended twice.
    EXPECT_EQ(movie.videoPackets, 2 * 6) << "each picture appended twice";

    EXPECT_NEAR(movie.audioStart, 0, 0.001);
    for (qsizetype i = 0; i < 5; ++i) {
        const double start = pageStarts[i];
        // Sound must begin within a quarter second of each page start and be absent from 0.5 to
        // 0.1 s before each later page.
        EXPECT_GT(movie.loudness(start + 0.05, start + 0.3), 0.2) << "narration of page " << i;
        if (i > 0) {
            EXPECT_LT(movie.loudness(start - 0.5, start - 0.1), 0.01) << "silence before page " << i;
        }
    }
    // The last page starts at 12 s and its 3.2 s narration ends at 15.2, so 15.3 to 17.9 must be
    // silent.
    EXPECT_LT(movie.loudness(12 + 3.3, 12 + 5.9), 0.01) << "the last narration ends after 3.2 s";

    EXPECT_EQ(topLevelBoxes(path).mid(0, 3), QStringList({"ftyp", "moov", "free"}))
        << "the index comes before the media data";
    EXPECT_EQ(decodingErrors(path), QString());
    // Progress is reported once per picture, counting 1 to 6 of 6 in order.
    EXPECT_EQ(progress.size(), 6);
    EXPECT_EQ(progress.back(), std::make_pair(6, 6));
    for (qsizetype i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i].first, i + 1);
}

TEST_F(MovieExport, DeclaresTheLevelOfItsRealFrameRate)
{
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Level"), {std::nullopt});
    const QString path = BookExport::exportBookAsVideo(*book).path;
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                              "stream=level,width,height", "-of", "csv=p=0", path});
    // ffprobe prints the H.264 level as ten times its number, so 40 is level 4.0.
    ASSERT_TRUE(ffprobe.waitForFinished(60000));
    // 1080p at the movie's one picture a second: level 4.0 (4.1 would do).
    EXPECT_EQ(QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed(), QStringLiteral("1920,1080,40"));
}

TEST_F(MovieExport, SilentBooksHaveNoSoundTrack)
{
    struct Case {
        QList<std::optional<double>> narrations;
        double seconds;
    };
    // With no pages only the 4 s back page remains; two pages without recordings last 4 s each, 12
    // s with the back page.
    const Case cases[] = {
        {{}, 4},                            // no pages: the back page alone
        {{std::nullopt, std::nullopt}, 12}, // pages without recordings last 4 s
    };
    for (const Case &c : cases) {
        auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Quiet"), c.narrations);
        const MovieFacts movie = probeMovie(BookExport::exportBookAsVideo(*book).path);
        ASSERT_TRUE(movie.opened);
        EXPECT_EQ(movie.codecs, QStringList({"h264"}));
        EXPECT_NEAR(movie.seconds, c.seconds, 0.05);
        // One keyframe per page plus one for the back page.
        EXPECT_EQ(movie.keyframes.size(), c.narrations.size() + 1);
    }
}

TEST_F(MovieExport, UnreadableRecordingLeavesThePageSilentForFourSecondsAndSaysSo)
{
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Broken"), {std::nullopt, 1.0});
    // Text in place of the first recording makes it undecodable; the export still succeeds, warns,
    // and gives that page 4 silent seconds: 4 + 2 + 4 = 10 s.
    writeText(book->pages()[0]->recordingPath(), "not a recording");
    const ExportResult result = BookExport::exportBookAsVideo(*book);
    ASSERT_TRUE(result.succeeded) << qPrintable(result.reason);
    EXPECT_EQ(result.warnings, QStringList({"Page 1: the narration could not be read, the page is silent"}));
    const MovieFacts movie = probeMovie(result.path);
    ASSERT_TRUE(movie.opened);
    EXPECT_NEAR(movie.seconds, 4 + 2 + 4, 0.05);
    EXPECT_LT(movie.loudness(0.1, 3.9), 0.01);
    EXPECT_GT(movie.loudness(4.05, 4.5), 0.2);
}

TEST_F(MovieExport, ExportingAgainLeavesOneMovieAndOneSetOfClips)
{
    auto first = makeBook(QStringLiteral("Ann"), QStringLiteral("First"), {std::nullopt, std::nullopt});
    // The second export replaces the first's files: one movie and one clip per picture, two pages
    // and the back page.
    BookExport::exportBookAsVideo(*first);
    BookExport::exportBookAsVideo(*first);
    EXPECT_EQ(folderContent(), QStringList({"Ann_First.mp4", "image_0.mov", "image_1.mov", "image_2.mov"}));

    auto second = makeBook(QStringLiteral("Bo"), QStringLiteral("Second"), {});
    // Another book's export leaves none of the earlier book's files.
    BookExport::exportBookAsVideo(*second);
    EXPECT_EQ(folderContent(), QStringList({"Bo_Second.mp4", "image_0.mov"}));

    // cleanVideoFiles removes the clips and keeps the movie.
    BookExport::cleanVideoFiles(*second);
    EXPECT_EQ(folderContent(), QStringList({"Bo_Second.mp4"}));
}

TEST_F(MovieExport, FailsWithItsReasonAndNoPathWhenNothingCanBeWritten)
{
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Nowhere"), {1.0});
    // A regular file where the temporary folder should be: no one, not even
    // root, can create folders inside it.
    const QString blocker = temporary() + QStringLiteral("/file");
    // A regular file as the temporary folder makes creating the export folder fail; the result
    // then carries the reason, an empty path and no movie.
    writeText(blocker, "a file where a folder should be");
    Paths::setTemporaryFolder(blocker);
    const ExportResult result = BookExport::exportBookAsVideo(*book);
    EXPECT_FALSE(result.succeeded);
    EXPECT_TRUE(result.path.isEmpty());
    EXPECT_EQ(result.reason, QStringLiteral("The export folder %1 could not be created.")
                                 .arg(blocker + QStringLiteral("/org.fablewick.Fablewick/mp4")));
    EXPECT_FALSE(QFile::exists(blocker + QStringLiteral("/org.fablewick.Fablewick/mp4/Ann_Nowhere.mp4")));
}

TEST_F(MovieExport, NamesThatCannotStandInAFileNameStayInTheWorkingFolder)
{
    auto book = makeBook(QStringLiteral("../Ann"), QStringLiteral("a/b"), {});
    const QString path = BookExport::exportBookAsVideo(*book).path;
    // Slashes in author and title become underscores, so the movie stays in the working folder.
    EXPECT_EQ(path, movieFolder() + QStringLiteral("/.._Ann_a_b.mp4"));
    EXPECT_TRUE(QFile::exists(path));
}

// Each page's picture is shown twice; the second time it is coded as a copy
// of the first, so the page does not change half-way and the copy costs next
// to nothing, while the first keeps the quality of the encoder's settings.
TEST_F(MovieExport, EachPicturesRepeatIsAnExactCopyOfItsFullQualityFirstShowing)
{
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Still"), {std::nullopt, std::nullopt});
    const QString path = BookExport::exportBookAsVideo(*book).path;
    const QList<DecodedPicture> pictures = decodePictures(path);
    // Two pages and the back page, each decoded twice.
    ASSERT_EQ(pictures.size(), 2 * 3);

    // Renders the book's frames anew at the export frame size, to measure the first showings
    // against them.
    BookExportSource source(*book);
    ExportRun run;
    const QSize frameSize = ExportRules::exportFrameSize();
    source.prepare(frameSize);
    for (int page = 0; page < 3; ++page) {
        const DecodedPicture &first = pictures[2 * page];
        const DecodedPicture &repeat = pictures[2 * page + 1];
        EXPECT_EQ(repeat.planes, first.planes) << "page " << page;
        EXPECT_LT(repeat.packetBytes, 2000) << "page " << page;
        EXPECT_GT(first.packetBytes, 20 * repeat.packetBytes) << "page " << page;

        // Buffers for 4:2:0: a full-size luma plane and two chroma planes a quarter its size, with
        // strides of the width and half the width.
        QByteArray luma(frameSize.width() * frameSize.height(), 0);
        QByteArray chroma(luma.size() / 4, 0);
        QByteArray otherChroma = chroma;
        uint8_t *const planes[3] = {reinterpret_cast<uint8_t *>(luma.data()),
                                    reinterpret_cast<uint8_t *>(chroma.data()),
                                    reinterpret_cast<uint8_t *>(otherChroma.data())};
        const int strides[3] = {frameSize.width(), frameSize.width() / 2, frameSize.width() / 2};
        DitheredYuvConverter::convert(source.frame(page, frameSize, run), planes, strides);
        // Over 40 dB against the dithered conversion of the same frame means the first showing
        // keeps the encoder's quality.
        EXPECT_GT(lumaFidelity(first.planes[0], luma), 40) << "page " << page;
    }
}

} // namespace
