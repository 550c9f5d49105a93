/*
 * Adds points per kind of activity into a map kept in the preferences. When a call that allows it
 * brings the total to requiredPoints, the request is marked as made and a rating panel follows
 * after a delay. The panel is shown over the top screen of the root screen and opens the store
 * page behind the adult gate.
 */
#include "grownup/StoreReviewUtility.h"

#include "grownup/AdultGatePopoverViewController.h"
#include "grownup/ExternalLink.h"
#include "grownup/ServiceSettings.h"
#include "platform/Logging.h"
#include "shell/Preferences.h"
#include "shell/StoryAlertController.h"

#include <QTimer>

namespace {

// The prompt waits for the screen being left to finish its fade.
constexpr int kReviewPromptDelayMs = StoryViewController::crossDissolveMs + 100;

QString reviewKey(ReviewSection item)
{
    // The map's key is the section's enum value written in decimal.
    return QString::number(static_cast<int>(item));
}

int reviewTotal(const QMap<QString, int> &completion)
{
    int total = 0;
    for (const int points : completion)
        total += points;
    return total;
}

} // namespace

StoreReviewUtility &StoreReviewUtility::shared()
{
    static StoreReviewUtility utility;
    return utility;
}

// Each section stops earning once its stored points reach its limit. The opened section still
// earns 10 on the first call of a run, even at 40 or more, because m_isAppOpened is still false
// then.
int StoreReviewUtility::pointsEarned(ReviewSection item, int current)
{
    switch (item) {
    case ReviewSection::appOpened:
        if (current >= appOpenedLimit && m_isAppOpened)
            return 0;
        m_isAppOpened = true;
        return appOpenedPoints;
    case ReviewSection::userAdded:
        return current >= userAddedLimit ? 0 : userAddedPoints;
    case ReviewSection::bookCreated:
        return current >= bookCreatedLimit ? 0 : bookCreatedPoints;
    case ReviewSection::bookSaved:
        return current >= bookSavedLimit ? 0 : bookSavedLimitPoints;
    case ReviewSection::bookShared:
        return current >= bookSharedLimit ? 0 : bookSharedPoints;
    }
    return 0;
}

void StoreReviewUtility::updateAndShowRatingIfNeedWithItem(ReviewSection item, bool shouldShowAlert)
{
    Preferences &preferences = Preferences::shared();
    QMap<QString, int> completion = preferences.reviewCompletion();
    const QString key = reviewKey(item);
    // Example: a first book share finds 0 stored and earns 40; the total of 40 reaches 30, so the
    // request can be shown.
    completion[key] = completion.value(key) + pointsEarned(item, completion.value(key));
    preferences.setReviewCompletion(completion);
    const int total = reviewTotal(completion);
    qCDebug(lcGrownup) << "review points" << total << "of" << requiredPoints;
    if (total < requiredPoints || preferences.appRatingStatus() || !shouldShowAlert)
        return;
    // Marked before showRatingView checks test mode and the store page, so the request counts as
    // made even when nothing is shown.
    preferences.setAppRatingStatus(true);
    showRatingView();
}

void StoreReviewUtility::showRatingView()
{
    if (AdultGatePopoverViewController::launchedInTestMode() || ServiceSettings::current().storePage().isEmpty())
        return;
    QTimer::singleShot(kReviewPromptDelayMs, this, &StoreReviewUtility::presentPrompt);
}

void StoreReviewUtility::presentPrompt()
{
    // Without a root screen, or with nothing presented on it, the prompt is dropped and
    // ratingViewShown is not emitted.
    StoryViewController *over = m_rootScreen ? m_rootScreen->topPresentedViewController() : nullptr;
    if (!over)
        return;
    auto *prompt = StoryAlertController::alertControllerWithTitle(
        tr("Do you like Fablewick?"),
        tr("Grown-ups: a rating helps other families find Fablewick. It takes a minute."),
        StoryAlertController::Style::Alert);
    // The action runs later, so the guarded pointer lets it do nothing if the screen has gone by
    // then.
    QPointer<StoryViewController> presenter(over);
    prompt->addAction(tr("Rate it"), StoryAlertController::ActionStyle::Default, [presenter] {
        if (presenter)
            ExternalLink::openBehindGate(presenter, ServiceSettings::current().storePage());
    });
    prompt->addAction(tr("Not now"), StoryAlertController::ActionStyle::Cancel);
    prompt->presentFrom(over);
    Q_EMIT ratingViewShown();
}
