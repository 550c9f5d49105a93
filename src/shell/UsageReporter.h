#pragma once

#include <QString>
#include <QVariantMap>

// The usage-event reporter. Events stay on the machine: they are noted in the
// debug log by name only, and nothing is sent anywhere.
class UsageReporter
{
public:
    static void start();
    static void logEvent(const QString &name, const QVariantMap &params = {});
};
