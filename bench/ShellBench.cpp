// Start-up and panel budgets of the application window.
//
// ColdStart: the real fablewick program, started 10 times on the offscreen
// platform; each run is timed from the process start to the line it prints
// once the home screen's first frame is painted (--exit-after-first-frame).
// Budget: median <= 300 ms.
//
// PanelFrame: presenting the sample panel modally (slide and fade) and closing
// it (fade out) in a window of the given size; each frame advances the
// transition by 1/60 s and repaints the window synchronously, which is the
// main thread's whole work for that frame. Budget: <= 16 ms per frame.
#include "platform/DeviceProfile.h"
#include "support/PlaceholderHomeViewController.h"
#include "support/PlaceholderPanelViewController.h"
#include "shell/StoryWindow.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <sys/resource.h>
#include <time.h>

namespace {

constexpr double kStartBudgetMs = 300;
constexpr double kFrameBudgetMs = 16;
constexpr int kFrameMs = 1000 / 60;

// CPU seconds used by finished child processes so far.
double childrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds this thread has used: on a loaded machine the frame's own work,
// without the time other processes held the cores.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

void ColdStart(benchmark::State &state)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FABLEWICK_HOME"), home.path());
    double cpu = 0;
    for (auto _ : state) {
        const double cpuBefore = childrenCpuSeconds();
        QProcess program;
        program.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        program.start(QStringLiteral(FABLEWICK_APP_PATH), {QStringLiteral("--exit-after-first-frame")});
        while (!program.canReadLine() && program.state() != QProcess::NotRunning)
            program.waitForReadyRead(5);
        const double elapsed = clock.nsecsElapsed() / 1e9;
        if (program.readLine().trimmed() != "first frame")
            state.SkipWithError("fablewick did not paint its first frame");
        program.waitForFinished();
        cpu += childrenCpuSeconds() - cpuBefore;
        state.SetIterationTime(elapsed);
    }
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations()) * 1000;
    state.counters["budget_ms"] = kStartBudgetMs;
}
BENCHMARK(ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(10);

// Milliseconds from the process start to the first frame, in one language.
double startMs(const QProcessEnvironment &environment, const QString &language)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(FABLEWICK_APP_PATH),
                  {QStringLiteral("--lang"), language, QStringLiteral("--exit-after-first-frame")});
    while (!program.canReadLine() && program.state() != QProcess::NotRunning)
        program.waitForReadyRead(5);
    const double elapsed = clock.nsecsElapsed() / 1e6;
    const bool painted = program.readLine().trimmed() == "first frame";
    program.waitForFinished();
    return painted ? elapsed : -1;
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The start in Arabic (its translation, Qt's, the Arabic font, the mirrored
// screens) against English, the runs taking turns so that both see the same
// machine. Budget: Arabic's median within 10 % of English's.
void StartInArabicVersusEnglish(benchmark::State &state)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Preferences"));
    QFile preferences(home.path() + QStringLiteral("/Preferences/Fablewick.conf"));
    if (!preferences.open(QIODevice::WriteOnly) || preferences.write("[General]\nonboardingDismissed=true\n") < 0)
        state.SkipWithError("the preferences could not be written");
    preferences.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FABLEWICK_HOME"), home.path());
    std::vector<double> english;
    std::vector<double> arabic;
    for (auto _ : state) {
        english.push_back(startMs(environment, QStringLiteral("en")));
        arabic.push_back(startMs(environment, QStringLiteral("ar")));
        if (english.back() < 0 || arabic.back() < 0)
            state.SkipWithError("fablewick did not paint its first frame");
        state.SetIterationTime(arabic.back() / 1000);
    }
    state.counters["english_median_ms"] = medianOf(english);
    state.counters["arabic_median_ms"] = medianOf(arabic);
    state.counters["arabic_over_english"] = medianOf(arabic) / medianOf(english);
    state.counters["budget_ratio"] = 1.10;
}
BENCHMARK(StartInArabicVersusEnglish)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

struct FrameTimes {
    double wall = 0;
    double cpu = 0;
    double slowestCpu = 0;
    int frames = 0;
};

// Runs the transition frame by frame, repainting after each step.
void stepThrough(QAbstractAnimation *transition, StoryWindow &window, FrameTimes &times)
{
    transition->pause();
    for (int time = kFrameMs; time <= transition->totalDuration() + kFrameMs; time += kFrameMs) {
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = threadCpuSeconds();
        transition->setCurrentTime(qMin(time, transition->totalDuration()));
        window.viewport()->repaint();
        const double cpu = threadCpuSeconds() - cpuBefore;
        times.wall += clock.nsecsElapsed() / 1e9;
        times.cpu += cpu;
        times.slowestCpu = qMax(times.slowestCpu, cpu);
        ++times.frames;
    }
    transition->stop();
}

void PanelFrame(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    StoryWindow window(DeviceProfile::current());
    auto *home = PlaceholderHomeViewController::viewControllerItself();
    window.setRootViewController(home);
    window.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("the window did not show");
    PopoverTransitioningDelegate delegate;
    FrameTimes times;
    for (auto _ : state) {
        QPointer<PlaceholderPanelViewController> panel = PlaceholderPanelViewController::viewControllerItself();
        panel->setTransitioningDelegate(&delegate);
        home->presentViewController(panel);
        stepThrough(panel->runningTransition(), window, times);
        panel->closePopup();
        stepThrough(panel->runningTransition(), window, times);
        if (!QTest::qWaitFor([&] { return panel.isNull(); }, 2000))
            state.SkipWithError("the panel did not close");
        state.SetIterationTime(times.wall / times.frames);
    }
    state.counters["cpu_frame_ms"] = times.cpu / times.frames * 1000;
    state.counters["slowest_cpu_frame_ms"] = times.slowestCpu * 1000;
    state.counters["budget_ms"] = kFrameBudgetMs;
}
BENCHMARK(PanelFrame)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
