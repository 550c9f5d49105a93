#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class SavePageAnnouncer;
class StoryViewController;
class StoryWindow;

// Starts the application: the window with its home screen, the adult gate
// armed and re-armed every 18 seconds, the default preferences, the local
// usage and crash reporters. Holds no story data: the home screen opens the
// store when it needs it.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    using RootScreenFactory = std::function<StoryViewController *()>;
    static constexpr int gateRearmIntervalMs = 18000;

    struct LaunchOptions {
        bool fullScreen = false;
    };

    explicit AppDelegate(RootScreenFactory makeRootScreen, QObject *parent = nullptr);
    ~AppDelegate() override;

    // Runs the launch sequence; always true.
    bool didFinishLaunching(const LaunchOptions &options);
    // A file or link handed to the application goes to whoever takes
    // urlOpened (the book importer); false, with nothing done, while
    // nothing takes it.
    bool openURL(const QUrl &url);

    StoryWindow *window() const { return m_window.get(); }
    // The adult gate's re-arming timer; tests shorten its interval.
    QTimer &elapsedTimeTimer() { return m_gateTimer; }
    // The timer's action: arms the adult gate again.
    void updateElapsedTime();

Q_SIGNALS:
    // The crash reporter is installed with the device identifier (after the
    // first frame, so the keychain never delays the window).
    void servicesStarted();
    // A file or link to open (a book package to import).
    void urlOpened(const QUrl &url);

private:
    void startDeferredServices();

    RootScreenFactory m_makeRootScreen;
    std::unique_ptr<StoryWindow> m_window;
    QTimer m_gateTimer;
    SavePageAnnouncer *m_savePageAnnouncer = nullptr;
};
