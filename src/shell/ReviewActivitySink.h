#pragma once

#include "shell/ReviewSection.h"

// What receives the screens' activity reports: the review prompt.
class ReviewActivitySink
{
public:
    virtual ~ReviewActivitySink() = default;

    // shouldShowAlert: whether this report may lead to the review request.
    virtual void updateAndShowRatingIfNeedWithItem(ReviewSection item, bool shouldShowAlert) = 0;
};
