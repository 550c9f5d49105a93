#pragma once

#include "library/BookAction.h"

// Told which action the book actions popover chose.
class StoryBookPopoverViewControllerDelegate
{
public:
    virtual ~StoryBookPopoverViewControllerDelegate() = default;
    virtual void didChooseActionWithBookaction(BookAction action) = 0;
};
