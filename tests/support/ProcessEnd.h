#pragma once

class QProcess;

namespace fwtest {

// Asks a helper server to end (SIGTERM), and kills it when it has not ended
// within five seconds; returns once it is gone.
void endProcess(QProcess &process);

} // namespace fwtest
