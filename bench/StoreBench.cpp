// Loading many authors and books, and book packages against zip and unzip.
#include "platform/Paths.h"
#include "store/BookPackage.h"
#include "store/StoreRemover.h"
#include "store/StoreSweeper.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A fixed 64 by 64 picture of one colour, given to every author the fixtures add; its content
// plays no part in what is timed.
QImage smallPhoto()
{
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    return photo;
}

// 200 authors; the first has 200 books of three pages each.
struct LargeStore {
    // The store lives in a temporary folder that is removed when the fixture is destroyed, which
    // for a function-local static is at program exit.
    QTemporaryDir dir;
    std::shared_ptr<StoryDataManager> root;
    std::shared_ptr<StoryUser> prolific;

    LargeStore()
    {
        root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), dir.path());
        for (int i = 0; i < 200; ++i)
            root->addUserWithAName(QStringLiteral("Author %1").arg(i), smallPhoto());
        // With 200 authors just added the list is not empty, and the first one is the author who
        // gets all the books.
        prolific = root->users().first();
        prolific->loadBooks();
        for (int b = 0; b < 200; ++b) {
            // The second argument follows the book number from 1 to 10: book 0 gets 1, book 9 gets
            // 10, and book 10 starts again at 1.
            auto book = prolific->addBookWithTitle(QStringLiteral("Book %1").arg(b), 1 + b % 10);
            for (int p = 0; p < 3; ++p)
                book->addPageWithTitle(QStringLiteral("Page %1").arg(p));
        }
    }
};

LargeStore &largeStore()
{
    // Built once, by whichever benchmark calls first, and always before that benchmark's timed
    // loop; every later benchmark reuses the same authors and books.
    static LargeStore store;
    return store;
}

void BM_LoadUsers200(benchmark::State &state)
{
    StoryDataManager &root = *largeStore().root;
    for (auto _ : state) {
        // Each iteration calls loadUsers again on the same manager; passing the size to
        // DoNotOptimize keeps the load from being dropped.
        root.loadUsers();
        benchmark::DoNotOptimize(root.users().size());
    }
}
// Nine repetitions, with only their aggregates (mean, median, spread) reported rather than every
// run.
BENCHMARK(BM_LoadUsers200)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

void BM_LoadBooks200(benchmark::State &state)
{
    StoryUser &user = *largeStore().prolific;
    for (auto _ : state) {
        // The same pattern for one author: the 200 books are loaded again on every iteration.
        user.loadBooks();
        benchmark::DoNotOptimize(user.books().size());
    }
}
BENCHMARK(BM_LoadBooks200)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// The start-up sweep after a clean end: every author and book folder is
// looked into for work an interrupted change left.
void BM_StartSweep200(benchmark::State &state)
{
    const QString root = largeStore().root->basePath();
    for (auto _ : state) {
        // A new sweeper every iteration, so no state from an earlier sweep carries over. The store
        // has no interrupted change in it, so only the looking is timed.
        StoreSweeper sweeper(root);
        sweeper.sweep();
    }
}
BENCHMARK(BM_StartSweep200)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// Before an author with 200 books is removed, every file and folder of
// theirs is checked for removal.
void BM_RemovalCheck200Books(benchmark::State &state)
{
    // All 200 books live under this one folder, and the same folder is checked on every iteration.
    const QString folder = largeStore().prolific->basePath();
    for (auto _ : state)
        benchmark::DoNotOptimize(StoreRemover::firstUnremovable(folder));
}
BENCHMARK(BM_RemovalCheck200Books)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// A 20-page book with a photo, a sticker and a narration on every page, and
// the same folder packed and unpacked by zip and unzip, timed side by side.
struct PackageBook {
    QTemporaryDir dir;
    std::shared_ptr<StoryDataManager> root;
    std::shared_ptr<StoryUser> from;
    std::shared_ptr<StoryUser> to;
    std::shared_ptr<StoryBook> book;

    // The generator is seeded with the size, so a given size gives the same bytes on every run.
    // fillRange writes size / 4 32-bit words: a 1000 * 1000 byte photo is filled as 250000 words.
    static QByteArray noise(qsizetype size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator random(size);
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
        return bytes;
    }

