/*
 * Records a narration into an .m4a file. open makes the "ipod" container, the AAC encoder and its
 * stream, and writes the header. write turns 16-bit samples into floats and feeds the encoder,
 * whose packets pass through m_sink to writePacket. finish flushes the encoder, writes the trailer
 * and closes the file. fail keeps only the first reason and logs every one.
 */
#include "export/NarrationFileWriter.h"

#include "platform/Logging.h"

NarrationFileWriter::~NarrationFileWriter()
{
    // A file left unfinished is closed as it is; its owner deletes it.
    m_output.reset();
}

bool NarrationFileWriter::open(const QString &path)
{
    Ffmpeg::limitLogging();
    m_output = Ffmpeg::openOutput(path, "ipod");
    if (!m_output)
        return fail(QStringLiteral("cannot create %1").arg(path));
    // The encoder puts its codec setup in the stream parameters only when the container asks for a
    // global header.
    const bool globalHeader = m_output->oformat->flags & AVFMT_GLOBALHEADER;
    if (!m_encoder.open(sampleRate, bitRate, globalHeader ? AV_CODEC_FLAG_GLOBAL_HEADER : 0))
        return fail(QStringLiteral("no AAC encoder"));
    m_stream = avformat_new_stream(m_output.get(), nullptr);
    if (!m_stream || avcodec_parameters_from_context(m_stream->codecpar, m_encoder.context()) < 0)
        return fail(QStringLiteral("cannot add the sound stream"));
    // This time base is a request that avformat_write_header may change, so writePacket rescales
    // each packet.
    m_stream->time_base = m_encoder.timeBase();
    const int result = avformat_write_header(m_output.get(), nullptr);
    if (result < 0)
        return fail(Ffmpeg::errorText(result));
    m_sink = [this](Ffmpeg::Packet packet) { return writePacket(std::move(packet)); };
    return true;
}

bool NarrationFileWriter::write(const qint16 *samples, qsizetype count)
{
    if (!m_output)
        return false;
    m_converted.resize(size_t(count));
    // Dividing by 32768 maps -32768..32767 onto -1.0 up to just under 1.0; for example, 16384
    // becomes 0.5.
    for (qsizetype i = 0; i < count; ++i)
        m_converted[size_t(i)] = float(samples[i]) / 32768.0f;
    // The count grows by every sample handed over, even if encoding then fails.
    m_samples += count;
    return m_encoder.append(m_converted.data(), int(count), m_sink) || fail(QStringLiteral("encoding failed"));
}

bool NarrationFileWriter::finish()
{
    if (!m_output)
        return false;
    // The trailer and close run even when the flush failed, so the file is closed either way. The
    // reported reason is the encoder's first, then the trailer's, then the close's.
    const bool encoded = m_encoder.finish(m_sink);
    const int trailer = av_write_trailer(m_output.get());
    // Closes the file and nulls pb before the context is freed.
    const int closed = avio_closep(&m_output->pb);
    m_output.reset();
    if (!encoded)
        return fail(QStringLiteral("encoding failed"));
    if (trailer < 0 || closed < 0)
        return fail(Ffmpeg::errorText(trailer < 0 ? trailer : closed));
    return true;
}

bool NarrationFileWriter::writePacket(Ffmpeg::Packet packet)
{
    // Converts packet times from the encoder's clock to the stream's, which the header may have
    // changed.
    av_packet_rescale_ts(packet.get(), m_encoder.timeBase(), m_stream->time_base);
    packet->stream_index = m_stream->index;
    const int result = av_interleaved_write_frame(m_output.get(), packet.get());
    return result >= 0 || fail(Ffmpeg::errorText(result));
}

bool NarrationFileWriter::fail(const QString &reason)
{
    if (m_error.isEmpty())
        m_error = reason;
    qCWarning(lcExport) << "narration file:" << reason;
    return false;
}
