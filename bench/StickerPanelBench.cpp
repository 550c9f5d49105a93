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
#include "support/PanelOpening.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr double kOpenBudgetMs = 100;
constexpr double kWarmOpenBudgetMs = 30;
constexpr double kKeystrokeBudgetMs = 10;

using Panel = StoryChooseStickerPopoverViewController;
using PanelOpening::Thumbnails;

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

void OpenStickerPanel(benchmark::State &state, Thumbnails thumbnails)
{
    TabletScreen tablet;
    const double budget = thumbnails == Thumbnails::Warm ? kWarmOpenBudgetMs : kOpenBudgetMs;
    PanelOpening::timeOpenings(state, thumbnails, budget, [&tablet](bool untilAllPictures) {
        QPointer<Panel> panel = presentPanel(tablet.screen);
        if (untilAllPictures)
            PanelOpening::waitForThumbnails();
        benchmark::DoNotOptimize(panel->contentView()->grab());
        delete panel;
    });
}
BENCHMARK_CAPTURE(OpenStickerPanel, Cold, Thumbnails::Cold)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK_CAPTURE(OpenStickerPanel, ColdAllThumbnails, Thumbnails::ColdAllPictures)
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
    PanelOpening::waitForThumbnails();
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
        PanelOpening::waitForThumbnails();
    }
    state.counters["budget_ms"] = kKeystrokeBudgetMs;
    delete panel;
}
BENCHMARK(FilterKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(160)->Repetitions(3);

} // namespace
