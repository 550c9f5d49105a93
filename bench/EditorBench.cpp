// The page editor on a 30-page book whose pages hold 1,000 strokes of 50
// points each, on the tablet profile at two pixels per point:
// - opening the editor on the loaded book until its first frame is painted
//   (reading the book's pages, which the library does before it opens the
//   editor, is reported beside it as load_ms);
// - turning a page: saving the page left, its thumbnail, showing the next
//   page and painting it; once as the pages are (a page read and left
//   unchanged is not written again, except for a thumbnail it lacks), once
//   with a stroke drawn on every page before it is left;
// - the heap after visiting every page once, and after going through the
//   book back and forth five times more (growth is the ratio of the two).
// - opening the text tool until it is painted, the first time (its 55 fonts
//   registered) and again;
// - "Done" in the text tool with a 40-word text: the text set as a picture,
//   stored and placed, and the page (of 1,000 strokes) saved; once for a new
//   text and once for an edit of a text item in place.
// Times are medians of the runs: median_ms on the clock, cpu_ms the main
// thread's processor time (all the work runs there), which a loaded machine
// inflates far less.
#include "canvas/PageCanvasWidget.h"
#include "canvas/StoryPageView.h"
#include "editor/LimitedTextView.h"
#include "editor/StoryAddTextViewController.h"
#include "editor/StoryCanvasViewController.h"
#include "platform/DeviceProfile.h"
#include "platform/Paths.h"
#include "shell/Preferences.h"
#include "store/PageContent.h"
#include "store/PageFile.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/MainThreadClock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtMath>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

[[maybe_unused]] const bool twoPixelsPerPoint = [] { return qputenv("QT_SCALE_FACTOR", "2"); }();

constexpr int bookPages = 30;
constexpr int pageStrokes = 1000;
constexpr int strokePoints = 50;

double heapMegabytes()
{
    return double(mallinfo2().uordblks) / 1e6;
}

// Wavy strokes spread over the page in every tool and colour.
PageContent pageOfStrokes(int seed)
{
    PageContent content;
    for (int i = 0; i < pageStrokes; ++i) {
        const int n = seed * pageStrokes + i;
        StoryLine line(n % 29, 1 + n % 4, n % 4);
        const QPointF origin(20 + (n * 37) % 900, 20 + (n * 53) % 600);
        QList<QPointF> points;
        for (int p = 0; p < strokePoints; ++p)
            points.append(origin + QPointF(p * 2.0, 12 * qSin(p / 4.0 + n)));
        line.setVertexes(points);
        content.lines.append(line);
    }
    return content;
}

// A store in a temporary folder holding one author with the book.
class FullBook
{
public:
    FullBook()
    {
        qputenv("FABLEWICK_HOME", m_folder.path().toUtf8());
        DeviceProfile::setCurrent(DeviceProfile::tablet());
        Paths::setDocumentsFolder(m_folder.filePath(QStringLiteral("Documents")));
        Preferences::shared().setSoundEffects(false);
        auto root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), Paths::documentsFolder());
        StoryDataManager::setSharedStoryDataManager(root);
        auto author = root->addUserWithAName(QStringLiteral("Mia"), QImage());
        author->loadBooks();
        auto book = author->addBookWithTitle(QStringLiteral("Sea"), 3);
        book->loadPages();
        while (book->pages().size() < bookPages)
            book->addPageWithTitle(QString());
        for (int i = 0; i < bookPages; ++i) {
            QFile file(book->pages().at(i)->metaPath());
            file.open(QIODevice::WriteOnly);
            file.write(PageFile::bytes(pageOfStrokes(i)));
        }
    }

    // The book read from disk as the library reads it before opening the editor.
    std::shared_ptr<StoryBook> load()
    {
        auto root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), Paths::documentsFolder());
        root->loadUsers();
        auto author = root->users().first();
        author->loadBooks();
        m_roots.push_back(root);
        auto book = author->books().first();
        book->loadPages();
        return book;
    }

private:
    QTemporaryDir m_folder;
    std::vector<std::shared_ptr<StoryDataManager>> m_roots;
};

FullBook &fullBook()
{
    static FullBook book;
    return book;
}

// The editor shown full screen in a window of the tablet's size.
struct OpenEditor {
    std::unique_ptr<QWidget> screen = std::make_unique<QWidget>();
    StoryCanvasViewController *editor = nullptr;

    explicit OpenEditor(const std::shared_ptr<StoryBook> &book)
    {
        screen->setFixedSize(DeviceProfile::current().screenSize().toSize());
        editor = StoryCanvasViewController::viewControllerItself();
        editor->setParent(screen.get());
        editor->setGeometry(screen->rect());
        editor->setBook(book);
        screen->show();
        screen->repaint();
    }

    // A stroke across the page shown, as a finger draws it.
    void drawStroke()
    {
        StoryPageView &page = editor->canvas()->pageView();
        page.touchesBegan(QPointF(100, 300));
        for (int step = 1; step <= 40; ++step)
            page.touchesMoved(QPointF(100 + step * 20, 300 + 40 * qSin(step / 5.0)));
        page.touchesEnded();
        screen->repaint();
    }

    // Turns one page forward or back and paints the page shown.
    void turnPage(bool forward)
    {
        StoryPage *left = editor->currentPage();
        forward ? editor->onNextPage() : editor->onPreviousPage();
        while (editor->currentPage() == left)
            QCoreApplication::processEvents();
        screen->repaint();
    }
};

struct Durations {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;

    void report(benchmark::State &state) const
    {
        state.counters["median_ms"] = median(wallMs);
        state.counters["cpu_ms"] = median(cpuMs);
    }
};

