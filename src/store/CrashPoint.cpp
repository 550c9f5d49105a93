/*
 * Kills the process outright with SIGKILL when FABLEWICK_CRASH_AT names the point reached;
 * otherwise it does nothing.
 */
#include "store/CrashPoint.h"

#include <QtGlobal>

#include <csignal>

namespace CrashPoint {

void reach(const char *point)
{
    if (qEnvironmentVariable("FABLEWICK_CRASH_AT") == QLatin1String(point))
        ::raise(SIGKILL);
}

} // namespace CrashPoint
