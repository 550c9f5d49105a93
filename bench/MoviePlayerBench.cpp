// Reading a 12-page book with a narration on every page, on the tablet: the
// movie export alone, and from "Read" (the export starting) to the movie's
// first picture on screen, with the player readied while the export runs
// (prepared = 1) or made when it ends (prepared = 0). The budget: reading
// takes at most 1.2 times the export alone (read_over_export). Run it with a
// sound server, as the program has one (a PulseAudio null sink will do).
#include "export/ExportJob.h"
#include "export/NarrationFileWriter.h"
#include "platform/DeviceProfile.h"
#include "platform/Paths.h"
#include "share/BookMoviePlayback.h"
#include "share/MoviePlayerView.h"
#include "shell/Resources.h"
#include "shell/StoryViewController.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kReadPages = 12;
constexpr double kReadNarrationSeconds = 2.5;

void writeReadNarration(const QString &path)
{
    constexpr int rate = NarrationFileWriter::sampleRate;
    std::vector<qint16> samples(size_t(kReadNarrationSeconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(std::lround(12000 * std::sin(2 * std::numbers::pi * 330 * double(i) / rate)));
    NarrationFileWriter writer;
    writer.open(path) && writer.write(samples.data(), qsizetype(samples.size())) && writer.finish();
}

// A book of titled pages with narrations, in a store of its own, and a
// tablet window to read it in.
struct ReadBook {
    QTemporaryDir dir;
    std::shared_ptr<StoryDataManager> root;
    std::shared_ptr<StoryBook> book;
    QWidget window;
    StoryViewController *library = new StoryViewController(&window);

    ReadBook()
    {
        DeviceProfile::setCurrent(DeviceProfile::tablet());
        Resources::loadFonts();
        Paths::setDocumentsFolder(dir.filePath(QStringLiteral("Documents")));
        Paths::setTemporaryFolder(dir.filePath(QStringLiteral("tmp")));
        QDir().mkpath(Paths::temporaryFolder());
        root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), Paths::documentsFolder());
        book = root->addUserWithAName(QStringLiteral("Ann"), QImage())->addBookWithTitle(QStringLiteral("Sea"), 4);
        for (int i = 0; i < kReadPages; ++i)
            writeReadNarration(book->addPageWithTitle(QStringLiteral("Page %1").arg(i + 1))->recordingPath());
        window.resize(DeviceProfile::current().screenSize().toSize());
        library->resize(window.size());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("The reading window did not show");
    }

    // Runs the movie export to its end; its path, or an empty string.
    QString exportMovie(bool prepare)
    {
        ExportJob job(*book, ExportJob::Kind::Movie);
        QSignalSpy finished(&job, &ExportJob::finished);
        job.start();
        if (prepare)
            BookMoviePlayback::prepare();
        if (!finished.wait(300000))
            return {};
        return job.result().path;
    }

    // Presents the movie and waits for its first picture; then closes it.
    // The clock's reading at the picture, or -1 when none came.
    qint64 readUntilFirstPicture(const QString &moviePath, const QElapsedTimer &clock)
    {
        QPointer<StoryViewController> player = BookMoviePlayback::present(library, book->title(), moviePath);
        auto *view = player ? player->findChild<MoviePlayerView *>() : nullptr;
        if (!view)
            return -1;
        QSignalSpy shown(view, &MoviePlayerView::firstFrameShown);
        qint64 at = -1;
        if (shown.wait(30000)) {
            QCoreApplication::processEvents(); // the frame is painted
            at = clock.nsecsElapsed();
        }
        delete player;
        return at;
    }
};

void BM_MovieExportAlone(benchmark::State &state)
{
    ReadBook read;
    for (auto _ : state) {
        if (read.exportMovie(false).isEmpty())
            state.SkipWithError("the export failed");
    }
}

void BM_ReadToFirstPicture(benchmark::State &state)
{
    ReadBook read;
    const bool prepare = state.range(0) != 0;
    double exportSeconds = 0;
    double readSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const QString movie = read.exportMovie(prepare);
        exportSeconds += double(clock.nsecsElapsed()) / 1e9;
        const qint64 pictureAt = movie.isEmpty() ? -1 : read.readUntilFirstPicture(movie, clock);
        if (pictureAt < 0)
            state.SkipWithError("the movie did not show");
        readSeconds += double(pictureAt) / 1e9;
    }
    const double runs = double(state.iterations());
    state.counters["export_s"] = exportSeconds / runs;
    state.counters["present_to_picture_ms"] = (readSeconds - exportSeconds) / runs * 1000;
    state.counters["read_over_export"] = readSeconds / exportSeconds;
}

BENCHMARK(BM_MovieExportAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// One reading per process: the first reading in a session is the slow one.
BENCHMARK(BM_ReadToFirstPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
