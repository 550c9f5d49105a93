#pragma once

#include <QString>

// Writes a crash report when the program dies on a fatal signal (segmentation
// fault, bus error, illegal instruction, floating-point error, abort): the user
// identifier, the signal and a backtrace, into a new file of the logs folder.
// The report stays on the machine. After writing it the signal takes its
// default course, so the process still dies as it would have.
class CrashReporter
{
public:
    // Creates the logs folder and arms the handler. The report's file name and
    // its opening lines are prepared here, since little may be done safely once
    // a signal has arrived. Calling it again replaces the earlier settings.
    static void install(const QString &logsFolder, const QString &userIdentifier);
};
