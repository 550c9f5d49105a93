/*
 * Funnels quit, session-save, window-close and deactivation signals into one method. That method
 * posts the save notification at most once until the application becomes active again.
 */
#include "shell/SavePageAnnouncer.h"

#include "platform/NotificationCenter.h"
#include "shell/StoryWindow.h"

#include <QGuiApplication>
#include <QSessionManager>

SavePageAnnouncer::SavePageAnnouncer(QObject *parent) : QObject(parent)
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SavePageAnnouncer::applicationWillResignActive);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SavePageAnnouncer::applicationWillResignActive);
    // Every state other than active, including hidden and suspended, counts as leaving.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            applicationDidBecomeActive();
        else
            applicationWillResignActive();
    });
}

void SavePageAnnouncer::watchWindow(StoryWindow *window)
{
    connect(window, &StoryWindow::closing, this, &SavePageAnnouncer::applicationWillResignActive);
}

void SavePageAnnouncer::applicationWillResignActive()
{
    // The flag stays set until applicationDidBecomeActive() clears it. A window close followed by
    // aboutToQuit and commitDataRequest therefore posts once.
    if (m_announced)
        return;
    m_announced = true;
    NotificationCenter::defaultCenter().post(QStringLiteral("SavePageNotification"));
}

void SavePageAnnouncer::applicationDidBecomeActive()
{
    m_announced = false;
}
