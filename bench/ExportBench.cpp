// The three book exports on a book whose every page has a background picture,
// a sticker, strokes, a subtitle and a 2.5-second narration, on the tablet
// (1920 x 1080 frames). Counters: peak_rss_MB (whole process, so run one
// benchmark per process to compare book sizes), output size, and the longest
// time the calling thread's event loop did not turn during the exports
// (longest_stall_ms; the whole export when it blocks its caller) beside the
// longest stretch of processor time that thread spent between two turns
// (longest_cpu_slice_ms), which the machine's other load does not lengthen,
// the processor time within the longest stall (cpu_in_longest_stall_ms), and
// the processor time of the whole process (every thread) per export
// (cpu_ms_per_export), which compares better than the wall time on a busy
// machine. The share benchmarks run the export as sharing from the library
// does, under the progress overlay of a window, up to the share sheet.
//
// With FABLEWICK_EXPORT_BENCH_INPUTS=<folder>, the movie benchmark also writes
// what the ffmpeg command line needs to encode the same movie (the frame
// pictures, the narrations, a concat list and the narration start times);
// tools/export-bench runs both side by side.
#include "export/BookExport.h"
#include "export/BookExportSource.h"
#include "export/ExportRules.h"
#include "export/ExportRun.h"
#include "platform/DeviceProfile.h"
#include "platform/Paths.h"
#include "share/BookActionsController.h"
#include "share/ShareSheetViewController.h"
#include "shell/Resources.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/PageContentFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <utility>

namespace {

constexpr double kNarrationSeconds = 2.5;

double peakRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A narration as the recorder writes it (AAC, 24 kHz, mono), made by the
// ffmpeg command line.
QString makeNarration(const QString &folder)
{
    const QString path = folder + QStringLiteral("/narration.m4a");
    QProcess::execute(QStringLiteral("ffmpeg"),
                      {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                       QStringLiteral("sine=frequency=440:sample_rate=24000:duration=%1").arg(kNarrationSeconds),
                       "-ac", "1", "-c:a", "aac", "-b:a", "64k", path});
    return path;
}

// The page's file is written whole; the exports read it from there.
void dressPage(const StoryPage &page, int index, const QStringList &backgrounds, const QStringList &stickers,
               const QString &narration)
{
    QRandomGenerator random(quint32(index + 1));
    PageContent content = fwtest::contentOf(page);
    content.bgImage = QStringLiteral("img_%1").arg(index % backgrounds.size() + 1, 4, 10, QLatin1Char('0'));
    QFile::copy(backgrounds[index % backgrounds.size()], page.imagesFolderPath() + '/' + content.bgImage + ".png");
    content.bgColor = index % 29;
    const QString stickerName = QStringLiteral("sticker%1.png").arg(index);
    QFile::copy(stickers[index % stickers.size()], page.imagesFolderPath() + '/' + stickerName);
    auto item = std::make_shared<StoryImage>();
    item->setImagePath(stickerName);
    item->setTransform(QTransform().translate(120 - index * 9, 40).rotate(index * 11).scale(1.2, 1.2));
    item->setAboveDrawing(index % 2 == 0);
    content.images = {item};
    for (int s = 0; s < 20; ++s) {
        StoryLine line(s % 29, 1 + s % 4, s % 3);
        // A child's stroke: touch samples a few points apart, wandering.
        QList<QPointF> points{{random.bounded(1024.0), random.bounded(678.0)}};
        for (int p = 1; p < 150; ++p)
            points.append(points.back() + QPointF(random.bounded(8.0) - 3, random.bounded(8.0) - 4));
        line.setVertexes(points);
        content.lines.append(line);
    }
    content.title = QStringLiteral("Page %1: the bear walks to the sea").arg(index + 1);
    fwtest::writePageFile(page, content);
    QFile::copy(narration, page.recordingPath());
}

QStringList picturesIn(const QString &folder)
{
    QStringList paths;
    for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        if (!file.baseName().endsWith(QStringLiteral("_th")))
            paths << file.filePath();
    }
    return paths;
}

// A book of the given number of pages in a store of its own.
struct BenchBook {
    QTemporaryDir dir;
    std::shared_ptr<StoryDataManager> root;
    std::shared_ptr<StoryUser> author;
    std::shared_ptr<StoryBook> book;

    explicit BenchBook(int pages)
    {
        DeviceProfile::setCurrent(DeviceProfile::tablet());
        Resources::loadFonts(); // as the application does when it starts
        Paths::setDocumentsFolder(dir.filePath(QStringLiteral("Documents")));
        Paths::setTemporaryFolder(dir.filePath(QStringLiteral("tmp")));
        QDir().mkpath(Paths::temporaryFolder());
        root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), Paths::documentsFolder());
        author = root->addUserWithAName(QStringLiteral("Ann"), QImage());
        book = author->addBookWithTitle(QStringLiteral("Sea Walk"), 4);
        const QStringList backgrounds = picturesIn(Resources::backgroundsFolder());
        const QStringList stickers = picturesIn(Resources::stickersFolder() + QStringLiteral("/Animals"));
        const QString narration = makeNarration(dir.path());
        for (int i = 0; i < pages; ++i)
            dressPage(*book->addPageWithTitle(QString()), i, backgrounds, stickers, narration);
    }
};

