#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The application-wide notification centre: parts of the application that
// do not know each other announce events by name ("refreshBooks",
// "SavePageNotification", ...) and whoever cares connects to posted().
// Main thread only, like the screens that listen.
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    static NotificationCenter &defaultCenter();

    void post(const QString &name, const QVariant &object = {});

Q_SIGNALS:
    void posted(const QString &name, const QVariant &object);

private:
    NotificationCenter() = default;
};