    // Opening write-only replaces any file already at the path.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    PackageBook()
    {
        // Points the program's temporary folder into the fixture's folder, so temporary files made
        // during export and import stay inside it.
        Paths::setTemporaryFolder(dir.path());
        root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), dir.path());
        from = root->addUserWithAName(QStringLiteral("From"), smallPhoto());
        to = root->addUserWithAName(QStringLiteral("To"), smallPhoto());
        from->loadBooks();
        book = from->addBookWithTitle(QStringLiteral("Big"), 3);
        // Each page carries 1000000 + 150000 + 350000 + 20000 = 1520000 bytes, so the 20 pages
        // hold 30400000 bytes, about 30 MB.
        for (int p = 0; p < 20; ++p) {
            auto page = book->addPageWithTitle(QStringLiteral("Page %1").arg(p));
            // Pictures and narrations are compressed already: random bytes stand in.
            write(page->imagesFolderPath() + QStringLiteral("/photo.png"), noise(1000 * 1000));
            write(page->imagesFolderPath() + QStringLiteral("/sticker.png"), noise(150 * 1000));
            write(page->recordingPath(), noise(350 * 1000));
            write(page->coverImagePath(), noise(20 * 1000));
        }
    }
};

PackageBook &packageBook()
{
    // Built on first use by any of the four package benchmarks; later ones reuse the same book and
    // folder.
    static PackageBook book;
    return book;
}

void BM_PackageExport(benchmark::State &state)
{
    // Each iteration exports the whole book again.
    for (auto _ : state)
        benchmark::DoNotOptimize(packageBook().book->exportBookAsFablewick());
}
BENCHMARK(BM_PackageExport)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_PackageImport(benchmark::State &state)
{
    PackageBook &fixture = packageBook();
    // The package is made once, before the loop and outside the timing, then imported again on
    // every iteration.
    const QString package = *fixture.book->exportBookAsFablewick();
    for (auto _ : state) {
        // The target author's books are loaded again before each import inside the timed loop, so
        // that load is part of every measurement.
        fixture.to->loadBooks();
        benchmark::DoNotOptimize(BookPackage::importInto(*fixture.to, package));
    }
}
BENCHMARK(BM_PackageImport)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// Runs the program in the given folder and waits with no time limit. A nonzero exit code marks the
// benchmark as failed with that reason.
void runTool(benchmark::State &state, const QString &program, const QStringList &arguments, const QString &folder)
{
    for (auto _ : state) {
        // A fresh process on every iteration, so starting the tool is part of the measured wall
        // time.
        QProcess process;
        process.setWorkingDirectory(folder);
        process.start(program, arguments);
        process.waitForFinished(-1);
        if (process.exitCode() != 0)
            state.SkipWithError("tool failed");
    }
}

void BM_ZipDashR(benchmark::State &state)
{
    PackageBook &fixture = packageBook();
    const QString archive = fixture.dir.filePath(QStringLiteral("reference.zip"));
    // Removed once before timing; inside the loop the shell also removes it before each zip.
    QFile::remove(archive);
    // zip -r adds to an existing archive; each round writes a new one.
    runTool(state, QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("rm -f '%1' && zip -q -r '%1' '%2'").arg(archive, fixture.book->_id())},
            fixture.from->basePath());
}
BENCHMARK(BM_ZipDashR)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_Unzip(benchmark::State &state)
{
    PackageBook &fixture = packageBook();
    // The archive BM_ZipDashR writes. If that benchmark has not run, an archive is made here
    // outside the timing, with the same zip options and folder.
    const QString archive = fixture.dir.filePath(QStringLiteral("reference.zip"));
    if (!QFile::exists(archive)) {
        QProcess zip;
        zip.setWorkingDirectory(fixture.from->basePath());
        zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), archive, fixture.book->_id()});
        zip.waitForFinished(-1);
    }
    const QString target = fixture.dir.filePath(QStringLiteral("unzipped"));
    // With -o unzip overwrites without asking, so every iteration after the first unpacks over the
    // previous copy in this same folder.
    QDir().mkpath(target);
    runTool(state, QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), archive}, target);
}
BENCHMARK(BM_Unzip)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace
