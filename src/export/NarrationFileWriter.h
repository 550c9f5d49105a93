#pragma once

#include "export/AacMonoEncoder.h"
#include "export/FfmpegHandles.h"

#include <QString>

#include <vector>

// Writes a spoken narration as it is captured: 16-bit mono samples at 24 kHz
// encoded as AAC-LC into an MPEG-4 audio file (".m4a"), the form the movie
// export and other players read. Not thread-bound, but one thread at a time.
class NarrationFileWriter
{
public:
    static constexpr int sampleRate = 24000;
    // Plain speech needs little; the recorder asks for the encoder's lowest
    // quality.
    static constexpr int bitRate = 32000;

    ~NarrationFileWriter();

    // Creates the file; false, with a reason, when it cannot be made.
    bool open(const QString &path);
    bool write(const qint16 *samples, qsizetype count);
    // Encodes the rest and closes the file; false when any step failed.
    bool finish();
    bool isOpen() const { return bool(m_output); }

    qint64 samplesWritten() const { return m_samples; }
    double secondsWritten() const { return double(m_samples) / sampleRate; }
    const QString &error() const { return m_error; }

private:
    bool writePacket(Ffmpeg::Packet packet);
    bool fail(const QString &reason);

    Ffmpeg::Output m_output;
    AVStream *m_stream = nullptr;
    AacMonoEncoder m_encoder;
    AacMonoEncoder::PacketSink m_sink;
    std::vector<float> m_converted;
    qint64 m_samples = 0;
    QString m_error;
};
