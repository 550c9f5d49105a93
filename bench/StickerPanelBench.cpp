// The media panel with the bundled sticker catalogue (165 stickers in 8
// categories), on the tablet profile.
//
// Opening, up to its first painted frame: made from its layout, the
// catalogue read, presented over a screen and its content rendered once.
// Budgets: <= 100 ms; <= 30 ms for every later opening.
//   Cold: the first opening in a session; the thumbnails are read on
//   worker threads and arrive after the first frame.
//   ColdAllThumbnails: the same, timed until the thumbnails in sight are shown.
//   Warm: every later opening, the thumbnails kept from before.
// Keystroke: one key typed into the filter field (a letter of "elephant",
// then the backspaces that take it away again), up to the list painted
// anew. Budget: <= 10 ms.
#include "editor/StoryChooseStickerPopoverViewController.h"
#include "platform/DeviceProfile.h"
#include "shell/ThumbnailCache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <time.h>

namespace {

constexpr double kOpenBudgetMs = 100;
constexpr double kWarmOpenBudgetMs = 30;
constexpr double kKeystrokeBudgetMs = 10;

using Panel = StoryChooseStickerPopoverViewController;

// CPU seconds of this thread: the main thread's own work, without the time
// other processes held the cores.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

enum class Thumbnails { Cold, ColdAllThumbnails, Warm };

void waitForThumbnails()
{
    while (ThumbnailCache::shared().decodingCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

struct TabletScreen {
    TabletScreen()
    {
        DeviceProfile::setCurrent(DeviceProfile::tablet());
        screen.setFixedSize(DeviceProfile::tablet().screenSize().toSize());
        screen.show();
    }
    QWidget screen;
};

Panel *presentPanel(QWidget &screen)
{
    Panel *panel = Panel::viewControllerItself();
    panel->presentPopupFromViewController(&screen);
    return panel;
}

void openPanel(QWidget &screen, bool untilAllThumbnails = false)
{
    QPointer<Panel> panel = presentPanel(screen);
    if (untilAllThumbnails)
        waitForThumbnails();
    benchmark::DoNotOptimize(panel->contentView()->grab());
    delete panel;
}

void OpenStickerPanel(benchmark::State &state, Thumbnails thumbnails)
{
    TabletScreen tablet;
    openPanel(tablet.screen, true); // layouts, fonts and pictures of the controls read once
    double mainThreadCpu = 0;
    for (auto _ : state) {
        if (thumbnails != Thumbnails::Warm)
            ThumbnailCache::shared().clear();
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = threadCpuSeconds();
        openPanel(tablet.screen, thumbnails == Thumbnails::ColdAllThumbnails);
        mainThreadCpu += threadCpuSeconds() - cpuBefore;
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        waitForThumbnails();
    }
    state.counters["main_cpu_ms"] = mainThreadCpu / double(state.iterations()) * 1000;
    state.counters["budget_ms"] = thumbnails == Thumbnails::Warm ? kWarmOpenBudgetMs : kOpenBudgetMs;
}
BENCHMARK_CAPTURE(OpenStickerPanel, Cold, Thumbnails::Cold)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK_CAPTURE(OpenStickerPanel, ColdAllThumbnails, Thumbnails::ColdAllThumbnails)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK_CAPTURE(OpenStickerPanel, Warm, Thumbnails::Warm)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

void FilterKeystroke(benchmark::State &state)
{
    TabletScreen tablet;
    QPointer<Panel> panel = presentPanel(tablet.screen);
    auto *field = panel->outlet<QLineEdit>(QStringLiteral("filterTextField"));
    QWidget *list = panel->outlet(QStringLiteral("stickersView"));
    if (!field || !list) {
        state.SkipWithError("no filter field or list");
        return;
    }
    waitForThumbnails();
    const QString word = QStringLiteral("elephant");
    qsizetype step = 0;
    for (auto _ : state) {
        const qsizetype at = step++ % (2 * word.size());
        QElapsedTimer clock;
        clock.start();
        if (at < word.size())
            QTest::keyClick(field, word.at(at).toLatin1());
        else
            QTest::keyClick(field, Qt::Key_Backspace);
        benchmark::DoNotOptimize(list->grab());
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        // Thumbnails scrolled into sight by the keystroke arrive between keys.
        waitForThumbnails();
    }
    state.counters["budget_ms"] = kKeystrokeBudgetMs;
    delete panel;
}
BENCHMARK(FilterKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(160)->Repetitions(3);

} // namespace
