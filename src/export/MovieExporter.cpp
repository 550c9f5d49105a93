#include "export/MovieExporter.h"

#include "export/ExportRules.h"
#include "export/ExportSource.h"
#include "export/FrameWorker.h"
#include "export/MovieAssembler.h"
#include "export/NarrationTrack.h"
#include "export/StillClipEncoder.h"
#include "platform/Logging.h"

#include <QFile>

#include <future>

namespace {
constexpr int kBackPageSeconds = 4;

struct Timeline {
    QList<PlacedClip> clips;     // one per page and the back page
    QList<int> durations;        // seconds, in the same order
    QList<Narration> narrations; // in time order
};

void removeExisting(const QString &path)
{
    if (QFile::exists(path) && !QFile::remove(path))
        qCWarning(lcExport) << "cannot remove the earlier" << path;
}

Timeline planTimeline(const ExportSource &source, const QString &folder)
{
    Timeline timeline;
    int second = 0;
    for (int index = 0; index <= source.pageCount(); ++index) {
        int duration = kBackPageSeconds;
        if (index < source.pageCount()) {
            const QString recording = source.recordingPath(index);
            const double seconds = NarrationTrack::recordingDuration(recording);
            duration = ExportRules::pageDuration(seconds);
            if (seconds > 0)
                timeline.narrations.append({recording, second, seconds});
        }
        timeline.clips.append({MovieExporter::clipPath(folder, index), second});
        timeline.durations.append(duration);
        second += duration;
    }
    return timeline;
}

NarrationTrack encodeNarrations(const QList<Narration> &narrations)
{
    NarrationTrack track;
    if (!track.encode(narrations)) {
        qCWarning(lcExport) << "the narrations could not be encoded; the movie has no sound";
        return {};
    }
    return track;
}

} // namespace

QString MovieExporter::clipPath(const QString &folder, int index)
{
    return folder + QStringLiteral("/image_") + QString::number(index) + QStringLiteral(".mov");
}

bool MovieExporter::exportMovie(ExportSource &source, QSize frameSize, const QString &folder,
                                const QString &moviePath, const ExportProgress &progress)
{
    Ffmpeg::limitLogging();
    const Timeline timeline = planTimeline(source, folder);
    std::future<NarrationTrack> sound = std::async(std::launch::async, encodeNarrations,
                                                   timeline.narrations);
    const int total = int(timeline.clips.size());
    StillClipEncoder encoder(frameSize);
    {
        FrameWorker clips([&](int index, const QImage &frame) {
            const QString &path = timeline.clips[index].path;
            removeExisting(path);
            if (!encoder.writeClip(frame, timeline.durations[index], path))
                qCWarning(lcExport) << "cannot write the clip" << path;
        });
        for (int index = 0; index < total; ++index) {
            clips.add(index, source.pendingFrame(index, frameSize));
            if (progress && index + 1 < total)
                progress(index + 1, total);
        }
    }
    NarrationTrack narration = sound.get();
    removeExisting(moviePath);
    const bool written = MovieAssembler::assemble(moviePath, timeline.clips, narration);
    if (progress)
        progress(total, total);
    return written;
}
