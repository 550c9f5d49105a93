/*
 * Runs an action either at once or behind the adult-gate popover, depending on the preference, the
 * kind of ask and whether the gate is armed. When the gate is shown, the action runs only after
 * the popover reports a pass and has been dismissed.
 */
#include "grownup/AdultGate.h"

#include "grownup/AdultGatePopoverViewController.h"
#include "shell/PopoverTransitioningDelegate.h"
#include "shell/StoryUtils.h"
#include "shell/Preferences.h"

#include <QPointer>

bool AdultGate::isSettingOn()
{
    return Preferences::shared().adultGate();
}

bool AdultGate::isAsked(Ask ask)
{
    if (!isSettingOn())
        return false;
    return ask == Ask::Always || StoryUtils::sharedUtils().parentalGateActive();
}

void AdultGate::guard(StoryViewController *presenter, Ask ask, const std::function<void()> &action)
{
    if (!isAsked(ask)) {
        action();
        return;
    }
    // When the gate must be shown but there is no presenter, the action is dropped.
    if (!presenter)
        return;
    auto *gate = AdultGatePopoverViewController::viewControllerItself();
    gate->setTransitioningDelegate(new PopoverTransitioningDelegate(gate));
    // The QPointer lets the dismissal callback skip the action if the presenter has been destroyed
    // meanwhile.
    const QPointer<StoryViewController> presenterAlive(presenter);
    gate->setCompletionHandler([gate, presenterAlive, action](bool passed) {
        gate->dismissViewController([passed, presenterAlive, action] {
            if (!passed || !presenterAlive)
                return;
            StoryUtils::sharedUtils().setParentalGateActive(false);
            action();
        });
    });
    presenter->presentViewController(gate);
}
