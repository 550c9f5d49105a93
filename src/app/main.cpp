#include "app/AppOptions.h"
#include "app/DisplayCheck.h"
#include "app/EditorStart.h"
#include "grownup/StoreReviewUtility.h"
#include "grownup/SupportConfig.h"
#include "library/PackageImportQueue.h"
#include "library/StoryHomeViewController.h"
#include "platform/ProgramVersion.h"
#include "platform/DeviceProfile.h"
#include "platform/MemoryPolicy.h"
#include "platform/Paths.h"
#include "shell/AppDelegate.h"
#include "shell/BackgroundWork.h"
#include "shell/InstanceHandoff.h"
#include "shell/Resources.h"
#include "shell/ReviewActivity.h"
#include "shell/RuntimeFolder.h"
#include "shell/StoryWindow.h"
#include "shell/Translations.h"
#include "store/StoreLock.h"
#include "store/StoreSweeper.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QFileInfo>
#include <QIcon>
#include <QWindow>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>

namespace {
// How long a store held by another process (fablewick-cli) is waited for.
constexpr std::chrono::seconds kStoreWait{10};

QStringList programArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

void applyOptions(const AppOptions &options)
{
    if (!options.deviceName.isEmpty())
        DeviceProfile::setCurrent(*DeviceProfile::fromName(options.deviceName));
    if (!options.dataFolder.isEmpty())
        Paths::setDocumentsFolder(QFileInfo(options.dataFolder).absoluteFilePath());
}

// Said on the terminal and, for someone who started the program from a
// desktop, in a message box.
int failInWindow(const QString &message)
{
    QMessageBox::critical(nullptr, QCoreApplication::translate("main", "Fablewick"), message);
    return fail(QStringLiteral("fablewick: ") + message);
}

QIcon applicationIcon()
{
    QIcon icon;
    const QString folder = Resources::folder() + QStringLiteral("/icons/");
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        icon.addFile(folder + QStringLiteral("fablewick-%1.png").arg(size), QSize(size, size));
    return icon;
}

void bringToFront(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    // X11 window managers honour a request from the window itself.
    if (QWindow *handle = window->windowHandle())
        handle->requestActivate();
}

QStringList absolutePaths(const QStringList &files)
{
    QStringList paths;
    for (const QString &file : files)
        paths.append(QFileInfo(file).absoluteFilePath());
    return paths;
}

void quitAfterFirstFrame(AppDelegate &delegate)
{
    QObject::connect(delegate.window(), &StoryWindow::firstFramePainted, qApp, [] {
        std::printf("first frame\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}
} // namespace

int main(int argc, char **argv)
{
    MemoryPolicy::keepLargePicturesInTheHeap();
    // Over a file-size limit every write then fails with its reason and the
    // program says so, instead of being ended by the signal without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    QString error;
    const std::optional<AppOptions> options = AppOptions::parse(programArguments(argc, argv), error);
    if (!options)
        return fail(QStringLiteral("fablewick: ") + error);
    if (options->help) {
        std::fputs(qPrintable(AppOptions::usage()), stdout);
        return 0;
    }
    const RuntimeFolder runtimeFolder;
    if (!DisplayCheck::displayAvailable())
        return fail(DisplayCheck::missingDisplayMessage());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fablewick"));
    QApplication::setOrganizationName(QStringLiteral("Fablewick"));
    QApplication::setOrganizationDomain(QStringLiteral("fablewick.org"));
    QApplication::setApplicationVersion(ProgramVersion::text());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fablewick.Fablewick"));
    QApplication::setWindowIcon(applicationIcon());
    applyOptions(*options);
    Translations::install(options->language);
    SupportConfig::shared().initialiseSupport();

    // The window keeps the store in memory while it runs, so it is the
    // store's one writer until it quits: another window or a fablewick-cli
    // run waits, then says the store is busy.
    StoryDataManager &root = *StoryDataManager::sharedStoryDataManager();
    // A window already open on this store takes the files and comes to the front.
    InstanceHandoff handoff(root.basePath());
    if (options->openBookAuthor.isEmpty() && handoff.handOff(options->files))
        return 0;
    StoreLock storeLock(root.basePath());
    if (!storeLock.acquire(kStoreWait))
        return failInWindow(storeLock.errorString());
    StoreSweeper sweeper(root.basePath());
    sweeper.sweep();

    AppDelegate::RootScreenFactory rootScreen = [] { return StoryHomeViewController::viewControllerItself(); };
    if (!options->openBookAuthor.isEmpty()) {
        const std::shared_ptr<StoryBook> book =
            EditorStart::findBook(root, options->openBookAuthor, options->openBookTitle, error);
        if (!book)
            return fail(QStringLiteral("fablewick: ") + error);
        rootScreen = [book] { return EditorStart::editorFor(book); };
    }
    ReviewActivity::setSink(&StoreReviewUtility::shared());
    AppDelegate delegate(rootScreen);
    delegate.didFinishLaunching({options->fullScreen});
    StoreReviewUtility::shared().setRootScreen(delegate.window()->rootViewController());
    PackageImportQueue imports(delegate.window()->rootViewController());
    QObject::connect(&delegate, &AppDelegate::urlOpened, &imports,
                     [&imports](const QUrl &url) { imports.enqueue({url.toLocalFile()}); });
    QObject::connect(&handoff, &InstanceHandoff::activationRequested, delegate.window(),
                     [&delegate] { bringToFront(delegate.window()); });
    QObject::connect(&handoff, &InstanceHandoff::filesArrived, &imports, &PackageImportQueue::enqueue);
    handoff.listen();
    for (const QString &file : absolutePaths(options->files))
        delegate.openURL(QUrl::fromLocalFile(file));
    if (options->exitAfterFirstFrame)
        quitAfterFirstFrame(delegate);
    const int status = QApplication::exec();
    // Portraits, covers and thumbnails still being made end here, while the
    // application object and Qt's own pools still stand.
    BackgroundWork::finishAll();
    return status;
}
