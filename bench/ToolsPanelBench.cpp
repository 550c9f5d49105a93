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
#include "support/PanelOpening.h"

#include <QPointer>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr double kOpenBudgetMs = 80;

using PanelOpening::Thumbnails;

void openBackgroundPanel(QWidget &screen, bool untilAllPictures)
{
    QPointer<CanvasToolsViewController> panel = CanvasToolsViewController::viewControllerItself();
    panel->setBackImageIndex(3);
    panel->setExcludedAllExceptBackgroundImage(true);
    panel->presentPopupFromViewController(&screen);
    if (untilAllPictures)
        PanelOpening::waitForThumbnails();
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
    PanelOpening::timeOpenings(state, thumbnails, kOpenBudgetMs,
                               [&screen](bool untilAllPictures) { openBackgroundPanel(screen, untilAllPictures); });
}
BENCHMARK_CAPTURE(OpenBackgroundPanel, Cold, Thumbnails::Cold)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK_CAPTURE(OpenBackgroundPanel, ColdAllPictures, Thumbnails::ColdAllPictures)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK_CAPTURE(OpenBackgroundPanel, Warm, Thumbnails::Warm)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

} // namespace
