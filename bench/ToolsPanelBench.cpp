// Opening the tools panel in background mode, with the 17 background
// pictures of the grid, up to its first painted frame: made from its layout,
// set up, presented over a screen of the tablet profile and its content
// rendered once. Budget: <= 80 ms.
//
// Cold: the first opening in a session; the thumbnails are read on worker
// threads and arrive after the first frame.
// ColdAllPictures: the same, timed until the last thumbnail is shown.
// Warm: every later opening, the thumbnails kept from before.
#include "canvas/BrushPalette.h"
#include "editor/CanvasToolsViewController.h"
#include "platform/DeviceProfile.h"
#include "shell/ThumbnailCache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <time.h>

namespace {

constexpr double kOpenBudgetMs = 80;

// CPU seconds of this thread: the main thread's own work, without the time
// other processes held the cores.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

enum class Thumbnails { Cold, ColdAllPictures, Warm };

void waitForThumbnails()
{
    while (ThumbnailCache::shared().decodingCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void openBackgroundPanel(QWidget &screen, bool untilAllPictures = false)
{
    QPointer<CanvasToolsViewController> panel = CanvasToolsViewController::viewControllerItself();
    panel->setBackImageIndex(3);
    panel->setExcludedAllExceptBackgroundImage(true);
    panel->presentPopupFromViewController(&screen);
    if (untilAllPictures)
        waitForThumbnails();
    benchmark::DoNotOptimize(panel->contentView()->grab());
    delete panel;
}

void OpenBackgroundPanel(benchmark::State &state, Thumbnails thumbnails)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    QWidget screen;
    screen.setFixedSize(DeviceProfile::tablet().screenSize().toSize());
    screen.show();
    if (BrushPalette::backgroundImageCount() != 17)
        state.SkipWithError("expected 17 background pictures");
    openBackgroundPanel(screen, true); // layouts, fonts and pictures of the controls read once
    double mainThreadCpu = 0;
    for (auto _ : state) {
        if (thumbnails != Thumbnails::Warm)
            ThumbnailCache::shared().clear();
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = threadCpuSeconds();
        openBackgroundPanel(screen, thumbnails == Thumbnails::ColdAllPictures);
        mainThreadCpu += threadCpuSeconds() - cpuBefore;
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        waitForThumbnails();
    }
    state.counters["main_cpu_ms"] = mainThreadCpu / double(state.iterations()) * 1000;
    state.counters["budget_ms"] = kOpenBudgetMs;
}
BENCHMARK_CAPTURE(OpenBackgroundPanel, Cold, Thumbnails::Cold)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK_CAPTURE(OpenBackgroundPanel, ColdAllPictures, Thumbnails::ColdAllPictures)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK_CAPTURE(OpenBackgroundPanel, Warm, Thumbnails::Warm)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

} // namespace
