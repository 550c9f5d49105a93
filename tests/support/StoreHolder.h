#pragma once

#include <QProcess>
#include <QString>

namespace fwtest {

// Starts this test program again as a child that holds the lock of the store
// in rootFolder, as a running window does, for that many milliseconds; true
// once the child holds it. The child's program name is this program's.
bool startStoreHolder(QProcess &child, const QString &rootFolder, int milliseconds);

} // namespace fwtest
