#pragma once

#include "export/AacMonoEncoder.h"
#include "export/FfmpegHandles.h"

#include <QList>
#include <QString>

#include <vector>

// One recording placed on the movie's timeline.
struct Narration {
    QString path;
    int startSecond = 0;
    double seconds = 0;
};

// The movie's sound: every narration decoded, placed at its start with
// silence between, and encoded as one AAC track held in memory. The
// narrations must not overlap and must be in time order.
class NarrationTrack
{
public:
    static constexpr int sampleRate = 24000;
    static constexpr int bitRate = 64000;

    // The playing time of a recording in seconds; 0 when the file is missing,
    // unreadable or has no sound.
    static double recordingDuration(const QString &path);

    // Encodes the narrations; false when the encoder cannot be used.
    bool encode(const QList<Narration> &narrations);

    bool isEmpty() const { return m_packets.empty(); }
    const AVCodecParameters *parameters() const { return m_parameters.get(); }
    AVRational timeBase() const { return {1, sampleRate}; }
    std::vector<Ffmpeg::Packet> &packets() { return m_packets; }

private:
    bool openEncoder();
    bool appendSilenceUntil(int64_t sample);
    bool appendRecording(const Narration &narration);
    bool appendSamples(const float *samples, int count);

    AacMonoEncoder m_encoder;
    AacMonoEncoder::PacketSink m_keepPacket;
    Ffmpeg::Parameters m_parameters;
    int64_t m_position = 0;        // samples handed to the track so far
    std::vector<Ffmpeg::Packet> m_packets;
};