// The frame pictures, narrations, concat list (one picture per page for its
// duration) and narration start times the command-line reference encodes.
void writeReferenceInputs(StoryBook &book, const QString &folder)
{
    QDir().mkpath(folder);
    BookExportSource source(book);
    ExportRun run;
    const QSize frameSize = ExportRules::exportFrameSize();
    source.prepare(frameSize);
    QFile concat(folder + QStringLiteral("/frames.txt"));
    QFile narrations(folder + QStringLiteral("/narrations.txt"));
    concat.open(QIODevice::WriteOnly);
    narrations.open(QIODevice::WriteOnly);
    QTextStream frames(&concat);
    QTextStream sounds(&narrations);
    frames << "ffconcat version 1.0\n";
    int second = 0;
    QString last;
    for (int i = 0; i <= source.pageCount(); ++i) {
        const int duration = i < source.pageCount() ? ExportRules::pageDuration(kNarrationSeconds) : 4;
        last = QStringLiteral("frame_%1.png").arg(i, 3, 10, QLatin1Char('0'));
        source.frame(i, frameSize, run).save(folder + '/' + last);
        frames << "file " << last << "\nduration " << duration << "\n";
        if (i < source.pageCount()) {
            const QString narration = QStringLiteral("narration_%1.m4a").arg(i, 3, 10, QLatin1Char('0'));
            QFile::remove(folder + '/' + narration);
            QFile::copy(source.recordingPath(i), folder + '/' + narration);
            sounds << narration << ' ' << second << '\n';
        }
        second += duration;
    }
    frames << "file " << last << "\n"; // the concat demuxer needs the last picture twice
}

using Export = ExportResult (*)(const StoryBook &, const ExportProgress &);

// Nanoseconds of processor time used by the calling thread or the process.
qint64 cpuNanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

qint64 threadCpuNanoseconds()
{
    return cpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
}

// How long the event loop of the exporting thread went without turning,
// watched by a timer that asks to fire every millisecond. The wall-clock
// stall is what a user feels; on a busy machine it includes the time the
// thread waited for a core. The thread's own processor time between two
// turns is what the export made it do, whatever the scheduler did.
class StallWatch
{
public:
    StallWatch()
    {
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { turned(); });
        m_ticker.start(1);
        m_sinceLast.start();
        m_lastCpu = threadCpuNanoseconds();
    }
    void report(benchmark::State &state) const
    {
        state.counters["longest_stall_ms"] = double(m_longestStall) / 1e6;
        state.counters["longest_cpu_slice_ms"] = double(m_longestCpuSlice) / 1e6;
        state.counters["cpu_in_longest_stall_ms"] = double(m_cpuInLongestStall) / 1e6;
    }

private:
    void turned()
    {
        const qint64 wall = m_sinceLast.nsecsElapsed();
        m_sinceLast.restart();
        const qint64 cpu = threadCpuNanoseconds();
        const qint64 slice = cpu - std::exchange(m_lastCpu, cpu);
        m_longestCpuSlice = std::max(m_longestCpuSlice, slice);
        if (wall > m_longestStall) {
            m_longestStall = wall;
            m_cpuInLongestStall = slice;
        }
    }

    QTimer m_ticker;
    QElapsedTimer m_sinceLast;
    qint64 m_lastCpu = 0;
    qint64 m_longestStall = 0;
    qint64 m_longestCpuSlice = 0;
    qint64 m_cpuInLongestStall = 0;
};

void runExport(benchmark::State &state, Export exportBook)
{
    BenchBook bench(int(state.range(0)));
    QString path;
    StallWatch stalls;
    const qint64 cpuBefore = cpuNanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state)
        path = exportBook(*bench.book, {}).path;
    state.counters["cpu_ms_per_export"] =
        double(cpuNanoseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / 1e6 / double(state.iterations());
    stalls.report(state);
    state.counters["peak_rss_MB"] = peakRssMegabytes();
    state.counters["output_KB"] = double(QFileInfo(path).size()) / 1024.0;
    state.counters["KB_per_page"] = double(QFileInfo(path).size()) / 1024.0 / double(state.range(0) + 1);
    const QString inputs = qEnvironmentVariable("FABLEWICK_EXPORT_BENCH_INPUTS");
    if (exportBook == &BookExport::exportBookAsVideo && !inputs.isEmpty())
        writeReferenceInputs(*bench.book, inputs);
}

