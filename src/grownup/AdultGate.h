#pragma once

#include <functional>

class StoryViewController;

// Runs a grown-up action behind the adult gate, as the rules say: the
// grown-up button and sharing ask every time while "adultGateSetting" is on;
// the edit buttons ask only while the gate is armed (StoryUtils'
// parentalGateActive). Passing runs the action; closing the gate drops it.
class AdultGate
{
public:
    enum class Ask { Always, WhenArmed };

    static void guard(StoryViewController *presenter, Ask ask, const std::function<void()> &action);
};
