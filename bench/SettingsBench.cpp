// Opening the grown-ups' settings up to their first painted frame: made from
// the layout, the switches read from the preferences, presented over a screen
// of the tablet profile and rendered once. Budget: <= 100 ms.
//
// First: the first opening in the process (the layout file read and parsed,
// the fonts of the rows loaded). Later: every opening after it.
#include "grownup/GrownUpViewControllerNew.h"
#include "platform/DeviceProfile.h"
#include "support/PanelOpening.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr double kOpenBudgetMs = 100;

void openSettings(StoryViewController &home)
{
    QPointer<GrownUpViewControllerNew> settings = GrownUpViewControllerNew::presentFrom(&home);
    benchmark::DoNotOptimize(settings->grab());
    delete settings;
}

struct SettingsScreen {
    SettingsScreen()
    {
        DeviceProfile::setCurrent(DeviceProfile::tablet());
        home.setFixedSize(DeviceProfile::tablet().screenSize().toSize());
        home.show();
    }
    StoryViewController home;
};

void OpenSettingsFirst(benchmark::State &state)
{
    SettingsScreen screen;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = PanelOpening::threadCpuSeconds();
        openSettings(screen.home);
        state.counters["main_cpu_ms"] = (PanelOpening::threadCpuSeconds() - cpuBefore) * 1000;
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["budget_ms"] = kOpenBudgetMs;
}
// Once per process: only the first opening is a first opening.
BENCHMARK(OpenSettingsFirst)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void OpenSettingsLater(benchmark::State &state)
{
    SettingsScreen screen;
    PanelOpening::timeOpenings(state, PanelOpening::Thumbnails::Warm, kOpenBudgetMs,
                               [&screen](bool) { openSettings(screen.home); });
}
BENCHMARK(OpenSettingsLater)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

} // namespace
