// The page manager on a 60-page book whose pages each have a thumbnail, on
// the tablet profile at two pixels per point: from the editor's pages button
// until the panel's first frame is painted. The panel makes and binds only
// the rows in sight and asks the thumbnail cache for their pictures, which
// are decoded on worker threads afterwards and are not part of that frame;
// the cache is emptied before every run. Budget: <= 150 ms.
// Times are medians of the runs: median_ms on the clock, cpu_ms the main
// thread's processor time.
#include "editor/StoryCanvasPagesViewController.h"
#include "editor/StoryCanvasViewController.h"
#include "platform/DeviceProfile.h"
#include "platform/Paths.h"
#include "shell/Preferences.h"
#include "shell/ThumbnailCache.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/MainThreadClock.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

[[maybe_unused]] const bool twoPixelsPerPoint = [] { return qputenv("QT_SCALE_FACTOR", "2"); }();

constexpr int bookPages = 60;
constexpr double budgetMs = 150;

// A store in a temporary folder holding one author with the book; every page
// has a thumbnail of the page's size.
class LongBook
{
public:
    LongBook()
    {
        qputenv("FABLEWICK_HOME", m_folder.path().toUtf8());
        DeviceProfile::setCurrent(DeviceProfile::tablet());
        Paths::setDocumentsFolder(m_folder.filePath(QStringLiteral("Documents")));
        Preferences::shared().setSoundEffects(false);
        m_root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), Paths::documentsFolder());
        StoryDataManager::setSharedStoryDataManager(m_root);
        auto author = m_root->addUserWithAName(QStringLiteral("Mia"), QImage());
        author->loadBooks();
        m_book = author->addBookWithTitle(QStringLiteral("Sea"), 3);
        m_book->loadPages();
        QImage thumbnail(StoryPage::pageRect().size().toSize(), QImage::Format_RGB32);
        while (m_book->pages().size() < bookPages) {
            const auto page = m_book->addPageWithTitle(QStringLiteral("Page %1").arg(m_book->pages().size() + 1));
            thumbnail.fill(QColor::fromHsv(int(m_book->pages().size()) * 6 % 360, 150, 230));
            QPainter(&thumbnail).drawEllipse(100, 100, 500, 300);
            thumbnail.save(page->coverImagePath());
        }
    }

    const std::shared_ptr<StoryBook> &book() const { return m_book; }

private:
    QTemporaryDir m_folder;
    std::shared_ptr<StoryDataManager> m_root;
    std::shared_ptr<StoryBook> m_book;
};

void BM_OpenPageManagerToFirstFrame(benchmark::State &state)
{
    static LongBook longBook;
    QWidget screen;
    screen.setFixedSize(DeviceProfile::current().screenSize().toSize());
    StoryCanvasViewController *editor = StoryCanvasViewController::viewControllerItself();
    editor->setParent(&screen);
    editor->setGeometry(screen.rect());
    editor->setBook(longBook.book());
    screen.show();
    screen.repaint();
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    for (auto _ : state) {
        ThumbnailCache::shared().clear();
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        editor->actionPages();
        screen.repaint();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        cpuMs.push_back(threadCpuMs() - cpuStart);
        wallMs.push_back(std::chrono::duration<double, std::milli>(elapsed).count());
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        state.PauseTiming();
        ThumbnailCache::shared().waitForDecoding();
        QCoreApplication::processEvents();
        qDeleteAll(editor->findChildren<StoryCanvasPagesViewController *>());
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(wallMs);
    state.counters["cpu_ms"] = median(cpuMs);
    state.counters["budget_ms"] = budgetMs;
}
BENCHMARK(BM_OpenPageManagerToFirstFrame)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
