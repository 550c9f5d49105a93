/*
 * A test first screen loaded from a fixture layout whose buttons, wired by outlet name in
 * viewDidLoad, each open a piece of the shell: the panel as a modal presentation through a popover
 * transition or as a popup, an alert, an action sheet anchored on its button, and a progress
 * overlay that counts itself to the end and dismisses.
 */
#include "support/PlaceholderHomeViewController.h"

#include "TestPaths.h"
#include "shell/LayoutLoader.h"

#include "support/PlaceholderPanelViewController.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryImageButton.h"
#include "shell/StoryProgressOverlay.h"

#include <QTimer>

namespace {
constexpr int kProgressSteps = 20;
constexpr int kProgressStepMs = 100;
} // namespace

PlaceholderHomeViewController *PlaceholderHomeViewController::viewControllerItself()
{
    // The fixture layout folder must be registered before fromLayout looks the layout up.
    LayoutLoader::addLayoutFolder(QStringLiteral(FABLEWICK_TEST_FIXTURES_DIR "/layouts"));
    return fromLayout<PlaceholderHomeViewController>();
}

void PlaceholderHomeViewController::viewDidLoad()
{
    // Each pair maps an outlet name in the layout to the slot its click runs.
    const std::pair<const char *, void (PlaceholderHomeViewController::*)()> actions[] = {
        {"btnGrownups", &PlaceholderHomeViewController::showGrownUps},
        {"btnPanel", &PlaceholderHomeViewController::showPanel},
        {"btnAlert", &PlaceholderHomeViewController::showAlert},
        {"btnChoices", &PlaceholderHomeViewController::showChoices},
        {"btnProgress", &PlaceholderHomeViewController::showProgress},
    };
    for (const auto &[name, action] : actions) {
        // A button missing from the layout is skipped rather than treated as an error.
        if (auto *button = outlet<QAbstractButton>(QLatin1String(name)))
            connect(button, &QAbstractButton::clicked, this, action);
    }
}

void PlaceholderHomeViewController::showGrownUps()
{
    auto *panel = PlaceholderPanelViewController::viewControllerItself();
    // The delegate is a member, so it stays alive as long as this controller, which presents the
    // panel through it.
    panel->setTransitioningDelegate(&m_transitioningDelegate);
    presentViewController(panel);
}

void PlaceholderHomeViewController::showPanel()
{
    PlaceholderPanelViewController::viewControllerItself()->presentPopupFromViewController(this);
}

void PlaceholderHomeViewController::showAlert()
{
    auto *alert = StoryAlertController::alertControllerWithTitle(
        tr("Hello!"), tr("This is how the application asks before it does something."),
        StoryAlertController::Style::Alert);
    alert->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel);
    alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
    alert->presentFrom(this);
}

void PlaceholderHomeViewController::showChoices()
{
    auto *sheet = StoryAlertController::alertControllerWithTitle(tr("What next?"), QString(),
                                                                 StoryAlertController::Style::ActionSheet);
    sheet->addAction(tr("Read"), StoryAlertController::ActionStyle::Default);
    sheet->addAction(tr("Share"), StoryAlertController::ActionStyle::Default);
    sheet->addAction(tr("Delete"), StoryAlertController::ActionStyle::Destructive);
    sheet->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel);
    // Without the button the rect stays empty; with it the button's corner is mapped into window
    // coordinates so the sheet points at it.
    QRectF source;
    if (auto *button = outlet<QWidget>(QStringLiteral("btnChoices")))
        source = QRectF(button->mapTo(window(), QPoint(0, 0)), button->size());
    sheet->presentFrom(this, source);
}

void PlaceholderHomeViewController::showProgress()
{
    StoryProgressOverlay *overlay = StoryProgressOverlay::showOver(this);
    // Parenting the timer to the overlay ties its lifetime to the overlay's.
    auto *ticker = new QTimer(overlay);
    ticker->setInterval(kProgressStepMs);
    // step lives in the lambda; with 20 steps every 100 ms the bar fills in about two seconds and
    // the overlay is dismissed on the last one.
    connect(ticker, &QTimer::timeout, overlay, [overlay, step = 0]() mutable {
        overlay->setProgress(++step, kProgressSteps);
        if (step == kProgressSteps)
            overlay->dismiss();
    });
    ticker->start();
}
