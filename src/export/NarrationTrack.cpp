/*
 * Builds the movie's sound in memory. encode opens one AAC encoder, then for each narration pads
 * with silence up to its start sample and appends the decoded recording, cut at its stated length.
 * Every packet the encoder gives is kept in m_packets through m_keepPacket. m_position counts the
 * samples handed to the encoder and is the clock that both the padding and the cut work from.
 * Recordings are decoded and resampled to mono float at sampleRate first.
 */
#include "export/NarrationTrack.h"

#include "platform/Logging.h"

#include <algorithm>

namespace {
constexpr AVChannelLayout kMono = AV_CHANNEL_LAYOUT_MONO;

int bestAudioStream(AVFormatContext *input)
{
    // Negative when the file has no audio stream.
    return av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
}

Ffmpeg::CodecContext openDecoder(const AVStream *stream)
{
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return nullptr;
    Ffmpeg::CodecContext decoder(avcodec_alloc_context3(codec));
    if (avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0
        || avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return nullptr;
    return decoder;
}

// Converts whatever the recording holds to mono float at the track's rate.
Ffmpeg::Resampler openResampler(const AVCodecContext *decoder)
{
    // A layout that is invalid or has no channel order is replaced by the default layout for its
    // channel count, with at least one channel, so the resampler always gets a usable input.
    AVChannelLayout input{};
    if (av_channel_layout_check(&decoder->ch_layout) && decoder->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_copy(&input, &decoder->ch_layout);
    else
        av_channel_layout_default(&input, std::max(1, decoder->ch_layout.nb_channels));
    AVChannelLayout mono = kMono;
    SwrContext *resampler = nullptr;
    const int result = swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_FLT,
                                           NarrationTrack::sampleRate, &input, decoder->sample_fmt,
                                           decoder->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    // Taken into ownership before the checks, so a failed init still frees the context.
    Ffmpeg::Resampler owned(resampler);
    if (result < 0 || swr_init(resampler) < 0)
        return nullptr;
    return owned;
}

// Decodes one audio stream, handing each converted block to sink until it
// answers false.
template <typename Sink>
bool decodeStream(AVFormatContext *input, int streamIndex, AVCodecContext *decoder,
                  SwrContext *resampler, Sink &&sink)
{
    Ffmpeg::Packet packet = Ffmpeg::makePacket();
    Ffmpeg::Frame frame = Ffmpeg::makeFrame();
    std::vector<float> converted;
    auto convert = [&](const AVFrame *decoded) {
        // A null frame flushes the resampler: no input, only the samples it still holds.
        const int inputSamples = decoded ? decoded->nb_samples : 0;
        // Upper bound on the output for this input, used to size the buffer.
        const int room = swr_get_out_samples(resampler, inputSamples);
        if (room <= 0)
            return true;
        converted.resize(size_t(room));
        uint8_t *out[1] = {reinterpret_cast<uint8_t *>(converted.data())};
        const int count = swr_convert(resampler, out, room,
                                      decoded ? const_cast<const uint8_t **>(decoded->extended_data) : nullptr,
                                      inputSamples);
        // Stops decoding only when the sink answers false.
        return count <= 0 || sink(converted.data(), count);
    };
    auto receive = [&]() {
        while (avcodec_receive_frame(decoder, frame.get()) >= 0) {
            const bool more = convert(frame.get());
            av_frame_unref(frame.get());
            if (!more)
                return false;
        }
        return true;
    };
    bool more = true;
    // Packets of other streams are skipped. A packet the decoder rejects is dropped, and reading
    // goes on.
    while (more && av_read_frame(input, packet.get()) >= 0) {
        if (packet->stream_index == streamIndex && avcodec_send_packet(decoder, packet.get()) >= 0)
            more = receive();
        av_packet_unref(packet.get());
    }
    // The sink asked to stop, so the rest of the file is left unread without counting as an error.
    if (!more)
        return true;
    // A null packet drains the decoder's held frames, and convert(nullptr) then drains the
    // resampler's delay.
    avcodec_send_packet(decoder, nullptr);
    return receive() && convert(nullptr);
}
} // namespace

double NarrationTrack::recordingDuration(const QString &path)
{
    Ffmpeg::Input input = Ffmpeg::openInput(path);
    if (!input)
        return 0;
    const int index = bestAudioStream(input.get());
    return index < 0 ? 0 : Ffmpeg::streamSeconds(*input, index);
}

bool NarrationTrack::encode(const QList<Narration> &narrations)
{
    // With no narrations there is no encoder, no packets and no parameters, and isEmpty is true.
    if (narrations.isEmpty())
        return true;
    if (!openEncoder())
        return false;
    for (const Narration &narration : narrations) {
        // A page starting at second 5 begins at sample 120000. Narrations must come in time order:
        // if m_position is already past a start, no silence is added and the recording follows
        // directly.
        if (!appendSilenceUntil(int64_t(narration.startSecond) * sampleRate)
            || !appendRecording(narration))
            return false;
    }
    return m_encoder.finish(m_keepPacket);
}

bool NarrationTrack::openEncoder()
{
    // Each encoded packet is moved into m_packets, which owns it.
    m_keepPacket = [this](Ffmpeg::Packet packet) {
        m_packets.push_back(std::move(packet));
        return true;
    };
    // A global header is always asked for, so the codec setup reaches the parameters copied next,
    // which parameters() hands out.
    if (!m_encoder.open(sampleRate, bitRate, AV_CODEC_FLAG_GLOBAL_HEADER))
        return false;
    m_parameters.reset(avcodec_parameters_alloc());
    return avcodec_parameters_from_context(m_parameters.get(), m_encoder.context()) >= 0;
}

bool NarrationTrack::appendSilenceUntil(int64_t sample)
{
    // One shared block of zeros is reused. A gap of 10000 samples goes in as 4096, 4096 and 1808.
    static const std::vector<float> silence(4096, 0.0f);
    while (m_position < sample) {
        const int count = int(std::min<int64_t>(sample - m_position, int64_t(silence.size())));
        if (!appendSamples(silence.data(), count))
            return false;
    }
    return true;
}

bool NarrationTrack::appendRecording(const Narration &narration)
{
    Ffmpeg::Input input = Ffmpeg::openInput(narration.path);
    const int index = input ? bestAudioStream(input.get()) : -1;
    Ffmpeg::CodecContext decoder = index >= 0 ? openDecoder(input->streams[index]) : nullptr;
    Ffmpeg::Resampler resampler = decoder ? openResampler(decoder.get()) : nullptr;
    // A failure at any step leaves the page silent but returns true, so later narrations are still
    // encoded; the next padding fills this page's time.
    if (!resampler) {
        qCWarning(lcExport) << "cannot decode a narration; the page stays silent";
        return true;
    }
    // Rounds to the nearest sample: 1.00003 s gives 24000.72 + 0.5, truncated to 24001.
    const int64_t end = m_position + int64_t(narration.seconds * sampleRate + 0.5);
    bool written = true;
    decodeStream(input.get(), index, decoder.get(), resampler.get(), [&](const float *samples, int count) {
        // The block that crosses the end is cut, and anything after it is dropped.
        const int usable = int(std::min<int64_t>(count, end - m_position));
        written = usable <= 0 || appendSamples(samples, usable);
        return written && m_position < end;
    });
    return written;
}

bool NarrationTrack::appendSamples(const float *samples, int count)
{
    // The position moves on before encoding, even if the append fails.
    m_position += count;
    return m_encoder.append(samples, count, m_keepPacket);
}
