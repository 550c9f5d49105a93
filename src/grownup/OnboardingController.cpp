/*
 * Shows the tutorial card over a root widget. Nine fixed pages, each an image name with a title
 * and text marked for translation, are turned into Alert entries each time a card is built.
 * showOnboarding reuses a card already over the root; otherwise it builds one, sets its look and
 * button titles, and shows it. Without force it does nothing once the tutorial was dismissed or in
 * test mode.
 */
#include "grownup/OnboardingController.h"

#include "grownup/AdultGatePopoverViewController.h"
#include "grownup/AlertOnboarding.h"
#include "shell/Preferences.h"

#include <QCoreApplication>

namespace {
// Plain char pointers keep the table constexpr; the texts are translated only when read.
struct TutorialPage {
    const char *image;
    const char *title;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks the strings for extraction. onboardingText translates them in the
// same "OnboardingController" context, which must match for the lookups to succeed.
constexpr TutorialPage kTutorialPages[] = {
    {"Tutorial 01 - Create Author", QT_TRANSLATE_NOOP("OnboardingController", "CREATE AUTHORS"),
     QT_TRANSLATE_NOOP("OnboardingController",
                       "Create as many authors as you need. Each author will get their own library of books.")},
    {"Tutorial 02 - Create Book", QT_TRANSLATE_NOOP("OnboardingController", "CREATE BOOKS"),
     QT_TRANSLATE_NOOP("OnboardingController",
                       "Create a book under your new author, type in a book title, and choose a cover colour.")},
    {"Tutorial 03 - Drawing", QT_TRANSLATE_NOOP("OnboardingController", "DRAW ANYTHING"),
     QT_TRANSLATE_NOOP("OnboardingController", "Use different brush styles and colours to create unique page art. "
                                               "Use the eraser to erase any brush strokes.")},
    {"Tutorial 04 - Backgrounds", QT_TRANSLATE_NOOP("OnboardingController", "ADD BACKGROUNDS"),
     QT_TRANSLATE_NOOP("OnboardingController",
                       "Select from Fablewick's pre-selected set of backgrounds or use your own from the photo "
                       "library or camera. Drawings and stickers will always appear in front of the background.")},
    {"Tutorial 05 - Stickers", QT_TRANSLATE_NOOP("OnboardingController", "ADD STICKERS & PICTURES"),
     QT_TRANSLATE_NOOP("OnboardingController", "Select from dozens of fun pre-selected stickers, or add your own "
                                               "pictures from the camera or photo library.")},
    {"Tutorial 06 - Text", QT_TRANSLATE_NOOP("OnboardingController", "ADD TEXT"),
     QT_TRANSLATE_NOOP("OnboardingController", "There are two ways to add text to your book: add text to the "
                                               "canvas with the text tool, or use page subtitles in the page manager.")},
    {"Tutorial 07 - Audio", QT_TRANSLATE_NOOP("OnboardingController", "RECORD AUDIO"),
     QT_TRANSLATE_NOOP("OnboardingController",
                       "Record audio for any page. Preview and re-record to get it just right!")},
    {"Tutorial 08 - Pages", QT_TRANSLATE_NOOP("OnboardingController", "ADD PAGES"),
     QT_TRANSLATE_NOOP("OnboardingController",
                       "Add additional pages, navigate, reorder, duplicate, and delete pages in the page manager.")},
    {"Tutorial 09 - Share", QT_TRANSLATE_NOOP("OnboardingController", "SHARE YOUR WORK"),
     QT_TRANSLATE_NOOP("OnboardingController", "Share your book in movie, PDF, or image sequence formats with "
                                               "AirDrop, email, or any of your favourite apps.")},
};

QString onboardingText(const char *source)
{
    // Returns the source text unchanged when no translation for it is installed.
    return QCoreApplication::translate("OnboardingController", source);
}

QList<Alert> tutorialAlerts()
{
    QList<Alert> alerts;
    // Built anew on every call, so the texts follow the translation loaded at that moment; image
    // names stay untranslated.
    for (const TutorialPage &page : kTutorialPages)
        alerts.append({QString::fromLatin1(page.image), onboardingText(page.title), onboardingText(page.text)});
    return alerts;
}

// The card already over the root, if one is there and not on its way out.
AlertOnboarding *shownOnboarding(QWidget *root)
{
    // Only direct children of root are searched, and a card that reports it is closing is passed
    // over, so a fresh one gets built.
    const QList<AlertOnboarding *> cards = root->findChildren<AlertOnboarding *>(Qt::FindDirectChildrenOnly);
    for (AlertOnboarding *card : cards) {
        if (!card->isClosing())
            return card;
    }
    return nullptr;
}
} // namespace

AlertOnboarding *OnboardingController::showOnboarding(QWidget *root, bool force)
{
    // A null root gives null.
    if (!root)
        return nullptr;
    // force, as used by the settings' tutorial row, skips both checks; reuse of a shown card still
    // applies.
    if (!force && (Preferences::shared().onboardingDismissed() || AdultGatePopoverViewController::launchedInTestMode()))
        return nullptr;
    // Returns the card already shown instead of stacking a second one, with its button titles left
    // unchanged even when force differs.
    if (AlertOnboarding *shown = shownOnboarding(root))
        return shown;
    auto *alert = new AlertOnboarding(tutorialAlerts());
    // The configuration is edited by reference before showOver, so the card first appears with
    // this look.
    AlertOnboarding::Configuration &look = alert->configuration();
    look.colorForAlertViewBackground = Qt::white;
    look.colorButtonBottomBackground = QColor(52, 152, 219);
    look.colorButtonText = Qt::white;
    look.colorTitleLabel = QColor::fromRgbF(0.18f, 0.24f, 0.31f);
    look.colorDescriptionLabel = QColor::fromRgbF(0.22f, 0.28f, 0.36f);
    look.colorPageIndicator = QColor::fromRgbF(0.93f, 0.94f, 0.95f);
    look.colorCurrentPageIndicator = QColor::fromRgbF(0.5f, 0.55f, 0.55f);
    look.percentageRatioHeight = 0.8;
    look.percentageRatioWidth = 0.8;
    // A forced showing labels the skip button "Done", the same as the got-it button; otherwise it
    // reads "Skip Tutorial".
    look.titleSkipButton = force ? onboardingText(QT_TRANSLATE_NOOP("OnboardingController", "Done"))
                                 : onboardingText(QT_TRANSLATE_NOOP("OnboardingController", "Skip Tutorial"));
    look.titleGotItButton = onboardingText(QT_TRANSLATE_NOOP("OnboardingController", "Done"));
    alert->showOver(root);
    return alert;
}
