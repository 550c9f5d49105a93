#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// A test program can run parts of itself as a child process: a test registers
// a named entry point and starts its own executable with "--child NAME args".
namespace fwtest {

using ChildEntry = std::function<int(const QStringList &args)>;

struct ChildRegistration {
    ChildRegistration(const QString &name, ChildEntry entry);
};

int runChild(const QString &name, const QStringList &args);

// Path of the running test executable, to start it again as a child.
QString selfExecutable();

} // namespace fwtest
