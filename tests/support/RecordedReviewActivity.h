#pragma once

#include "shell/ReviewActivitySink.h"

#include <vector>

namespace fwtest {

// Receives the screens' activity reports while it lives, in their order.
class RecordedReviewActivity : public ReviewActivitySink
{
public:
    RecordedReviewActivity();
    ~RecordedReviewActivity() override;

    void updateAndShowRatingIfNeedWithItem(ReviewSection item, bool shouldShowAlert) override;

    struct Report {
        ReviewSection section;
        bool mayAsk;
        bool operator==(const Report &) const = default;
    };
    std::vector<Report> reports;
};

} // namespace fwtest
