#pragma once

#include "shell/PopoverTransitioningObject.h"

#include <QObject>

// Kept by a screen that presents panels modally: set on the panel with
// setTransitioningDelegate() before presentViewController(), it hands out
// the animators of the presentation and of the dismissal.
class PopoverTransitioningDelegate : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    PopoverTransitioningObject animationControllerForPresentedController() const
    {
        return PopoverTransitioningObject(false);
    }
    PopoverTransitioningObject animationControllerForDismissedController() const
    {
        return PopoverTransitioningObject(true);
    }
};
