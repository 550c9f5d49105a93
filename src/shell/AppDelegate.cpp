/*
 * Launches the application. didFinishLaunching builds the window from the root screen factory,
 * shows it and arms the adult gate. It starts a repeating timer that re-arms the gate, registers
 * the default preferences, and defers the crash reporter until the window paints its first frame.
 * openURL passes files and links on to whatever is connected to urlOpened.
 */
#include "shell/AppDelegate.h"

#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "platform/Paths.h"
#include "shell/CrashReporter.h"
#include "shell/DeviceIdentity.h"
#include "shell/ControlAccessibility.h"
#include "shell/FallbackFonts.h"
#include "shell/SavePageAnnouncer.h"
#include "shell/StoryUtils.h"
#include "shell/StoryViewController.h"
#include "shell/StoryWindow.h"
#include "shell/UsageReporter.h"
#include "shell/Preferences.h"

#include <QDir>
#include <QMetaMethod>

AppDelegate::AppDelegate(RootScreenFactory makeRootScreen, QObject *parent)
    : QObject(parent), m_makeRootScreen(std::move(makeRootScreen))
{
}

AppDelegate::~AppDelegate() = default;

bool AppDelegate::didFinishLaunching(const LaunchOptions &options)
{
    FallbackFonts::install();
    ControlAccessibility::install();
    m_window = std::make_unique<StoryWindow>(DeviceProfile::current());
    m_window->setRootViewController(m_makeRootScreen());
    m_savePageAnnouncer = new SavePageAnnouncer(this);
    m_savePageAnnouncer->watchWindow(m_window.get());
    if (options.fullScreen)
        m_window->showFullScreen();
    else
        m_window->show();
    m_window->activateWindow();

    StoryUtils::sharedUtils().setParentalGateActive(true);
    UsageReporter::start();

    // 18000 ms is 18 s. A QTimer repeats by default, so the gate is re-armed every 18 s until the
    // timer is stopped.
    m_gateTimer.setInterval(gateRearmIntervalMs);
    connect(&m_gateTimer, &QTimer::timeout, this, &AppDelegate::updateElapsedTime);
    m_gateTimer.start();

    Preferences::shared().registerLaunchDefaults();

    // Qt::SingleShotConnection drops the connection after the first emission, so the deferred
    // services start only once even if firstFramePainted comes again.
    connect(m_window.get(), &StoryWindow::firstFramePainted, this, &AppDelegate::startDeferredServices,
            Qt::SingleShotConnection);
    return true;
}

void AppDelegate::startDeferredServices()
{
    // Crash logs go into a Logs folder inside the documents folder.
    const QString logs = QDir(Paths::documentsFolder()).filePath(QStringLiteral("Logs"));
    CrashReporter::install(logs, DeviceIdentity::deviceIdentifier());
    Q_EMIT servicesStarted();
}

bool AppDelegate::openURL(const QUrl &url)
{
    // isSignalConnected tells whether any receiver exists. Without this check, the URL would be
    // emitted to nobody and the answer would still be true.
    if (!isSignalConnected(QMetaMethod::fromSignal(&AppDelegate::urlOpened))) {
        qCWarning(lcShell) << "nothing opens" << url.toDisplayString();
        return false;
    }
    Q_EMIT urlOpened(url);
    return true;
}

void AppDelegate::updateElapsedTime()
{
    // Sets the gate active whether or not it was passed since the last tick.
    StoryUtils::sharedUtils().setParentalGateActive(true);
}