template <typename Work>
void timed(benchmark::State &state, Durations &durations, Work &&work)
{
    const double cpuStart = threadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    durations.wallMs.push_back(std::chrono::duration<double, std::milli>(elapsed).count());
    durations.cpuMs.push_back(threadCpuMs() - cpuStart);
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
}

void BM_OpenEditorToFirstFrame(benchmark::State &state)
{
    Durations opening;
    std::vector<double> loadingMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::shared_ptr<StoryBook> book = fullBook().load();
        loadingMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        std::unique_ptr<OpenEditor> open;
        timed(state, opening, [&] { open = std::make_unique<OpenEditor>(book); });
    }
    opening.report(state);
    state.counters["load_ms"] = median(loadingMs);
}
BENCHMARK(BM_OpenEditorToFirstFrame)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// Turns back and forth through the book, one timed turn per run. The
// editor has been through the whole book once before, as a child leafing
// back to a page they drew; BM_TurnToAPageNotYetShown times the first visits.
void turnPages(benchmark::State &state, bool strokeFirst)
{
    OpenEditor open(fullBook().load());
    for (int step = 1; step < bookPages; ++step)
        open.turnPage(true);
    for (int step = 1; step < bookPages; ++step)
        open.turnPage(false);
    Durations turning;
    bool forward = true;
    for (auto _ : state) {
        const int index = open.editor->selectedPageIndex();
        if (index == bookPages - 1 || index == 0)
            forward = index == 0;
        if (strokeFirst)
            open.drawStroke();
        timed(state, turning, [&] { open.turnPage(forward); });
    }
    turning.report(state);
}

void BM_TurnPage(benchmark::State &state)
{
    turnPages(state, false);
}
BENCHMARK(BM_TurnPage)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same, with a stroke drawn on every page before it is left, so that the
// page, its thumbnail and its renderings are made again on every turn.
void BM_TurnPageAfterAStroke(benchmark::State &state)
{
    turnPages(state, true);
}
BENCHMARK(BM_TurnPageAfterAStroke)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// Forward through a book freshly opened: every page is drawn for the first
// time, stroke by stroke.
void BM_TurnToAPageNotYetShown(benchmark::State &state)
{
    Durations turning;
    for (auto _ : state) {
        state.PauseTiming();
        OpenEditor open(fullBook().load());
        state.ResumeTiming();
        for (int step = 1; step < bookPages; ++step)
            timed(state, turning, [&] { open.turnPage(true); });
    }
    turning.report(state);
}
BENCHMARK(BM_TurnToAPageNotYetShown)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

const QString fortyWords = QStringLiteral(
    "Once upon a time a little fox found a red boat by the sea. She sailed past three islands, "
    "waved at a sleepy whale and sang a song to the moon until the stars came out to listen and "
    "she fell asleep.");

// "Done" in the text tool on the first page, the panel filled beforehand; the
// page goes back to how it was after each run.
void placeTexts(benchmark::State &state, bool editInPlace)
{
    OpenEditor open(fullBook().load());
    StoryPage &page = *open.editor->currentPage();
    std::shared_ptr<StoryImage> edited;
    if (editInPlace) {
        open.editor->openTextTool();
        auto *panel = open.screen->findChild<StoryAddTextViewController *>();
        panel->textView()->setPlainText(QStringLiteral("A short text"));
        panel->actionDone();
        edited = page.images().last();
    }
    Durations placing;
    for (auto _ : state) {
        state.PauseTiming();
        editInPlace ? open.editor->willEditTextWithImage(*edited) : open.editor->openTextTool();
        StoryAddTextViewController *panel = nullptr;
        for (auto *candidate : open.screen->findChildren<StoryAddTextViewController *>()) {
            if (!candidate->isClosing())
                panel = candidate;
        }
        panel->textView()->setPlainText(fortyWords);
        state.ResumeTiming();
        timed(state, placing, [&] { panel->actionDone(); });
        state.PauseTiming();
        if (editInPlace) {
            page.undo();
            page.undo();
            edited = page.images().last();
        } else
            page.undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    placing.report(state);
}

void BM_OpenTextTool(benchmark::State &state)
{
    OpenEditor open(fullBook().load());
    Durations opening;
    for (auto _ : state) {
        timed(state, opening, [&] {
            open.editor->openTextTool();
            open.screen->repaint();
        });
        state.PauseTiming();
        for (auto *panel : open.screen->findChildren<StoryAddTextViewController *>())
            panel->closePopup();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["first_ms"] = opening.wallMs.front();
    opening.report(state);
}
BENCHMARK(BM_OpenTextTool)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TextDone(benchmark::State &state)
{
    placeTexts(state, false);
}
BENCHMARK(BM_TextDone)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TextDoneOnAnEditedItem(benchmark::State &state)
{
    placeTexts(state, true);
}
BENCHMARK(BM_TextDoneOnAnEditedItem)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MemoryOverVisits(benchmark::State &state)
{
    for (auto _ : state) {
        const double before = heapMegabytes();
        OpenEditor open(fullBook().load());
        const auto throughTheBook = [&](bool forward) {
            for (int step = 1; step < bookPages; ++step)
                open.turnPage(forward);
        };
        throughTheBook(true);
        const double afterFirstVisit = heapMegabytes();
        for (int round = 0; round < 5; ++round) {
            throughTheBook(false);
            throughTheBook(true);
        }
        const double afterVisits = heapMegabytes();
        state.counters["first_visit_MB"] = afterFirstVisit - before;
        state.counters["five_rounds_MB"] = afterVisits - before;
        state.counters["growth"] = (afterVisits - before) / (afterFirstVisit - before);
    }
}
BENCHMARK(BM_MemoryOverVisits)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
