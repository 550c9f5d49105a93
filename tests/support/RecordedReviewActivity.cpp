/*
 * Installs itself as ReviewActivity's sink for its lifetime, clearing it on destruction, and
 * appends each report to reports in arrival order.
 */
#include "support/RecordedReviewActivity.h"

#include "shell/ReviewActivity.h"

namespace fwtest {

RecordedReviewActivity::RecordedReviewActivity()
{
    ReviewActivity::setSink(this);
}

RecordedReviewActivity::~RecordedReviewActivity()
{
    ReviewActivity::setSink(nullptr);
}

void RecordedReviewActivity::updateAndShowRatingIfNeedWithItem(ReviewSection item, bool shouldShowAlert)
{
    reports.push_back({item, shouldShowAlert});
}

} // namespace fwtest
