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

Output openOutput(const QString &path, const char *formatName)
{
    AVFormatContext *context = nullptr;
    const QByteArray file = path.toUtf8();
    int result = avformat_alloc_output_context2(&context, nullptr, formatName, file.constData());
    if (result < 0 || !context) {
        qCWarning(lcExport) << "no" << formatName << "muxer:" << errorText(result);
        return nullptr;
    }
    Output output(context);
    result = avio_open(&context->pb, file.constData(), AVIO_FLAG_WRITE);
    if (result < 0) {
        qCWarning(lcExport) << "cannot create an output file:" << errorText(result);
        return nullptr;
    }
    return output;
}

void limitLogging()
{
    av_log_set_level(lcExport().isDebugEnabled() ? AV_LOG_INFO : AV_LOG_ERROR);
}

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace Ffmpeg
