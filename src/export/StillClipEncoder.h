#pragma once

#include "export/FfmpegHandles.h"

#include <QImage>
#include <QSize>
#include <QString>

// Writes one page of a movie as a short QuickTime clip: the picture,
// converted to YUV with dithering, as an H.264 frame at 0 s and the same
// picture again at half the duration (coded as a repeat of the first), so
// the clip shows it for the whole duration. Every clip is encoded with the same
// settings, so their packets can be copied into one movie as they are.
class StillClipEncoder
{
public:
    explicit StillClipEncoder(QSize frameSize);

    // False when the clip could not be written; the failure is logged.
    bool writeClip(const QImage &picture, int durationSeconds, const QString &path);

    // The encoder settings, shared with the movie benchmark's reference run.
    static constexpr const char *preset = "veryfast";
    static constexpr int constantRateFactor = 20;

private:
    Ffmpeg::CodecContext openEncoder() const;
    bool fillFrame(const QImage &picture);
    bool encodeTwice(AVCodecContext *encoder, AVFormatContext *output, AVStream *stream,
                     int durationSeconds);
    static bool markAsRepeat(AVFrame *frame);
    bool drain(AVCodecContext *encoder, AVFormatContext *output, AVStream *stream,
               int &packetIndex, int64_t halfDuration);

    QSize m_frameSize;
    Ffmpeg::Frame m_frame;
};
