#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <QString>

#include <memory>

// Owning handles for the FFmpeg objects the exports use.
namespace Ffmpeg {

struct CodecContextDeleter {
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct FrameDeleter {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct InputDeleter {
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
struct OutputDeleter {
    void operator()(AVFormatContext *context) const
    {
        if (context->pb && !(context->oformat->flags & AVFMT_NOFILE))
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
struct ResamplerDeleter {
    void operator()(SwrContext *context) const { swr_free(&context); }
};
struct ParametersDeleter {
    void operator()(AVCodecParameters *parameters) const { avcodec_parameters_free(&parameters); }
};

using CodecContext = std::unique_ptr<AVCodecContext, CodecContextDeleter>;
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;
using Input = std::unique_ptr<AVFormatContext, InputDeleter>;
using Output = std::unique_ptr<AVFormatContext, OutputDeleter>;
using Resampler = std::unique_ptr<SwrContext, ResamplerDeleter>;
using Parameters = std::unique_ptr<AVCodecParameters, ParametersDeleter>;

inline Frame makeFrame() { return Frame(av_frame_alloc()); }
inline Packet makePacket() { return Packet(av_packet_alloc()); }

enum class Probe { Streams, HeaderOnly };
// The file opened for reading; null (and a log line) when it cannot be read.
// Files whose header describes every stream (the export's own clips) need
// not have their packets decoded to learn them.
Input openInput(const QString &path, Probe probe = Probe::Streams);
// How long a stream plays, in seconds: the stream's own duration, else the
// file's; 0 when neither is known.
double streamSeconds(const AVFormatContext &input, int streamIndex);
// A muxer of the given short name for path, its file opened; null on failure.
Output openOutput(const QString &path, const char *formatName);
// FFmpeg's own messages go to the export's debug messages (off unless
// enabled), never to the terminal: what the user needs to know the export
// tells in its own words.
void limitLogging();
// FFmpeg's description of an error code.
QString errorText(int code);

} // namespace Ffmpeg
