// The canvas under a child's hand on a full page: 1,000 strokes of 100
// points in every style. Figures, on the tablet profile at two pixels per
// point:
// - the undo history's memory after drawing 1,000 strokes one by one, beside
//   what whole-page snapshots copied naively would take;
// - one touch sample while drawing (the sample, its path segment and the
//   repaint of the rectangle it answers, through the real window);
// - lifting the finger (flattening and storing the stroke: save and undo step);
// - rebuilding the page and undoing on it.
// Times are reported per operation as medians (median_ms) beside the mean.
#include "canvas/PageCanvasWidget.h"
#include "canvas/StoryPageView.h"
#include "canvas/StrokeStyle.h"
#include "platform/DeviceProfile.h"
#include "store/PageFile.h"
#include "store/StoryPage.h"
#include "support/PageContentFile.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The offscreen window draws at the tablet's two pixels per point.
[[maybe_unused]] const bool twoPixelsPerPoint = [] { return qputenv("QT_SCALE_FACTOR", "2"); }();

constexpr int pageStrokes = 1000;
constexpr int strokePoints = 100;

double heapBytes()
{
    return double(mallinfo2().uordblks);
}

// A hand-drawn stroke: a wandering line of 100 samples a few points apart.
// Most strokes are freehand with every tool; a few are shapes.
StoryLine handDrawnStroke(QRandomGenerator &random, int index)
{
    static constexpr int styles[] = {StrokeStyle::Pencil, StrokeStyle::Brush, StrokeStyle::Marker,
                                     StrokeStyle::Pencil, StrokeStyle::Brush, StrokeStyle::Eraser,
                                     StrokeStyle::Marker, StrokeStyle::Rectangle, StrokeStyle::Pencil,
                                     StrokeStyle::FilledEllipse};
    const int style = styles[index % 10];
    const int width = style == StrokeStyle::Eraser ? 1 + index % 2 : 1 + index % 4;
    StoryLine line(index % 29, width, style);
    QList<QPointF> points;
    QPointF at(50 + random.bounded(924), 50 + random.bounded(578));
    QPointF heading(random.bounded(7.0) - 3.5, random.bounded(7.0) - 3.5);
    for (int i = 0; i < strokePoints; ++i) {
        points.append(at);
        heading = QPointF(qBound(-6.0, heading.x() + random.bounded(2.0) - 1, 6.0),
                          qBound(-6.0, heading.y() + random.bounded(2.0) - 1, 6.0));
        at = QPointF(qBound(0.0, at.x() + heading.x(), 1024.0), qBound(0.0, at.y() + heading.y(), 678.0));
    }
    line.setVertexes(points);
    return line;
}

QList<StoryLine> handDrawnStrokes(int count, quint32 seed = 11)
{
    QRandomGenerator random(seed);
    QList<StoryLine> lines;
    for (int i = 0; i < count; ++i)
        lines.append(handDrawnStroke(random, i));
    return lines;
}

// A page of 1,000 strokes as it is loaded from its file, shown in its canvas.
struct FullPage {
    QTemporaryDir folder;
    std::unique_ptr<StoryPage> page;
    std::unique_ptr<PageCanvasWidget> canvas;

