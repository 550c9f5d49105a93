/*
 * Times panel openings. One untimed opening comes first. Then each iteration optionally clears the
 * cache, times one opening and waits for pending decodes, so those decodes do not spill into the
 * next opening. Wall time goes to the benchmark and main-thread CPU time to a counter.
 */
#include "support/PanelOpening.h"

#include "shell/ThumbnailCache.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <time.h>

namespace PanelOpening {

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void waitForThumbnails()
{
    // Blocks for at most 5 ms at a time, so finished decodes get delivered and the count is
    // checked again.
    while (ThumbnailCache::shared().decodingCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void timeOpenings(benchmark::State &state, Thumbnails thumbnails, double budgetMs,
                  const std::function<void(bool untilAllPictures)> &open)
{
    open(true);
    double mainThreadCpu = 0;
    for (auto _ : state) {
        if (thumbnails != Thumbnails::Warm)
            ThumbnailCache::shared().clear();
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = threadCpuSeconds();
        open(thumbnails == Thumbnails::ColdAllPictures);
        mainThreadCpu += threadCpuSeconds() - cpuBefore;
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        waitForThumbnails();
    }
    // The average per iteration in milliseconds: 0.25 s over 10 iterations gives 25.
    state.counters["main_cpu_ms"] = mainThreadCpu / double(state.iterations()) * 1000;
    state.counters["budget_ms"] = budgetMs;
}

} // namespace PanelOpening
