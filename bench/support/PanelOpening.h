#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// Timing the opening of a panel whose pictures come from the thumbnail cache.
namespace PanelOpening {

// Where the pictures of an opening stand.
enum class Thumbnails {
    // The first opening in a session: the thumbnails are read on worker
    // threads and arrive after the first frame.
    Cold,
    // The same, timed until every thumbnail asked for is shown.
    ColdAllPictures,
    // Every later opening, the thumbnails kept from before.
    Warm,
};

// CPU seconds of this thread: the main thread's own work, without the time
// other processes held the cores.
double threadCpuSeconds();
// Lets every thumbnail decoding under way arrive.
void waitForThumbnails();

// Times one opening an iteration, after one opening that reads what every
// opening shares (layouts, fonts, the controls' pictures). `open` opens the
// panel, waits for its pictures when told to, renders its first frame and
// closes it. Reports the main thread's CPU time and the budget.
void timeOpenings(benchmark::State &state, Thumbnails thumbnails, double budgetMs,
                  const std::function<void(bool untilAllPictures)> &open);

} // namespace PanelOpening
