#include "export/AacRecording.h"

#include "export/FfmpegHandles.h"

#include <QFileInfo>

#include <cmath>

namespace AacRecording {

std::optional<qint64> milliseconds(const QString &path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    // An MPEG-4 file's header names its codec and duration: no packet need
    // be decoded to learn them.
    const Ffmpeg::Input input = Ffmpeg::openInput(path, Ffmpeg::Probe::HeaderOnly);
    if (!input || !QByteArray(input->iformat->name).contains("mp4"))
        return std::nullopt;
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0 || input->streams[index]->codecpar->codec_id != AV_CODEC_ID_AAC)
        return std::nullopt;
    const qint64 rounded = std::llround(Ffmpeg::streamSeconds(*input, index) * 1000);
    if (rounded <= 0)
        return std::nullopt;
    return rounded;
}

} // namespace AacRecording
