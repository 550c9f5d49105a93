#pragma once

// The scheduling niceness of the calling thread. On Linux each thread has a
// nice value of its own, which the threads it starts inherit; QThread's
// priorities have no effect there. Elsewhere the value reads 0 and is kept.
class ThreadNiceness
{
public:
    static constexpr int nicest = 19;

    static int current();
    // Makes the calling thread at least that nice; never less nice, which
    // only a privileged process could undo. False when it could not be set.
    static bool raiseTo(int niceness);
};
