/*
 * Encodes a stream of mono float samples to AAC through libavcodec. open() builds the codec
 * context. append() buffers the samples and passes each full encoder frame to sendFrame(), which
 * stamps it with the running sample count and drains the packets that are ready into the sink.
 * finish() sends the remainder, signals the end of the stream and drains the rest. append() and
 * finish() read m_encoder, so open() must have succeeded first.
 */
#include "export/AacMonoEncoder.h"

#include "platform/Logging.h"

#include <algorithm>

namespace {
constexpr AVChannelLayout kMonoLayout = AV_CHANNEL_LAYOUT_MONO;
}

bool AacMonoEncoder::open(int sampleRate, int bitRate, int flags)
{
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) {
        qCWarning(lcExport) << "no AAC encoder";
        return false;
    }
    m_encoder.reset(avcodec_alloc_context3(codec));
    m_encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    m_encoder->sample_rate = sampleRate;
    av_channel_layout_copy(&m_encoder->ch_layout, &kMonoLayout);
    m_encoder->bit_rate = bitRate;
    // One tick per sample, so sendFrame can use the count of samples already sent as each frame's
    // pts.
    m_encoder->time_base = {1, sampleRate};
    m_encoder->flags |= flags;
    const int result = avcodec_open2(m_encoder.get(), codec, nullptr);
    if (result < 0) {
        qCWarning(lcExport) << "cannot open the AAC encoder:" << Ffmpeg::errorText(result);
        m_encoder.reset();
        return false;
    }
    return true;
}

bool AacMonoEncoder::append(const float *samples, int count, const PacketSink &sink)
{
    m_pending.insert(m_pending.end(), samples, samples + count);
    const size_t frameSize = size_t(m_encoder->frame_size);
    size_t offset = 0;
    // Worked example: with a frame size of 1024 and 2500 samples pending, frames start at offsets
    // 0 and 1024, offset ends at 2048, and 452 samples stay for the next call.
    while (m_pending.size() - offset >= frameSize) {
        if (!sendFrame(m_pending.data() + offset, int(frameSize), sink))
            return false;
        offset += frameSize;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + qsizetype(offset));
    return true;
}

bool AacMonoEncoder::finish(const PacketSink &sink)
{
    if (!m_pending.empty() && !sendFrame(m_pending.data(), int(m_pending.size()), sink))
        return false;
    m_pending.clear();
    // A null frame puts the encoder into draining mode; receivePackets then runs until
    // AVERROR_EOF.
    avcodec_send_frame(m_encoder.get(), nullptr);
    return receivePackets(sink);
}

bool AacMonoEncoder::sendFrame(const float *samples, int count, const PacketSink &sink)
{
    Ffmpeg::Frame frame = Ffmpeg::makeFrame();
    frame->nb_samples = count;
    frame->format = m_encoder->sample_fmt;
    frame->sample_rate = m_encoder->sample_rate;
    av_channel_layout_copy(&frame->ch_layout, &kMonoLayout);
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return false;
    std::copy_n(samples, count, reinterpret_cast<float *>(frame->data[0]));
    frame->pts = m_encoded;
    m_encoded += count;
    return avcodec_send_frame(m_encoder.get(), frame.get()) >= 0 && receivePackets(sink);
}

bool AacMonoEncoder::receivePackets(const PacketSink &sink)
{
    for (;;) {
        Ffmpeg::Packet packet = Ffmpeg::makePacket();
        const int result = avcodec_receive_packet(m_encoder.get(), packet.get());
        // EAGAIN means the encoder wants more input and EOF means draining is over; neither counts
        // as a failure.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0 || !sink(std::move(packet)))
            return false;
    }
}
