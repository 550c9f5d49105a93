// Budgets of the book library.
//
// OpenLibrary: an author with 200 books, each with a cover picture; the
// library is made, given the author, put in the window, reads the books and
// paints its first frame (viewport repaint). Covers are decoded on worker
// threads afterwards and are not part of that frame. Budget: <= 200 ms.
//
// ScrollFrame: the same library with every cover already decoded, scrolled
// from top to bottom 20 points per frame; each frame's main-thread work is
// the scroll (tiles reused and bound again) and a synchronous repaint.
// Budget: no frame over 16 ms of main-thread CPU.
#include "library/StoryLibraryViewController.h"
#include "platform/DeviceProfile.h"
#include "platform/Paths.h"
#include "shell/StoryWindow.h"
#include "shell/ThumbnailCache.h"
#include "shell/TileGridView.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <time.h>

namespace {

constexpr int kBooks = 200;
constexpr double kOpenBudgetMs = 200;
constexpr double kFrameBudgetMs = 16;
constexpr int kScrollStep = 20;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// A store in a temporary folder whose one author has kBooks books with a
// drawn cover page each; made once for all benchmarks.
class BigLibrary
{
public:
    static BigLibrary &shared()
    {
        static BigLibrary library;
        return library;
    }

    std::shared_ptr<StoryUser> author() const
    {
        auto root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), m_dir.path());
        StoryDataManager::setSharedStoryDataManager(root);
        root->loadUsers();
        return root->users().value(0);
    }

private:
    BigLibrary()
    {
        Paths::setDocumentsFolder(m_dir.path());
        auto root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), m_dir.path());
        auto author = root->addUserWithAName(QStringLiteral("Busy"), QImage());
        QImage cover(1024, 688, QImage::Format_RGB32);
        for (int i = 0; i < kBooks; ++i) {
            auto book = author->addBookWithTitle(QStringLiteral("Book number %1").arg(i), i % 10 + 1);
            auto page = book->addPageWithTitle(QString());
            cover.fill(QColor::fromHsv(i * 7 % 360, 160, 230));
            QPainter(&cover).drawEllipse(100 + i, 100, 400, 300);
            cover.save(page->coverImagePath());
        }
    }

    QTemporaryDir m_dir;
};

struct Screen {
    StoryWindow window{DeviceProfile::current()};
    StoryLibraryViewController *library = nullptr;

    bool open(const std::shared_ptr<StoryUser> &author)
    {
        library = StoryLibraryViewController::viewControllerItself();
        library->setUser(author);
        window.setRootViewController(library);
        window.show();
        const bool exposed = QTest::qWaitForWindowExposed(&window);
        window.viewport()->repaint();
        return exposed;
    }
};

void OpenLibrary(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    BigLibrary::shared();
    double cpu = 0;
    for (auto _ : state) {
        auto author = BigLibrary::shared().author();
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = threadCpuSeconds();
        Screen screen;
        if (!screen.open(author))
            state.SkipWithError("the window did not show");
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        cpu += threadCpuSeconds() - cpuBefore;
        ThumbnailCache::shared().waitForDecoding();
    }
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations()) * 1000;
    state.counters["budget_ms"] = kOpenBudgetMs;
}
BENCHMARK(OpenLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

// Scrolls the grid from top to bottom, repainting every frame; the slowest
// frame's main-thread CPU time in seconds.
double scrollThrough(Screen &screen, double &totalCpu, int &frames)
{
    QScrollBar *bar = screen.library->collectionView()->verticalScrollBar();
    double slowest = 0;
    for (int value = 0; value <= bar->maximum(); value += kScrollStep) {
        const double cpuBefore = threadCpuSeconds();
        bar->setValue(value);
        screen.window.viewport()->repaint();
        const double cpu = threadCpuSeconds() - cpuBefore;
        slowest = qMax(slowest, cpu);
        totalCpu += cpu;
        ++frames;
    }
    return slowest;
}

void ScrollFrame(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    Screen screen;
    if (!screen.open(BigLibrary::shared().author()))
        state.SkipWithError("the window did not show");
    // Every cover decoded and delivered before the measured passes.
    double ignored = 0;
    int ignoredFrames = 0;
    scrollThrough(screen, ignored, ignoredFrames);
    ThumbnailCache::shared().waitForDecoding();
    QCoreApplication::processEvents();
    double slowest = 0;
    double total = 0;
    int frames = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        slowest = qMax(slowest, scrollThrough(screen, total, frames));
        state.SetIterationTime(clock.nsecsElapsed() / 1e9 / frames);
    }
    state.counters["cpu_frame_ms"] = total / frames * 1000;
    state.counters["slowest_cpu_frame_ms"] = slowest * 1000;
    state.counters["budget_ms"] = kFrameBudgetMs;
}
BENCHMARK(ScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
