#pragma once

// Tests of the start-up recovery end the process at a named point of a
// change, as a kill or a power cut would: FABLEWICK_CRASH_AT names the point.
namespace CrashPoint {

void reach(const char *point);

} // namespace CrashPoint
