// Saving and loading a large page: 1,000 strokes of 100 points and 50 items,
// about 4 MB of XML.
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "store/StoreLock.h"
#include "store/StoryPage.h"
#include "support/PageContentFile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <plist/plist.h>

#include <memory>

namespace {

struct LargePage {
    QTemporaryDir dir;
    std::unique_ptr<StoryPage> page;

    LargePage()
    {
        const StoryPage drawn(QStringLiteral("P"), dir.path());
        PageContent content = fwtest::contentOf(drawn);
        QRandomGenerator random(7);
        for (int s = 0; s < 1000; ++s) {
            StoryLine line(s % 29, s % 6, s % 4);
            QList<QPointF> points;
            for (int p = 0; p < 100; ++p)
                // Touch positions come at half-point steps on a 2x screen.
                points.append({random.bounded(2048) / 2.0, random.bounded(1356) / 2.0});
            line.setVertexes(points);
            content.lines.append(line);
        }
        for (int i = 0; i < 50; ++i) {
            auto item = std::make_shared<StoryImage>();
            item->setImagePath(QStringLiteral("0F6D7A1E-2B1C-4C11-9E7F-%1.png").arg(i, 12, 10, QLatin1Char('0')));
            item->setTransform(QTransform().translate(i * 3.7, i * 1.3).rotate(i * 7.1).scale(0.42, 0.42));
            item->setAboveDrawing(i % 2 == 0);
            content.images.append(item);
        }
        fwtest::writePageFile(drawn, content);
        page = std::make_unique<StoryPage>(QStringLiteral("P"), dir.path());
    }
};

LargePage &largePage()
{
    static LargePage instance;
    return instance;
}

void setBytes(benchmark::State &state)
{
    const qint64 bytes = QFileInfo(largePage().page->metaPath()).size();
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["file_MB"] = double(bytes) / 1e6;
}

// Every save below changes the page (its subtitle, through the page's own
// operation, which saves), so the file is written; bytes equal to the file on
// disk would not be.
void changeAndSave(StoryPage &page)
{
    page.setPageTitle(page.title() == QLatin1String("a") ? QStringLiteral("bb") : QStringLiteral("a"));
}

// A save after a stroke: every earlier stroke keeps its serialised form.
void BM_PageSave(benchmark::State &state)
{
    StoryPage &page = *largePage().page;
    for (auto _ : state)
        changeAndSave(page);
    setBytes(state);
}
BENCHMARK(BM_PageSave)->Unit(benchmark::kMillisecond)->ComputeStatistics("median", [](const std::vector<double> &v) {
    std::vector<double> s = v;
    std::nth_element(s.begin(), s.begin() + long(s.size() / 2), s.end());
    return s[s.size() / 2];
})->Repetitions(9)->DisplayAggregatesOnly(true);

// The first save of a page just read from its file.
void BM_PageSaveCold(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        StoryPage page(QStringLiteral("P"), largePage().dir.path());
        state.ResumeTiming();
        changeAndSave(page);
    }
    setBytes(state);
}
BENCHMARK(BM_PageSaveCold)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// A save that changes nothing: the file is compared, not written.
void BM_PageSaveUnchanged(benchmark::State &state)
{
    StoryPage &page = *largePage().page;
    page.save();
    for (auto _ : state)
        benchmark::DoNotOptimize(page.save());
    setBytes(state);
}
BENCHMARK(BM_PageSaveUnchanged)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// The page's bytes written by the checked atomic writer, and by QSaveFile
// as the store did before, side by side.
QByteArray pageBytes(int variant)
{
    QFile file(largePage().page->metaPath());
    file.open(QIODevice::ReadOnly);
    return file.readAll() + QByteArray(variant, ' ');
}

void BM_AtomicFileWrite(benchmark::State &state)
{
    const QByteArray bytes[] = {pageBytes(0), pageBytes(1)};
    const QString path = largePage().dir.filePath(QStringLiteral("copy.plist"));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(AtomicFile::write(path, bytes[i++ % 2]));
    setBytes(state);
}
BENCHMARK(BM_AtomicFileWrite)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

void BM_QSaveFileWrite(benchmark::State &state)
{
    const QByteArray bytes[] = {pageBytes(0), pageBytes(1)};
    const QString path = largePage().dir.filePath(QStringLiteral("copy.plist"));
    int i = 0;
    for (auto _ : state) {
        QSaveFile file(path);
        benchmark::DoNotOptimize(file.open(QIODevice::WriteOnly) && file.write(bytes[i++ % 2]) > 0 && file.commit());
    }
    setBytes(state);
}
BENCHMARK(BM_QSaveFileWrite)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// What the store lock adds to every command that may save: open the lock
// file, take the lock, release it.
void BM_StoreLock(benchmark::State &state)
{
    for (auto _ : state) {
        StoreLock lock(largePage().dir.path());
        benchmark::DoNotOptimize(lock.acquire(std::chrono::milliseconds(0)));
    }
}
BENCHMARK(BM_StoreLock)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_PageLoad(benchmark::State &state)
{
    StoryPage &page = *largePage().page;
    for (auto _ : state)
        benchmark::DoNotOptimize(page.load());
    setBytes(state);
}
BENCHMARK(BM_PageLoad)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

void BM_PropertyListParseOnly(benchmark::State &state)
{
    QFile file(largePage().page->metaPath());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(PropertyList::parse(bytes));
    setBytes(state);
}
BENCHMARK(BM_PropertyListParseOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// For comparison: libplist's own XML parser on the same file.
void BM_LibplistParse(benchmark::State &state)
{
    QFile file(largePage().page->metaPath());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        plist_t root = nullptr;
        plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
        benchmark::DoNotOptimize(root);
        plist_free(root);
    }
    setBytes(state);
}
BENCHMARK(BM_LibplistParse)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace
