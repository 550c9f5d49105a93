#pragma once

#include <QString>

namespace fwtest {

// Stores in the preferences under a FABLEWICK_HOME folder that the first-run
// tutorial has been closed, so a program started there opens on the bare home
// screen. False when the preferences could not be written.
bool markTutorialSeen(const QString &home);

} // namespace fwtest
