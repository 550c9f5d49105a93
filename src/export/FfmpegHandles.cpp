/*
 * Opens FFmpeg input and output files, reads stream durations, describes error codes and routes
 * FFmpeg's log into the export's debug category. Each context is put into an owning handle before
 * the next step that can fail, so every early return of null frees what was allocated.
 */
#include "export/FfmpegHandles.h"

#include "platform/Logging.h"

namespace Ffmpeg {

Input openInput(const QString &path, Probe probe)
{
    AVFormatContext *context = nullptr;
    const QByteArray file = path.toUtf8();
    int result = avformat_open_input(&context, file.constData(), nullptr, nullptr);
    if (result < 0) {
        qCDebug(lcExport) << "cannot open" << path << errorText(result);
        return nullptr;
    }
    // Owning the context before probing means InputDeleter closes it when the probe fails and null
    // is returned.
    Input input(context);
    if (probe == Probe::HeaderOnly)
        return input;
    result = avformat_find_stream_info(context, nullptr);
    if (result < 0) {
        qCWarning(lcExport) << "cannot read the streams of" << path << errorText(result);
        return nullptr;
    }
    return input;
}

double streamSeconds(const AVFormatContext &input, int streamIndex)
{
    const AVStream *stream = input.streams[streamIndex];
    // The stream duration is in the stream's time base; for example, 90000 at 1/90000 gives 1 s.
    // The file's duration is in AV_TIME_BASE units, which are microseconds.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return double(stream->duration) * av_q2d(stream->time_base);
    if (input.duration != AV_NOPTS_VALUE && input.duration > 0)
        return double(input.duration) / AV_TIME_BASE;
    return 0;
}

Output openOutput(const QString &path, const char *formatName)
{
    AVFormatContext *context = nullptr;
    const QByteArray file = path.toUtf8();
    int result = avformat_alloc_output_context2(&context, nullptr, formatName, file.constData());
    if (result < 0 || !context) {
        qCWarning(lcExport) << "no" << formatName << "muxer:" << errorText(result);
        return nullptr;
    }
    // Owned before avio_open, so a failed open frees the context. OutputDeleter closes pb only
    // when it was set.
    Output output(context);
    result = avio_open(&context->pb, file.constData(), AVIO_FLAG_WRITE);
    if (result < 0) {
        qCWarning(lcExport) << "cannot create an output file:" << errorText(result);
        return nullptr;
    }
    return output;
}

namespace {
void logAsDebug(void *context, int level, const char *format, va_list arguments)
{
    // Messages are filtered before being formatted; in FFmpeg, a higher level means a more verbose
    // message.
    if (level > av_log_get_level() || !lcExport().isDebugEnabled())
        return;
    char line[1024];
    int printPrefix = 1;
    // Longer lines are cut to the 1023 characters the buffer holds.
    av_log_format_line(context, level, format, arguments, line, sizeof line, &printPrefix);
    qCDebug(lcExport).noquote() << QString::fromUtf8(line).trimmed();
}
} // namespace

void limitLogging()
{
    // Messages more verbose than info never reach the callback.
    av_log_set_level(AV_LOG_INFO);
    av_log_set_callback(logAsDebug);
}

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace Ffmpeg
