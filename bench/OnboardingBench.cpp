// The tutorial's first page, from the call that shows it to its first painted
// frame: the card, the first page with its first animation frame and the
// window's repaint, drawn synchronously. Budget: <= 150 ms.
//
// ColdOpening: the first opening in the process, which also registers the
// tutorial's fonts. WarmOpening: every later one.
#include "grownup/AlertOnboarding.h"
#include "grownup/OnboardingController.h"
#include "platform/DeviceProfile.h"
#include "shell/Preferences.h"
#include "shell/StoryWindow.h"
#include "support/MainThreadClock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr double kOnboardingBudgetMs = 150;

class TutorialWindow
{
public:
    TutorialWindow() : m_window(DeviceProfile::current())
    {
        // The closing stores its preference in a folder of the benchmark's own.
        static const QTemporaryDir home;
        qputenv("FABLEWICK_HOME", home.path().toUtf8());
        Preferences::shared().setSoundEffects(false);
        m_root = new StoryViewController;
        m_window.setRootViewController(m_root);
        m_window.resize(m_window.preferredWindowSize());
        m_window.show();
        m_exposed = QTest::qWaitForWindowExposed(&m_window);
    }

    bool exposed() const { return m_exposed; }

    // Milliseconds from the call to the painted frame; the main thread's CPU
    // time goes to cpuMs.
    double open(double &cpuMs)
    {
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = threadCpuMs();
        QPointer<AlertOnboarding> card = OnboardingController::showOnboarding(m_root, true);
        m_window.viewport()->repaint();
        const double elapsed = double(clock.nsecsElapsed()) / 1e6;
        cpuMs += threadCpuMs() - cpuBefore;
        if (!card)
            return -1;
        card->hideAlert();
        return QTest::qWaitFor([&] { return card.isNull(); }, 2000) ? elapsed : -1;
    }

private:
    StoryWindow m_window;
    StoryViewController *m_root = nullptr;
    bool m_exposed = false;
};

void timeTutorialOpenings(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    TutorialWindow window;
    if (!window.exposed())
        state.SkipWithError("the window did not show");
    double cpuMs = 0;
    for (auto _ : state) {
        const double elapsedMs = window.open(cpuMs);
        if (elapsedMs < 0)
            state.SkipWithError("the tutorial did not open and close");
        state.SetIterationTime(elapsedMs / 1e3);
    }
    state.counters["main_cpu_ms"] = cpuMs / double(state.iterations());
    state.counters["budget_ms"] = kOnboardingBudgetMs;
}

void ColdOpening(benchmark::State &state)
{
    timeTutorialOpenings(state);
}
BENCHMARK(ColdOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void WarmOpening(benchmark::State &state)
{
    timeTutorialOpenings(state);
}
BENCHMARK(WarmOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(10);

} // namespace
