#pragma once

#include <QObject>

class StoryWindow;

// Posts "SavePageNotification" when the application may be about to stop:
// its window is closed, the session ends (aboutToQuit, commitDataRequest) or
// it stops being the active application. One leaving posts once, however
// many of these signals it raises (closing the window also deactivates the
// application and quits it); becoming active again starts a new leaving.
class SavePageAnnouncer : public QObject
{
    Q_OBJECT
public:
    explicit SavePageAnnouncer(QObject *parent = nullptr);

    // Also listens to the window's closing().
    void watchWindow(StoryWindow *window);

    // The application is leaving the foreground or ending.
    void applicationWillResignActive();
    void applicationDidBecomeActive();

private:
    bool m_announced = false;
};
