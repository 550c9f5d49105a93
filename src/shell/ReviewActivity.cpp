/*
 * Keeps one process-wide, unowned sink pointer and forwards each report to it; with no sink
 * installed, a report is dropped silently.
 */
#include "shell/ReviewActivity.h"

#include "shell/ReviewActivitySink.h"

namespace {
ReviewActivitySink *installedSink = nullptr;
} // namespace

void ReviewActivity::setSink(ReviewActivitySink *sink)
{
    installedSink = sink;
}

ReviewActivitySink *ReviewActivity::sink()
{
    return installedSink;
}

void ReviewActivity::report(ReviewSection item, bool shouldShowAlert)
{
    if (installedSink)
        installedSink->updateAndShowRatingIfNeedWithItem(item, shouldShowAlert);
}
