#pragma once

#include "export/FfmpegHandles.h"

#include <QList>
#include <QString>

class NarrationTrack;

// One written page clip and the second of the movie at which it starts.
struct PlacedClip {
    QString path;
    int startSecond = 0;
};

// Builds the final MPEG-4 movie: the clips' H.264 packets copied one after
// the other (no second encoding) and the narration track beside them, with
// the movie index at the front so the file plays while it is still arriving.
class MovieAssembler
{
public:
    // False when no movie could be written; the failure is logged.
    static bool assemble(const QString &moviePath, const QList<PlacedClip> &clips,
                         NarrationTrack &narration);

private:
    MovieAssembler(Ffmpeg::Output output, NarrationTrack &narration);
    bool addStreams(const AVCodecParameters *video);
    bool copyClip(const PlacedClip &clip);
    bool writeAudioUntil(AVRational timeBase, int64_t time);
    bool finish();

    Ffmpeg::Output m_output;
    NarrationTrack &m_narration;
    AVStream *m_video = nullptr;
    AVStream *m_audio = nullptr;
    size_t m_nextAudioPacket = 0;
};
