#pragma once

#include "export/FfmpegHandles.h"

#include <functional>
#include <vector>

// FFmpeg's native AAC-LC encoder for one mono channel of float samples: the
// samples are taken in blocks of any length and encoded a full frame at a
// time; each encoded packet, stamped in samples, goes to the sink.
class AacMonoEncoder
{
public:
    // Takes a packet; false stops the encoding with a failure.
    using PacketSink = std::function<bool(Ffmpeg::Packet packet)>;

    // flags: extra AVCodecContext flags (a global header for MPEG-4 files).
    bool open(int sampleRate, int bitRate, int flags);
    bool append(const float *samples, int count, const PacketSink &sink);
    // Encodes what is left, then drains the encoder.
    bool finish(const PacketSink &sink);

    const AVCodecContext *context() const { return m_encoder.get(); }
    AVRational timeBase() const { return m_encoder->time_base; }

private:
    bool sendFrame(const float *samples, int count, const PacketSink &sink);
    bool receivePackets(const PacketSink &sink);

    Ffmpeg::CodecContext m_encoder;
    std::vector<float> m_pending; // samples not yet encoded (less than a frame)
    int64_t m_encoded = 0;        // samples sent to the encoder
};
