#include "export/StillClipEncoder.h"

#include "export/DitheredYuvConverter.h"
#include "platform/Logging.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <QPainter>

namespace {
// The clip's clock, for the encoder and the file alike: each frame lasts
// half the page's duration. The encoder weighs a picture's detail by how
// long it stays on screen, so it is told the real times.
constexpr AVRational kMilliseconds{1, 1000};
// The most pictures a movie shows in a second: pages last at least two
// seconds, each shown as two frames. The encoder declares the H.264 level
// from this rate; every clip must declare the same, so their packets can
// share one movie.
constexpr AVRational kFramesPerSecond{1, 1};

// The picture as opaque 32-bit pixels of exactly the frame size; a missing,
// mis-sized or transparent picture is drawn stretched over white, as on the
// other exports' paper.
QImage framePixels(const QImage &picture, QSize frameSize)
{
    if (picture.size() == frameSize && picture.format() == QImage::Format_RGB32)
        return picture;
    QImage pixels(frameSize, QImage::Format_RGB32);
    pixels.fill(Qt::white);
    if (!picture.isNull()) {
        QPainter painter(&pixels);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), frameSize), picture);
    }
    return pixels;
}
} // namespace

StillClipEncoder::StillClipEncoder(QSize frameSize)
    : m_frameSize(frameSize)
    , m_frame(Ffmpeg::makeFrame())
{
    m_frame->format = AV_PIX_FMT_YUV420P;
    m_frame->width = frameSize.width();
    m_frame->height = frameSize.height();
    if (av_frame_get_buffer(m_frame.get(), 0) < 0)
        m_frame.reset();
}

Ffmpeg::CodecContext StillClipEncoder::openEncoder() const
{
    const AVCodec *codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) {
        qCWarning(lcExport) << "no H.264 encoder (libx264)";
        return nullptr;
    }
    Ffmpeg::CodecContext encoder(avcodec_alloc_context3(codec));
    encoder->width = m_frameSize.width();
    encoder->height = m_frameSize.height();
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = kMilliseconds;
    encoder->framerate = kFramesPerSecond;
    encoder->sample_aspect_ratio = {1, 1};
    encoder->max_b_frames = 0;
    encoder->colorspace = AVCOL_SPC_BT709;
    encoder->color_primaries = AVCOL_PRI_BT709;
    encoder->color_trc = AVCOL_TRC_BT709;
    encoder->color_range = AVCOL_RANGE_MPEG;
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Two frames per clip: slices keep both cores busy on the one picture
    // that matters, where frame threads would only add delay.
    encoder->thread_type = FF_THREAD_SLICE;
    av_opt_set(encoder->priv_data, "preset", preset, 0);
    av_opt_set_int(encoder->priv_data, "crf", constantRateFactor, 0);
    const int result = avcodec_open2(encoder.get(), codec, nullptr);
    if (result < 0) {
        qCWarning(lcExport) << "cannot open the H.264 encoder:" << Ffmpeg::errorText(result);
        return nullptr;
    }
    return encoder;
}

bool StillClipEncoder::fillFrame(const QImage &picture)
{
    if (!m_frame || av_frame_make_writable(m_frame.get()) < 0)
        return false;
    DitheredYuvConverter::convert(framePixels(picture, m_frameSize), m_frame->data, m_frame->linesize);
    return true;
}

bool StillClipEncoder::writeClip(const QImage &picture, int durationSeconds, const QString &path)
{
    if (!fillFrame(picture))
        return false;
    Ffmpeg::CodecContext encoder = openEncoder();
    if (!encoder)
        return false;
    Ffmpeg::Output output = Ffmpeg::openOutput(path, "mov");
    if (!output)
        return false;
    AVStream *stream = avformat_new_stream(output.get(), nullptr);
    if (!stream || avcodec_parameters_from_context(stream->codecpar, encoder.get()) < 0)
        return false;
    stream->time_base = kMilliseconds;
    int result = avformat_write_header(output.get(), nullptr);
    if (result < 0) {
        qCWarning(lcExport) << "cannot start the clip" << path << Ffmpeg::errorText(result);
        return false;
    }
    if (!encodeTwice(encoder.get(), output.get(), stream, durationSeconds))
        return false;
    result = av_write_trailer(output.get());
    if (result < 0) {
        qCWarning(lcExport) << "cannot finish the clip" << path << Ffmpeg::errorText(result);
        return false;
    }
    return true;
}

bool StillClipEncoder::encodeTwice(AVCodecContext *encoder, AVFormatContext *output,
                                   AVStream *stream, int durationSeconds)
{
    const int64_t halfMilliseconds = int64_t(durationSeconds) * 1000 / 2;
    const int64_t halfDuration = av_rescale_q(halfMilliseconds, kMilliseconds, stream->time_base);
    int packetIndex = 0;
    for (int64_t number : {0, 1}) {
        m_frame->pts = number * halfMilliseconds;
        const bool repeat = number == 1;
        if (repeat && !markAsRepeat(m_frame.get()))
            return false;
        const int sent = avcodec_send_frame(encoder, m_frame.get());
        if (repeat)
            av_frame_remove_side_data(m_frame.get(), AV_FRAME_DATA_REGIONS_OF_INTEREST);
        if (sent < 0 || !drain(encoder, output, stream, packetIndex, halfDuration))
            return false;
    }
    avcodec_send_frame(encoder, nullptr);
    return drain(encoder, output, stream, packetIndex, halfDuration) && packetIndex == 2;
}

// The repeated picture adds nothing to what the first one showed: its whole
// area is marked for the coarsest quantisation, so the encoder keeps every
// block of the first picture as it is (a frame of skipped blocks, some
// hundred bytes) instead of spending bits and time on a second rendition.
bool StillClipEncoder::markAsRepeat(AVFrame *frame)
{
    AVFrameSideData *data =
        av_frame_new_side_data(frame, AV_FRAME_DATA_REGIONS_OF_INTEREST, sizeof(AVRegionOfInterest));
    if (!data)
        return false;
    auto *region = reinterpret_cast<AVRegionOfInterest *>(data->data);
    region->self_size = sizeof(AVRegionOfInterest);
    region->top = 0;
    region->left = 0;
    region->bottom = frame->height;
    region->right = frame->width;
    region->qoffset = av_make_q(1, 1);
    return true;
}

bool StillClipEncoder::drain(AVCodecContext *encoder, AVFormatContext *output, AVStream *stream,
                             int &packetIndex, int64_t halfDuration)
{
    Ffmpeg::Packet packet = Ffmpeg::makePacket();
    for (;;) {
        const int result = avcodec_receive_packet(encoder, packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0)
            return false;
        packet->stream_index = stream->index;
        packet->pts = packet->dts = packetIndex * halfDuration;
        packet->duration = halfDuration;
        ++packetIndex;
        if (av_write_frame(output, packet.get()) < 0)
            return false;
    }
}
