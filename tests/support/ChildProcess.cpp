/*
 * Keeps a process-wide table from names to entry points; registering stores an entry, and runChild
 * looks one up and returns its result.
 */
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QHash>

#include <cstdio>

namespace fwtest {

namespace {
QHash<QString, ChildEntry> &registry()
{
    static QHash<QString, ChildEntry> entries;
    return entries;
}
} // namespace

ChildRegistration::ChildRegistration(const QString &name, ChildEntry entry)
{
    registry().insert(name, std::move(entry));
}

int runChild(const QString &name, const QStringList &args)
{
    const auto it = registry().constFind(name);
    if (it == registry().constEnd()) {
        std::fprintf(stderr, "unknown child entry %s\n", qPrintable(name));
        // An unknown name prints a message and gives exit code 2.
        return 2;
    }
    return (*it)(args);
}

QString selfExecutable()
{
    return QCoreApplication::applicationFilePath();
}

} // namespace fwtest
