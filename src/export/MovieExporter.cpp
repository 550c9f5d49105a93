/*
 * Turns the pages into still clips and one movie. planTimeline gives each page, and the back page
 * after them, a clip path, a start second and a duration, and lists the readable narrations with
 * their start seconds. The narrations are then encoded on a separate thread while frames are drawn
 * and each frame becomes a clip on the calling thread, with the clip index equal to the frame
 * index. Once the frames are done, the sound is collected. Any earlier movie is removed, and the
 * clips and sound are assembled only when every clip was written.
 */
#include "export/MovieExporter.h"

#include "export/ExportRules.h"
#include "export/ExportRun.h"
#include "export/ExportSource.h"
#include "export/FrameWorker.h"
#include "export/MovieAssembler.h"
#include "export/NarrationTrack.h"
#include "export/StillClipEncoder.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QFile>

#include <future>

namespace {
// The back page has no recording, so its length is fixed.
constexpr int kBackPageSeconds = 4;

// Entry i of clips and durations describes the same page. Index pageCount is the back page.
struct Timeline {
    QList<PlacedClip> clips;     // one per page and the back page
    QList<int> durations;        // seconds, in the same order
    QList<Narration> narrations; // in time order
};

// A file that cannot be removed is only logged; the later write decides the outcome.
void removeExisting(const QString &path)
{
    if (QFile::exists(path) && !QFile::remove(path))
        qCWarning(lcExport) << "cannot remove the earlier" << path;
}

// Loops from 0 to pageCount inclusive, and the extra index is the back page. Each start is the sum
// of earlier durations: if the pages get 5 and 3 seconds, the clips start at 0, 5 and 8.
Timeline planTimeline(const ExportSource &source, const QString &folder, ExportRun &run)
{
    Timeline timeline;
    int second = 0;
    for (int index = 0; index <= source.pageCount(); ++index) {
        int duration = kBackPageSeconds;
        if (index < source.pageCount()) {
            const QString recording = source.recordingPath(index);
            const double seconds = NarrationTrack::recordingDuration(recording);
            duration = ExportRules::pageDuration(seconds);
            // The negated test also catches NaN. Only a recording that exists but reads as 0
            // seconds is warned about; a missing one is silently skipped.
            if (!(seconds > 0) && QFile::exists(recording))
                run.warn(index, QCoreApplication::translate("MovieExporter",
                                                            "the narration could not be read, the page is silent"));
            if (seconds > 0)
                timeline.narrations.append({recording, second, seconds});
        }
        timeline.clips.append({MovieExporter::clipPath(folder, index), second});
        timeline.durations.append(duration);
        second += duration;
    }
    return timeline;
}

// Runs on its own thread. A failed encode yields an empty track instead of an error.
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
                                const QString &moviePath, ExportRun &run)
{
    Ffmpeg::limitLogging();
    const Timeline timeline = planTimeline(source, folder, run);
    // std::async copies the narration list into the task.
    std::future<NarrationTrack> sound = std::async(std::launch::async, encodeNarrations,
                                                   timeline.narrations);
    StillClipEncoder encoder(frameSize);
    bool encoded = true;
    const bool finished = FrameWorker::forEachFrame(source, frameSize, run, [&](int index, const QImage &frame) {
        const QString &path = timeline.clips[index].path;
        removeExisting(path);
        if (!encoder.writeClip(frame, timeline.durations[index], path)) {
            qCWarning(lcExport) << "cannot write the clip" << path;
            encoded = false;
        }
    });
    // Collected before any return, so the sound thread has finished whatever the outcome.
    NarrationTrack narration = sound.get();
    if (!finished)
        return false;
    removeExisting(moviePath);
    if (!encoded || !MovieAssembler::assemble(moviePath, timeline.clips, narration)) {
        run.fail(QCoreApplication::translate("MovieExporter", "The movie could not be written."));
        return false;
    }
    // Counts every clip, the back page included, as done.
    run.reportProgress(int(timeline.clips.size()), int(timeline.clips.size()));
    return true;
}
