// Budgets of importing book packages.
//
// StoreImport: a 20-page package of about 30 MB (pictures that do not
// compress) unpacked into an author by the store alone.
// PickerImport: the same package through the window: from the tap on the
// author in "Pick an Author" (opened by the import queue over the author's
// library) until the library shows the book's tile. Budget: <= 1.5 x
// StoreImport (compare the two lines).
// Handoff: the real program runs on a store; a later program is started with
// the package and hands it over; from its start until it ends, which it does
// once the running window has answered that it took the file. Budget:
// <= 300 ms.
#include "library/AuthorsViewController.h"
#include "library/PackageImportQueue.h"
#include "library/StoryBookButton.h"
#include "library/StoryBookCell.h"
#include "library/StoryLibraryViewController.h"
#include "platform/DeviceProfile.h"
#include "platform/Paths.h"
#include "shell/InstanceHandoff.h"
#include "shell/StoryWindow.h"
#include "shell/TileGridView.h"
#include "store/BookPackage.h"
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
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 20;
constexpr int kPictureBytes = 1500 * 1000;
constexpr double kHandoffBudgetMs = 300;

// A store with the package's author (Mia) and one to import into (Leo), and
// the package; made once for all benchmarks.
class ImportStore
{
public:
    static ImportStore &shared()
    {
        static ImportStore store;
        return store;
    }

    std::shared_ptr<StoryUser> freshLeo() const
    {
        auto root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), m_dir.path());
        StoryDataManager::setSharedStoryDataManager(root);
        root->loadUsers();
        for (const auto &user : root->users()) {
            if (user->name() == QStringLiteral("Leo")) {
                QDir(user->basePath() + QLatin1Char('/') + m_bookId).removeRecursively();
                user->setBooks({});
                user->save();
                user->loadBooks();
                return user;
            }
        }
        return nullptr;
    }

    const QString &package() const { return m_package; }
    QString documents() const { return m_dir.path(); }
    QString storeFolder() const { return m_dir.filePath(QStringLiteral("Data")); }

private:
    ImportStore()
    {
        Paths::setDocumentsFolder(m_dir.path());
        auto root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), m_dir.path());
        root->addUserWithAName(QStringLiteral("Leo"), QImage());
        auto mia = root->addUserWithAName(QStringLiteral("Mia"), QImage());
        mia->loadBooks();
        auto book = mia->addBookWithTitle(QStringLiteral("Big Sea"), 4);
        QByteArray noise(kPictureBytes, Qt::Uninitialized);
        for (int i = 0; i < kPages; ++i) {
            auto page = book->addPageWithTitle(QStringLiteral("Page %1").arg(i));
            QRandomGenerator(quint32(i)).fillRange(reinterpret_cast<quint32 *>(noise.data()), kPictureBytes / 4);
            QDir().mkpath(page->imagesFolderPath());
            QFile picture(page->imagesFolderPath() + QStringLiteral("/photo.png"));
            if (picture.open(QIODevice::WriteOnly))
                picture.write(noise);
        }
        m_bookId = book->_id();
        m_package = m_packages.filePath(m_bookId + QStringLiteral(".fablewick"));
        BookPackage::exportBookTo(*book, m_package);
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_packages;
    QString m_bookId;
    QString m_package;
};

void StoreImport(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto leo = ImportStore::shared().freshLeo();
        state.ResumeTiming();
        if (!BookPackage::importInto(*leo, ImportStore::shared().package()))
            state.SkipWithError("the import failed");
    }
    state.counters["package_MB"] = double(QFileInfo(ImportStore::shared().package()).size()) / 1e6;
}
BENCHMARK(StoreImport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

StoryBookCell *leoCell(AuthorsViewController *picker)
{
    for (StoryBookCell *cell : picker->cells()) {
        if (cell->name() == QStringLiteral("Leo"))
            return cell;
    }
    return nullptr;
}

bool bookTileShown(StoryLibraryViewController *library)
{
    auto *tile = qobject_cast<StoryBookButton *>(library->collectionView()->tileAt(0));
    return tile && tile->isVisible() && tile->name() == QStringLiteral("Big Sea");
}

void PickerImport(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    for (auto _ : state) {
        auto leo = ImportStore::shared().freshLeo();
        StoryWindow window(DeviceProfile::current());
        auto *library = StoryLibraryViewController::viewControllerItself();
        library->setUser(leo);
        window.setRootViewController(library);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            state.SkipWithError("the window did not show");
            break;
        }
        PackageImportQueue queue(library);
        queue.enqueue({ImportStore::shared().package()});
        QPointer<AuthorsViewController> picker = queue.picker();
        StoryBookCell *cell = nullptr;
        if (!QTest::qWaitFor([&] { return picker && (cell = leoCell(picker)) && cell->isVisible(); }, 5000)) {
            state.SkipWithError("the picker did not show Leo");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        cell->click();
        const bool shown = QTest::qWaitFor([&] { return bookTileShown(library); }, 10000);
        window.viewport()->repaint();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!shown)
            state.SkipWithError("the library did not show the book");
    }
}
BENCHMARK(PickerImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

void Handoff(benchmark::State &state)
{
    const ImportStore &store = ImportStore::shared();
    QProcess window;
    window.start(QStringLiteral(FABLEWICK_APP_PATH), {QStringLiteral("--data"), store.documents()});
    const InstanceHandoff handoff(store.storeFolder());
    if (!QTest::qWaitFor([&] { return handoff.handOff({}); }, 30000)) {
        state.SkipWithError("the window did not answer");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QProcess later;
        later.start(QStringLiteral(FABLEWICK_APP_PATH), {QStringLiteral("--data"), store.documents(), store.package()});
        // It ends once the running window has answered that it took the file.
        const bool ended = later.waitForFinished(10000);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!ended || later.exitCode() != 0)
            state.SkipWithError("the hand-off did not arrive");
    }
    state.counters["budget_ms"] = kHandoffBudgetMs;
    window.terminate();
    window.waitForFinished();
}
BENCHMARK(Handoff)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

} // namespace
