// Budgets of the authors' home with 50 authors, each with a portrait.
//
// ProgramStart: the real fablewick program on a store of 50 authors, timed
// from the process start to the line it prints once the home's first frame
// is painted (--exit-after-first-frame). Budget: median <= 400 ms.
//
// FirstFrame / AllPortraits: in this process, with no portrait decoded yet,
// from making the home to its window's first painted frame, and to the
// moment every visible tile shows its portrait (they are decoded off the
// main thread, so the first frame does not wait for them).
//
// ScrollFrame: the grid scrolled from top to bottom and back in 40-point
// steps once the portraits are cached; each step repaints the window
// synchronously, the main thread's whole work for a frame. Budget: no frame
// over 16 ms of this thread's CPU time.
#include "library/CircularPortrait.h"
#include "library/StoryAuthorButton.h"
#include "library/StoryHomeCell.h"
#include "library/StoryHomeViewController.h"
#include "platform/DeviceProfile.h"
#include "platform/Paths.h"
#include "shell/StoryWindow.h"
#include "shell/ThumbnailCache.h"
#include "shell/TileGridView.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include <sys/resource.h>
#include <time.h>

namespace {

constexpr int kAuthors = 50;
constexpr int kScrollStep = 40;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// CPU milliseconds used by finished child processes so far.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const timeval total{usage.ru_utime.tv_sec + usage.ru_stime.tv_sec, usage.ru_utime.tv_usec + usage.ru_stime.tv_usec};
    return total.tv_sec * 1e3 + total.tv_usec / 1e3;
}

// A documents folder with that many authors, each with a 632 x 632 photo.
class StoreOfAuthors
{
public:
    explicit StoreOfAuthors(int authors = kAuthors)
    {
        Paths::setDocumentsFolder(documents());
        auto root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), documents());
        for (int i = 0; i < authors; ++i) {
            QImage photo(632, 632, QImage::Format_RGB32);
            photo.fill(QColor::fromHsv(i * 7 % 360, 160, 230));
            QPainter(&photo).fillRect(100, 100, 400, 300, QColor::fromHsv(i * 13 % 360, 200, 120));
            root->addUserWithAName(QStringLiteral("Author %1").arg(i, 2, 10, QLatin1Char('0')), photo);
        }
        StoryDataManager::setSharedStoryDataManager(root);
    }
    ~StoreOfAuthors()
    {
        StoryDataManager::setSharedStoryDataManager(nullptr);
        Paths::setDocumentsFolder(QString());
    }
    QString documents() const { return m_folder.path() + QStringLiteral("/Documents"); }

private:
    QTemporaryDir m_folder;
};

bool visiblePortraitsShown(StoryHomeViewController *home)
{
    TileGridView *grid = home->collectionView();
    if (!grid)
        return false;
    const QList<int> cells = grid->laidOutCells();
    return std::all_of(cells.begin(), cells.end(), [home](int cell) {
        const StoryHomeCell *tile = home->cellAt(cell);
        return tile->visibleRegion().isEmpty() || tile->authorButton()->hasPortrait();
    });
}

bool laidOutPortraitsShown(StoryHomeViewController *home)
{
    const QList<int> cells = home->collectionView()->laidOutCells();
    return std::all_of(cells.begin(), cells.end(),
                       [home](int cell) { return home->cellAt(cell)->authorButton()->hasPortrait(); });
}

void ProgramStart(benchmark::State &state)
{
    const StoreOfAuthors store(int(state.range(0)));
    double cpu = 0;
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FABLEWICK_HOME"), home.path());
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        const double cpuBefore = childrenCpuMs();
        QElapsedTimer clock;
        clock.start();
        program.start(QStringLiteral(FABLEWICK_APP_PATH),
                      {QStringLiteral("--data"), store.documents(), QStringLiteral("--exit-after-first-frame")});
        QByteArray output;
        while (!output.contains('\n') && program.waitForReadyRead(10000))
            output += program.readAllStandardOutput();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!output.startsWith("first frame"))
            state.SkipWithError("fablewick did not paint its first frame");
        program.waitForFinished();
        cpu += childrenCpuMs() - cpuBefore;
    }
    state.counters["cpu_ms"] = cpu / double(state.iterations());
    state.counters["budget_ms"] = 400;
}
// With no authors as well, for the part of the start-up the home adds.
BENCHMARK(ProgramStart)->Arg(0)->Arg(kAuthors)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

// One portrait decoded, scaled and drawn round: the work each tile costs once.
void PortraitDecode(benchmark::State &state)
{
    const StoreOfAuthors store(1);
    const QString photo = StoryDataManager::sharedStoryDataManager()->users().isEmpty()
                              ? QString()
                              : StoryDataManager::sharedStoryDataManager()->users().first()->photoPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(CircularPortrait::renderFile(photo, StoryAuthorButton::portraitShape()));
}
BENCHMARK(PortraitDecode)->Unit(benchmark::kMillisecond);

void FirstFrame(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    const StoreOfAuthors store;
    double portraitsMs = 0;
    for (auto _ : state) {
        ThumbnailCache::shared().clear();
        QElapsedTimer clock;
        clock.start();
        StoryWindow window(DeviceProfile::current());
        auto *home = StoryHomeViewController::viewControllerItself();
        window.setRootViewController(home);
        bool painted = false;
        QObject::connect(&window, &StoryWindow::firstFramePainted, [&] { painted = true; });
        window.show();
        if (!QTest::qWaitFor([&] { return painted; }, 5000))
            state.SkipWithError("no first frame");
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!QTest::qWaitFor([&] { return visiblePortraitsShown(home); }, 5000))
            state.SkipWithError("the portraits did not come");
        portraitsMs += clock.nsecsElapsed() / 1e6;
    }
    state.counters["all_portraits_ms"] = portraitsMs / double(state.iterations());
    state.counters["budget_ms"] = 400;
}
BENCHMARK(FirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void ScrollFrame(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    const StoreOfAuthors store;
    StoryWindow window(DeviceProfile::current());
    auto *home = StoryHomeViewController::viewControllerItself();
    window.setRootViewController(home);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("the window did not show");
    QScrollBar *scroll = home->collectionView()->verticalScrollBar();
    // Every portrait decoded once, as after the first scroll through.
    for (int value = 0; value <= scroll->maximum() + kScrollStep; value += kScrollStep) {
        scroll->setValue(value);
        if (!QTest::qWaitFor([&] { return laidOutPortraitsShown(home); }, 5000))
            state.SkipWithError("the portraits did not come");
    }
    scroll->setValue(0);
    double slowest = 0;
    double total = 0;
    int frames = 0;
    for (auto _ : state) {
        for (int direction : {1, -1}) {
            const int steps = scroll->maximum() / kScrollStep + 1;
            for (int step = 0; step < steps; ++step) {
                const double before = threadCpuMs();
                scroll->setValue(scroll->value() + direction * kScrollStep);
                window.viewport()->repaint();
                const double cpu = threadCpuMs() - before;
                slowest = qMax(slowest, cpu);
                total += cpu;
                ++frames;
            }
        }
    }
    state.counters["cpu_frame_ms"] = total / frames;
    state.counters["slowest_cpu_frame_ms"] = slowest;
    state.counters["frames"] = frames;
    state.counters["budget_ms"] = 16;
}
BENCHMARK(ScrollFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
