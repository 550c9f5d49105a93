#include "shell/UsageReporter.h"

#include "platform/Logging.h"

void UsageReporter::start()
{
    qCDebug(lcShell) << "Usage reporter started (events stay on this machine)";
}

void UsageReporter::logEvent(const QString &name, const QVariantMap &params)
{
    // The parameters can name a child's book or author: they are not logged.
    Q_UNUSED(params)
    qCDebug(lcShell) << "Usage event" << name;
}