void BM_MovieExport(benchmark::State &state)
{
    runExport(state, &BookExport::exportBookAsVideo);
}
void BM_PdfExport(benchmark::State &state)
{
    runExport(state, &BookExport::exportBookAsPDF);
}
void BM_ImageSequenceExport(benchmark::State &state)
{
    runExport(state, &BookExport::createZip);
}

// Sharing from the library as the user does: the export under the progress
// overlay of a window that paints, up to the share sheet.
void BM_ShareFlowExport(benchmark::State &state, const BookActionsController::ShareChoice &choice)
{
    BenchBook bench(int(state.range(0)));
    StoryViewController library;
    library.resize(1024, 768);
    library.show();
    BookActionsController actions(&library);
    StallWatch stalls;
    for (auto _ : state) {
        QPointer<ShareSheetViewController> sheet;
        QObject::connect(&actions, &BookActionsController::shareSheetShown,
                         [&sheet](ShareSheetViewController *shown) { sheet = shown; });
        actions.shareBookAs(bench.book, choice, {});
        if (!QTest::qWaitFor([&] { return !sheet.isNull(); }, 600000)) {
            state.SkipWithError("the share sheet did not come");
            break;
        }
        delete sheet.data();
    }
    stalls.report(state);
}
void BM_ShareMovie(benchmark::State &state)
{
    BM_ShareFlowExport(state, BookActionsController::shareChoices()[0]);
}
void BM_SharePdf(benchmark::State &state)
{
    BM_ShareFlowExport(state, BookActionsController::shareChoices()[1]);
}

// The e-book beside the PDF book of the same narrated book, exported in
// turns in one run so both meet the same machine load: the ratios of wall
// and processor time (targets: at most 1.0).
void BM_EpubVersusPdf(benchmark::State &state)
{
    BenchBook bench(int(state.range(0)));
    qint64 wall[2] = {0, 0};
    qint64 cpu[2] = {0, 0};
    const Export exports[2] = {&BookExport::exportBookAsEpub, &BookExport::exportBookAsPDF};
    QElapsedTimer timer;
    for (auto _ : state) {
        for (int which = 0; which < 2; ++which) {
            timer.start();
            const qint64 cpuBefore = cpuNanoseconds(CLOCK_PROCESS_CPUTIME_ID);
            exports[which](*bench.book, {});
            cpu[which] += cpuNanoseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
            wall[which] += timer.nsecsElapsed();
        }
    }
    const double rounds = double(state.iterations());
    state.counters["epub_ms"] = double(wall[0]) / 1e6 / rounds;
    state.counters["pdf_ms"] = double(wall[1]) / 1e6 / rounds;
    state.counters["epub_cpu_ms"] = double(cpu[0]) / 1e6 / rounds;
    state.counters["pdf_cpu_ms"] = double(cpu[1]) / 1e6 / rounds;
    state.counters["wall_ratio"] = double(wall[0]) / double(wall[1]);
    state.counters["cpu_ratio"] = double(cpu[0]) / double(cpu[1]);
}

// The kernel's high-water mark of this process's resident memory, in MB,
// and its reset (Linux: "5" to clear_refs), so exports of several books
// can be compared in one run.
double residentHighWaterMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void resetResidentHighWater()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Peak memory of the e-book export of a 12-page and a 60-page book (the
// target: the longer book's peak at most 20 % above the shorter's), each
// measured from a reset high-water mark after its store was made.
void BM_EpubPeakMemory(benchmark::State &state)
{
    double peaks[2] = {0, 0};
    const int pages[2] = {12, 60};
    for (auto _ : state) {
        for (int which = 0; which < 2; ++which) {
            BenchBook bench(pages[which]);
            BookExport::exportBookAsEpub(*bench.book, {}); // the fonts, backdrops and codecs loaded once
            resetResidentHighWater();
            const double before = residentHighWaterMegabytes();
            BookExport::exportBookAsEpub(*bench.book, {});
            peaks[which] = std::max(peaks[which], residentHighWaterMegabytes());
            state.counters[which == 0 ? "rss_before_12_MB" : "rss_before_60_MB"] = before;
        }
    }
    state.counters["peak_12_pages_MB"] = peaks[0];
    state.counters["peak_60_pages_MB"] = peaks[1];
    state.counters["growth_percent"] = (peaks[1] / peaks[0] - 1) * 100;
}

void BM_EpubExport(benchmark::State &state)
{
    runExport(state, &BookExport::exportBookAsEpub);
}

BENCHMARK(BM_EpubVersusPdf)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_EpubPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EpubExport)->Arg(12)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ShareMovie)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SharePdf)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_MovieExport)->Arg(12)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PdfExport)->Arg(12)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ImageSequenceExport)->Arg(12)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
