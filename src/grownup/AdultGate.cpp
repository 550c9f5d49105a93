#include "grownup/AdultGate.h"

void AdultGate::guard(StoryViewController * /*presenter*/, Ask /*ask*/, const std::function<void()> &action)
{
    action();
}
