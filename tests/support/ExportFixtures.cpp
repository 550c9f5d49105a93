#include "support/ExportFixtures.h"

#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace fwtest {

namespace {
constexpr int kRate = 24000;

struct ToneWriter {
    AVFormatContext *output = nullptr;
    AVCodecContext *encoder = nullptr;
    AVStream *stream = nullptr;

    ~ToneWriter()
    {
        avcodec_free_context(&encoder);
        if (output) {
            avio_closep(&output->pb);
            avformat_free_context(output);
        }
    }

    bool open(const QByteArray &path)
    {
        if (avformat_alloc_output_context2(&output, nullptr, "ipod", path.constData()) < 0)
            return false;
        const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        encoder = avcodec_alloc_context3(codec);
        encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
        encoder->sample_rate = kRate;
        encoder->ch_layout = AV_CHANNEL_LAYOUT_MONO;
        encoder->bit_rate = 64000;
        encoder->time_base = {1, kRate};
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(encoder, codec, nullptr) < 0)
            return false;
        stream = avformat_new_stream(output, nullptr);
        avcodec_parameters_from_context(stream->codecpar, encoder);
        stream->time_base = encoder->time_base;
        return avio_open(&output->pb, path.constData(), AVIO_FLAG_WRITE) >= 0
            && avformat_write_header(output, nullptr) >= 0;
    }

    bool send(const AVFrame *frame)
    {
        if (avcodec_send_frame(encoder, frame) < 0)
            return false;
        AVPacket *packet = av_packet_alloc();
        while (avcodec_receive_packet(encoder, packet) >= 0) {
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(output, packet);
        }
        av_packet_free(&packet);
        return true;
    }
};
} // namespace

bool writeToneRecording(const QString &path, double seconds, double frequency)
{
    ToneWriter writer;
    if (!writer.open(path.toUtf8()))
        return false;
    const int64_t total = std::llround(seconds * kRate);
    AVFrame *frame = av_frame_alloc();
    bool ok = true;
    for (int64_t done = 0; ok && done < total;) {
        frame->nb_samples = int(std::min<int64_t>(writer.encoder->frame_size, total - done));
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->sample_rate = kRate;
        frame->ch_layout = AV_CHANNEL_LAYOUT_MONO;
        ok = av_frame_get_buffer(frame, 0) >= 0;
        auto *samples = reinterpret_cast<float *>(frame->data[0]);
        for (int i = 0; ok && i < frame->nb_samples; ++i)
            samples[i] = float(0.5 * std::sin(2 * std::numbers::pi * frequency * double(done + i) / kRate));
        frame->pts = done;
        done += frame->nb_samples;
        ok = ok && writer.send(frame);
        av_frame_unref(frame);
    }
    av_frame_free(&frame);
    return ok && writer.send(nullptr) && av_write_trailer(writer.output) >= 0;
}

std::shared_ptr<StoryBook> ExportStore::makeBook(const QString &authorName, const QString &title,
                                                 const QList<std::optional<double>> &narrations, int cover)
{
    author = root().addUserWithAName(authorName, QImage());
    auto book = author->addBookWithTitle(title, cover);
    for (qsizetype i = 0; i < narrations.size(); ++i) {
        auto page = book->addPageWithTitle(QStringLiteral("Page %1").arg(i + 1));
        if (narrations[i]) {
            EXPECT_TRUE(writeToneRecording(page->recordingPath(), *narrations[i]));
        }
    }
    return book;
}

QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(program) << " " << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

QRectF tabletPageInFrame(QSize frame)
{
    constexpr QSizeF tabletPage(1024, 678);
    const qreal pixelsPerPoint = 1080.0 / 1356.0 * 2 / 1.1;
    const QSizeF drawn = tabletPage * pixelsPerPoint;
    return {QPointF((frame.width() - drawn.width()) / 2, (frame.height() - drawn.height()) / 2), drawn};
}

} // namespace fwtest