    FullPage()
    {
        DeviceProfile::setCurrent(DeviceProfile::tablet());
        {
            const StoryPage drawn(QStringLiteral("P"), folder.path());
            PageContent content = fwtest::contentOf(drawn);
            content.lines = handDrawnStrokes(pageStrokes);
            fwtest::writePageFile(drawn, content);
        }
        page = std::make_unique<StoryPage>(QStringLiteral("P"), folder.path());
        canvas = std::make_unique<PageCanvasWidget>(*page);
        canvas->show();
        for (int wait = 0; wait < 1000 && !canvas->windowHandle()->isExposed(); ++wait)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    StoryPageView &view() { return canvas->pageView(); }
};

class Durations
{
public:
    void add(std::chrono::steady_clock::duration elapsed)
    {
        m_ms.push_back(std::chrono::duration<double, std::milli>(elapsed).count());
    }
    void report(benchmark::State &state)
    {
        if (m_ms.empty())
            return;
        std::sort(m_ms.begin(), m_ms.end());
        state.counters["median_ms"] = m_ms[m_ms.size() / 2];
        state.counters["p90_ms"] = m_ms[m_ms.size() * 9 / 10];
        state.counters["max_ms"] = m_ms.back();
    }

private:
    std::vector<double> m_ms;
};

template <typename Work>
void timed(benchmark::State &state, Durations &durations, Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    durations.add(elapsed);
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
}

// 1,000 strokes drawn one after another, each stored with its save and undo
// step. The page itself is what its strokes hold (points and their
// serialised records); the history is everything the page holds beyond them.
void BM_HistoryMemoryOf1000Strokes(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    const QList<StoryLine> strokes = handDrawnStrokes(pageStrokes, 5);
    for (auto _ : state) {
        QTemporaryDir folder;
        const double empty = heapBytes();
        auto page = std::make_unique<StoryPage>(QStringLiteral("P"), folder.path());
        for (const StoryLine &stroke : strokes) {
            StoryLine drawn(stroke.color(), stroke.width(), stroke.style());
            drawn.setVertexes(stroke.vertexes());
            page->addLineWithALine(drawn);
        }
        const double withHistory = heapBytes();
        const QList<StoryLine> kept = page->lines();
        const qsizetype steps = page->history().size();
        page.reset();
        const double strokesAlone = heapBytes();
        state.counters["undo_steps"] = double(steps);
        state.counters["page_MB"] = (strokesAlone - empty) / 1e6;
        state.counters["history_MB"] = (withHistory - strokesAlone) / 1e6;
    }
}
BENCHMARK(BM_HistoryMemoryOf1000Strokes)->Iterations(1)->Unit(benchmark::kMillisecond);

// Whole-page snapshots in the page's dictionary form, one per stroke: the
// record of every stroke is copied again at every step. Measured for 200
// strokes; the figure for 1,000 follows, as the copies grow with the square
// of the strokes: a record times 1 + 2 + ... + 1,000.
void BM_NaiveHistoryMemory(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    constexpr int measured = 200;
    const QList<StoryLine> strokes = handDrawnStrokes(measured, 5);
    for (auto _ : state) {
        QTemporaryDir folder;
        const StoryPage page(QStringLiteral("P"), folder.path());
        PageContent content = fwtest::contentOf(page);
        std::vector<QVariantMap> snapshots;
        const double before = heapBytes();
        for (const StoryLine &stroke : strokes) {
            content.lines.append(stroke);
            snapshots.push_back(PageFile::dictionary(content));
        }
        const double naive = heapBytes() - before;
        const double recordBytes = naive / (measured * (measured + 1) / 2.0);
        state.counters["naive_200_MB"] = naive / 1e6;
        state.counters["record_KB"] = recordBytes / 1e3;
        state.counters["naive_1000_MB"] = recordBytes * (pageStrokes * (pageStrokes + 1) / 2.0) / 1e6;
    }
}
BENCHMARK(BM_NaiveHistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Counts the repaints of a widget.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

// One sample of a finger drawing on the full page: addVertex, extendPath and
// the repaint of the answered rectangle through the real view and window.
// Samples come 5 points apart (every one is kept, pencil included); after
// 100 samples the stroke is finished and a new one begins.
void BM_TouchSampleOnFullPage(benchmark::State &state)
{
    FullPage full;
    full.page->setCurrentStyle(int(state.range(0)));
    full.page->setCurrentWidth(2);
    full.page->setCurrentColor(16);
    PaintCounter counter;
    full.canvas->viewport()->installEventFilter(&counter);
    Durations durations;
    int sample = 0;
    QPointF at;
    for (auto _ : state) {
        if (sample % strokePoints == 0) {
            state.PauseTiming();
            full.view().touchesEnded();
            at = QPointF(100 + (sample / strokePoints % 5) * 100, 150);
            full.view().touchesBegan(at);
            QCoreApplication::processEvents();
            counter.paints = 0;
            state.ResumeTiming();
        }
        ++sample;
        at += QPointF(4, sample % 10 < 5 ? 3 : -3);
        timed(state, durations, [&] {
            full.view().touchesMoved(at);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        });
    }
    durations.report(state);
    state.counters["repaints"] = double(counter.paints);
    state.counters["pixels_per_point"] = full.canvas->devicePixelRatio();
}
BENCHMARK(BM_TouchSampleOnFullPage)
    ->Arg(StrokeStyle::Pencil)
    ->Arg(StrokeStyle::Brush)
    ->Arg(StrokeStyle::Marker)
    ->Arg(StrokeStyle::Eraser)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Lifting the finger after a 100-sample stroke on the full page: the stroke
// is flattened into the page's picture, saved and recorded for undo.
void BM_LiftFingerOnFullPage(benchmark::State &state)
{
    FullPage full;
    full.page->setCurrentStyle(int(state.range(0)));
    full.page->setCurrentWidth(3);
    Durations durations;
    int stroke = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QPointF at(100 + (stroke % 8) * 100, 100 + (stroke % 5) * 100);
        ++stroke;
        full.view().touchesBegan(at);
        for (int i = 0; i < strokePoints; ++i) {
            at += QPointF(3, i % 10 < 5 ? 2 : -2);
            full.view().touchesMoved(at);
        }
        state.ResumeTiming();
        timed(state, durations, [&] { full.view().touchesEnded(); });
    }
    durations.report(state);
    state.counters["page_strokes"] = double(full.page->lines().size());
}
BENCHMARK(BM_LiftFingerOnFullPage)
    ->Arg(StrokeStyle::Pencil)
    ->Arg(StrokeStyle::Brush)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first rebuild, as when the page is opened: every stroke is drawn.
void BM_ReloadFullPageFirstTime(benchmark::State &state)
{
    FullPage full;
    Durations durations;
    for (auto _ : state)
        timed(state, durations, [&] { StoryPageView opened(*full.page); });
    durations.report(state);
}
BENCHMARK(BM_ReloadFullPageFirstTime)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// A rebuild with the strokes unchanged, as after removing an item.
void BM_ReloadFullPageAgain(benchmark::State &state)
{
    FullPage full;
    Durations durations;
    for (auto _ : state)
        timed(state, durations, [&] { full.view().reloadPage(); });
    durations.report(state);
}
BENCHMARK(BM_ReloadFullPageAgain)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Undo of the last stroke on the full page: the snapshot restored, the page
// saved and rebuilt.
void BM_UndoOnFullPage(benchmark::State &state)
{
    FullPage full;
    QRandomGenerator random(3);
    Durations durations;
    int stroke = 0;
    for (auto _ : state) {
        state.PauseTiming();
        full.page->addLineWithALine(handDrawnStroke(random, stroke++));
        state.ResumeTiming();
        timed(state, durations, [&] { full.page->undo(); });
    }
    durations.report(state);
}
BENCHMARK(BM_UndoOnFullPage)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
