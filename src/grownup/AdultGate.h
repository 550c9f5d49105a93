#pragma once

#include <functional>

class StoryViewController;

// Runs a grown-up action behind the adult gate, as the rules say: the
// grown-up button and sharing ask every time while the adult-gate preference is on;
// the edit buttons ask only while the gate is armed (StoryUtils'
// parentalGateActive). Passing disarms the gate until the shell's next
// re-arming tick and runs the action once the gate has gone; closing the
// gate drops the action.
class AdultGate
{
public:
    enum class Ask { Always, WhenArmed };

    static void guard(StoryViewController *presenter, Ask ask, const std::function<void()> &action);

    // Whether guard() would show the gate now.
    static bool isAsked(Ask ask);
    static bool isSettingOn();
};
