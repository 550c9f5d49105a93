/*
 * Joins already-encoded page clips into one MP4 by copying their video packets without
 * re-encoding. Each clip is shifted to its start second, and narration packets from NarrationTrack
 * are interleaved by decode time. assemble takes codec parameters from the first readable clip,
 * opens the output and writes the header. It then copies each clip and finishes with the remaining
 * narration and the trailer. A clip that cannot be copied is logged and passed over, keeping
 * whatever packets of it were already written.
 */
#include "export/MovieAssembler.h"

#include "export/NarrationTrack.h"
#include "platform/Logging.h"

#include <limits>

namespace {
int firstVideoStream(AVFormatContext *input)
{
    // The result is negative when the file has no video stream.
    return av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
}

// The codec parameters of the first clip that can be read.
Ffmpeg::Parameters videoParameters(const QList<PlacedClip> &clips)
{
    for (const PlacedClip &clip : clips) {
        Ffmpeg::Input input = Ffmpeg::openInput(clip.path, Ffmpeg::Probe::HeaderOnly);
        const int index = input ? firstVideoStream(input.get()) : -1;
        if (index < 0)
            continue;
        Ffmpeg::Parameters parameters(avcodec_parameters_alloc());
        // Copied so the parameters outlive the input, which closes at the end of this iteration.
        if (avcodec_parameters_copy(parameters.get(), input->streams[index]->codecpar) >= 0)
            return parameters;
    }
    return nullptr;
}
} // namespace

MovieAssembler::MovieAssembler(Ffmpeg::Output output, NarrationTrack &narration)
    : m_output(std::move(output))
    , m_narration(narration)
{
}

bool MovieAssembler::assemble(const QString &moviePath, const QList<PlacedClip> &clips,
                              NarrationTrack &narration)
{
    const Ffmpeg::Parameters video = videoParameters(clips);
    if (!video) {
        qCWarning(lcExport) << "no page clip could be read; no movie written";
        return false;
    }
    Ffmpeg::Output output = Ffmpeg::openOutput(moviePath, "mp4");
    if (!output)
        return false;
    MovieAssembler assembler(std::move(output), narration);
    // The assembler owns the output, so returning false here closes and frees it.
    if (!assembler.addStreams(video.get()))
        return false;
    for (const PlacedClip &clip : clips) {
        if (!assembler.copyClip(clip))
            qCWarning(lcExport) << "a page clip could not be copied into the movie:" << clip.path;
    }
    return assembler.finish();
}

bool MovieAssembler::addStreams(const AVCodecParameters *video)
{
    m_video = avformat_new_stream(m_output.get(), nullptr);
    if (!m_video || avcodec_parameters_copy(m_video->codecpar, video) < 0)
        return false;
    // A zero tag lets the MP4 muxer choose its own tag for the codec.
    m_video->codecpar->codec_tag = 0;
    // Asks for milliseconds, but the muxer may change this in avformat_write_header. copyClip
    // reads the base back afterwards, so whatever the muxer chose is used.
    m_video->time_base = {1, 1000};
    // An audio stream is added only when the narration has something to write.
    if (!m_narration.isEmpty()) {
        m_audio = avformat_new_stream(m_output.get(), nullptr);
        if (!m_audio || avcodec_parameters_copy(m_audio->codecpar, m_narration.parameters()) < 0)
            return false;
        m_audio->time_base = m_narration.timeBase();
    }
    AVDictionary *options = nullptr;
    // faststart makes the muxer move the index to the front of the file when the trailer is
    // written.
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int result = avformat_write_header(m_output.get(), &options);
    av_dict_free(&options);
    if (result < 0) {
        qCWarning(lcExport) << "cannot start the movie:" << Ffmpeg::errorText(result);
        return false;
    }
    return true;
}

bool MovieAssembler::copyClip(const PlacedClip &clip)
{
    Ffmpeg::Input input = Ffmpeg::openInput(clip.path, Ffmpeg::Probe::HeaderOnly);
    const int index = input ? firstVideoStream(input.get()) : -1;
    if (index < 0)
        return false;
    const AVRational clipBase = input->streams[index]->time_base;
    const AVRational movieBase = m_video->time_base;
    // For example, a clip starting at second 6 with a movie base of 1/1000 gets an offset of 6000.
    const int64_t offset = av_rescale_q(clip.startSecond, {1, 1}, movieBase);
    Ffmpeg::Packet packet = Ffmpeg::makePacket();
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index != index) {
            av_packet_unref(packet.get());
            continue;
        }
        // For example, a clip base of 1/12800 and pts 25600 give 2000 ms; with the offset, that
        // becomes 8000.
        av_packet_rescale_ts(packet.get(), clipBase, movieBase);
        packet->pts += offset;
        packet->dts += offset;
        packet->stream_index = m_video->index;
        // A byte position in the clip file means nothing in the movie.
        packet->pos = -1;
        // Narration up to this video packet's decode time is written first.
        // av_interleaved_write_frame takes the packet's contents, so the same packet is refilled
        // on the next read.
        if (!writeAudioUntil(movieBase, packet->dts)
            || av_interleaved_write_frame(m_output.get(), packet.get()) < 0)
            return false;
    }
    return true;
}

// Writes the narration packets that start before the given time, so the two
// tracks stay interleaved without holding the whole movie in memory.
bool MovieAssembler::writeAudioUntil(AVRational timeBase, int64_t time)
{
    if (!m_audio)
        return true;
    std::vector<Ffmpeg::Packet> &packets = m_narration.packets();
    while (m_nextAudioPacket < packets.size()) {
        AVPacket *packet = packets[m_nextAudioPacket].get();
        // A positive result means this narration packet starts after the given time, so it waits
        // for a later video packet.
        if (av_compare_ts(packet->dts, m_narration.timeBase(), time, timeBase) > 0)
            return true;
        // The narration's timestamps are rescaled in place to the audio stream's base, which may
        // have been set by the muxer.
        av_packet_rescale_ts(packet, m_narration.timeBase(), m_audio->time_base);
        packet->stream_index = m_audio->index;
        const int result = av_interleaved_write_frame(m_output.get(), packet);
        // Each narration packet is freed as soon as it is written, so memory shrinks as the movie
        // grows. m_nextAudioPacket carries over from one clip to the next.
        packets[m_nextAudioPacket].reset();
        ++m_nextAudioPacket;
        if (result < 0)
            return false;
    }
    return true;
}

bool MovieAssembler::finish()
{
    // The largest int in whole seconds lies past any narration, so everything left is written. A
    // failure here is only logged, and the trailer is still written.
    if (!writeAudioUntil({1, 1}, std::numeric_limits<int>::max()))
        qCWarning(lcExport) << "the narration could not be written completely";
    // The trailer completes the file; a failure here makes assemble return false.
    const int result = av_write_trailer(m_output.get());
    if (result < 0) {
        qCWarning(lcExport) << "cannot finish the movie:" << Ffmpeg::errorText(result);
        return false;
    }
    return true;
}
