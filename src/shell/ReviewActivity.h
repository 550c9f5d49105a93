#pragma once

#include "shell/ReviewSection.h"

class ReviewActivitySink;

// Where screens report what the child did, for the review prompt. The prompt
// installs itself as the sink; without one, reports go nowhere. Main thread only.
class ReviewActivity
{
public:
    // The sink is not owned; null removes it.
    static void setSink(ReviewActivitySink *sink);
    static ReviewActivitySink *sink();

    static void report(ReviewSection item, bool shouldShowAlert);
};
