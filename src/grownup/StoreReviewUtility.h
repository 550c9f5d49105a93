#pragma once

#include "shell/ReviewActivitySink.h"

#include <QObject>
#include <QPointer>

class StoryViewController;

// Counts points for what the child does (the program opened, an author or a
// book made, a book left through the editor's back button) and, once they
// reach the threshold as a book is left, asks the grown-ups once for a rating.
// The points (section number to points) and whether the request was made
// live in the preferences. Main thread only.
//
// There is no rating inside the program on this platform: the request is a
// small "Do you like Fablewick?" panel whose "Rate it" opens the configured
// store page behind the adult gate. With no store page configured, or when
// the program was started with "testMode", nothing is shown.
class StoreReviewUtility : public QObject, public ReviewActivitySink
{
    Q_OBJECT
public:
    static constexpr int appOpenedLimit = 40;
    static constexpr int userAddedLimit = 30;
    static constexpr int bookCreatedLimit = 30;
    static constexpr int bookSavedLimit = 30;
    static constexpr int bookSharedLimit = 30;
    static constexpr int appOpenedPoints = 10;
    static constexpr int userAddedPoints = 10;
    static constexpr int bookCreatedPoints = 10;
    static constexpr int bookSavedLimitPoints = 20;
    static constexpr int bookSharedPoints = 40;
    static constexpr int requiredPoints = 30;

    // The program's one counter; tests make their own for a run of their own.
    static StoreReviewUtility &shared();
    StoreReviewUtility() = default;

    // The screen the prompt finds the top screen from.
    void setRootScreen(StoryViewController *root) { m_rootScreen = root; }
    bool isAppOpened() const { return m_isAppOpened; }

    void updateAndShowRatingIfNeedWithItem(ReviewSection item, bool shouldShowAlert) override;
    // The request, without looking at the points.
    void showRatingView();

Q_SIGNALS:
    // The grown-ups were asked (the panel is on screen).
    void ratingViewShown();

private:
    int pointsEarned(ReviewSection item, int current);
    void presentPrompt();

    QPointer<StoryViewController> m_rootScreen;
    bool m_isAppOpened = false;
};
