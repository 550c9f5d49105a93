/*
 * Builds the grown-ups' settings sheet from its layout. viewDidLoad looks up the named outlets,
 * sets the switches from Preferences, fills the labels and accessible names, connects each row's
 * click to its action, and hides rows with no configured address. Switch changes are written
 * straight to Preferences. Link rows go through ExternalLink, and the tutorial, support, credits
 * and language rows open further screens or sheets. Any outlet may be absent from the layout, so
 * each one is tested before use.
 */
#include "grownup/GrownUpViewControllerNew.h"

#include "grownup/CreditsViewController.h"
#include "grownup/ExternalLink.h"
#include "grownup/OnboardingController.h"
#include "grownup/ServiceSettings.h"
#include "grownup/SettingsRow.h"
#include "grownup/SupportRequestController.h"
#include "platform/ProgramVersion.h"
#include "shell/LayoutLoader.h"
#include "shell/Preferences.h"
#include "shell/StoryUtils.h"
#include "shell/StoryAlertController.h"
#include "shell/ToggleSwitch.h"
#include "shell/Translations.h"

#include <QDate>
#include <QLabel>
#include <QStyle>

GrownUpViewControllerNew *GrownUpViewControllerNew::viewControllerItself()
{
    // Registers the SettingsRow control with the layout loader once, on the first call, before any
    // layout that uses it is built; the static initialiser never runs again.
    static const bool rowsKnown = [] {
        LayoutLoader::registerControl(QStringLiteral("SettingsRow"), [](QWidget *parent) { return new SettingsRow(parent); });
        return true;
    }();
    Q_UNUSED(rowsKnown);
    return StoryViewController::fromLayout<GrownUpViewControllerNew>();
}

GrownUpViewControllerNew *GrownUpViewControllerNew::presentFrom(StoryViewController *home)
{
    // Clears the shared parental-gate flag, then keeps home so Tutorial can still reach it after
    // this sheet has closed.
    StoryUtils::sharedUtils().setParentalGateActive(false);
    GrownUpViewControllerNew *settings = viewControllerItself();
    settings->m_home = home;
    settings->presentPopupFromViewController(home);
    return settings;
}

QString GrownUpViewControllerNew::versionText(const QString &version, int year)
{
    // Both parts are translated before the values are filled in, and the year is passed in instead
    // of read here, so the text can be built for any year.
    return tr("Version: %1").arg(version) + QLatin1Char('\n')
           + tr("© %1 the Fablewick authors. Fablewick is free software: you may share and change it "
                "under the GNU General Public License, version 3 or later.")
                 .arg(year);
}

void GrownUpViewControllerNew::viewDidLoad()
{
    StoryPopupViewController::viewDidLoad();
    // Each outlet is looked up by name once and held in a QPointer, which becomes null if its
    // widget is destroyed.
    m_soundEffectsTitle = outlet<QLabel>(QStringLiteral("soundEffectsTitle"));
    m_soundEffectsDescription = outlet<QLabel>(QStringLiteral("soundEffectsDescription"));
    m_soundEffectSwitch = outlet<ToggleSwitch>(QStringLiteral("soundEffectSwitch"));
    m_adultGateTitle = outlet<QLabel>(QStringLiteral("adultGateTitle"));
    m_adultGateDescription = outlet<QLabel>(QStringLiteral("adultGateDescription"));
    m_adultGateSwitch = outlet<ToggleSwitch>(QStringLiteral("adultGateSwitch"));
    m_settingsNav = outlet(QStringLiteral("settingsNav"));
    m_rateLabel = outlet<QLabel>(QStringLiteral("rateLabel"));
    m_rateDescription = outlet<QLabel>(QStringLiteral("rateDescription"));
    m_videoGuideLabel = outlet<QLabel>(QStringLiteral("videoGuideLabel"));
    m_videoGuideDescription = outlet<QLabel>(QStringLiteral("videoGuideDescription"));
    m_supportLabel = outlet<QLabel>(QStringLiteral("supportLabel"));
    m_supportDescription = outlet<QLabel>(QStringLiteral("supportDescription"));
    m_privacyLabel = outlet<QLabel>(QStringLiteral("privacyLabel"));
    m_privacyDescription = outlet<QLabel>(QStringLiteral("privacyDescription"));
    m_languageLabel = outlet<QLabel>(QStringLiteral("languageLabel"));
    m_languageDescription = outlet<QLabel>(QStringLiteral("languageDescription"));
    m_creditsLabel = outlet<QLabel>(QStringLiteral("creditsLabel"));
    m_creditsDescription = outlet<QLabel>(QStringLiteral("creditsDescription"));
    m_versionLabel = outlet<QLabel>(QStringLiteral("versionLabel"));

    if (auto *done = outlet<QAbstractButton>(QStringLiteral("doneButton"))) {
        done->setText(tr("Done"));
        done->setAccessibleName(tr("Exit Settings"));
        connect(done, &QAbstractButton::clicked, this, &GrownUpViewControllerNew::onDone);
    }
    setSwitches();
    setTexts();
    connectRows();
    hideUnconfiguredLinks();
}

void GrownUpViewControllerNew::setSwitches()
{
    const Preferences &preferences = Preferences::shared();
    if (m_soundEffectSwitch) {
        // The stored value is applied before toggled is connected, so loading it does not write it
        // back to Preferences.
        m_soundEffectSwitch->setCheckedWithoutAnimation(preferences.soundEffects());
        connect(m_soundEffectSwitch, &QAbstractButton::toggled, this,
                [this] { soundEffectsSetting(m_soundEffectSwitch); });
    }
    if (m_adultGateSwitch) {
        m_adultGateSwitch->setCheckedWithoutAnimation(preferences.adultGate());
        connect(m_adultGateSwitch, &QAbstractButton::toggled, this, [this] { adultGateSetting(m_adultGateSwitch); });
    }
}

void GrownUpViewControllerNew::setTexts()
{
    // A text is set only when its label exists in the layout.
    const auto set = [](QLabel *label, const QString &text) {
        if (label)
            label->setText(text);
    };
    set(outlet<QLabel>(QStringLiteral("titleLabel")), tr("Grown-Ups"));
    set(outlet<QLabel>(QStringLiteral("settingsSectionHeader")), tr("Settings"));
    set(outlet<QLabel>(QStringLiteral("linksSectionHeader")), tr("Help and information"));
    set(m_soundEffectsTitle, tr("Sound Effects"));
    set(m_soundEffectsDescription, tr("Enable or disable the app's built in sound effects"));
    set(m_adultGateTitle, tr("Adult Gate"));
    set(m_adultGateDescription, tr("Enable or disable the adult gate check feature"));
    set(m_rateLabel, tr("Rate Fablewick"));
    set(m_rateDescription, tr("Help support and improve Fablewick by rating it in the App Store"));
    set(m_videoGuideLabel, tr("View Tutorial"));
    set(m_videoGuideDescription, tr("View the onboarding tutorial"));
    set(m_supportLabel, tr("Support & Feedback"));
    set(m_supportDescription, tr("Having trouble with the app or have a suggestion?"));
    set(m_privacyLabel, tr("Privacy Statement"));
    set(m_privacyDescription, tr("We care deeply about your children’s privacy. See our Privacy Policy:"));
    set(m_languageLabel, tr("Language"));
    // The language description comes from the stored choice, not from a fixed text.
    showLanguage();
    set(m_creditsLabel, tr("Credits and Licences"));
    set(m_creditsDescription, tr("The pictures, fonts and sounds in Fablewick and who made them"));
    set(m_versionLabel, versionText(ProgramVersion::text(), QDate::currentDate().year()));
    // Rows are described only after their labels are filled, because describeRow copies each
    // label's current text.
    describeRow(QStringLiteral("soundEffectsRow"), m_soundEffectsTitle, m_soundEffectsDescription);
    describeRow(QStringLiteral("adultGateRow"), m_adultGateTitle, m_adultGateDescription);
    describeRow(QStringLiteral("rateRow"), m_rateLabel, m_rateDescription);
    describeRow(QStringLiteral("videoGuideRow"), m_videoGuideLabel, m_videoGuideDescription);
    describeRow(QStringLiteral("supportRow"), m_supportLabel, m_supportDescription);
    describeRow(QStringLiteral("privacyRow"), m_privacyLabel, m_privacyDescription);
    describeRow(QStringLiteral("creditsRow"), m_creditsLabel, m_creditsDescription);
    describeRow(QStringLiteral("languageRow"), m_languageLabel, m_languageDescription);
    // The switches get their own names, apart from their rows.
    if (m_soundEffectSwitch)
        m_soundEffectSwitch->setAccessibleName(tr("Sound Effects"));
    if (m_adultGateSwitch)
        m_adultGateSwitch->setAccessibleName(tr("Adult Gate"));
}

// A row is read as its title, with its description after it.
void GrownUpViewControllerNew::describeRow(const QString &rowName, QLabel *title, QLabel *description)
{
    // With no row or title, nothing is set; a missing description leaves the accessible
    // description untouched.
    QWidget *row = outlet(rowName);
    if (!row || !title)
        return;
    row->setAccessibleName(title->text());
    if (description)
        row->setAccessibleDescription(description->text());
}

void GrownUpViewControllerNew::connectRows()
{
    // Connects a row only when the layout has it as a button; any other row stays unconnected.
    const auto onClick = [this](const QString &rowName, void (GrownUpViewControllerNew::*action)()) {
        if (auto *row = outlet<QAbstractButton>(rowName))
            connect(row, &QAbstractButton::clicked, this, action);
    };
    // A tap on a switch's row flips the switch, with its slide.
    if (auto *row = outlet<QAbstractButton>(QStringLiteral("soundEffectsRow")))
        connect(row, &QAbstractButton::clicked, this, [this] {
            // The switch's toggled connection from setSwitches then stores the new value.
            if (m_soundEffectSwitch)
                m_soundEffectSwitch->toggleAnimated();
        });
    if (auto *row = outlet<QAbstractButton>(QStringLiteral("adultGateRow")))
        connect(row, &QAbstractButton::clicked, this, [this] {
            if (m_adultGateSwitch)
                m_adultGateSwitch->toggleAnimated();
        });
    onClick(QStringLiteral("rateRow"), &GrownUpViewControllerNew::RateFablewickLink);
    onClick(QStringLiteral("videoGuideRow"), &GrownUpViewControllerNew::Tutorial);
    onClick(QStringLiteral("supportRow"), &GrownUpViewControllerNew::SupportLink);
    onClick(QStringLiteral("privacyRow"), &GrownUpViewControllerNew::PrivacyLink);
    onClick(QStringLiteral("creditsRow"), &GrownUpViewControllerNew::CreditsLink);
    onClick(QStringLiteral("languageRow"), &GrownUpViewControllerNew::LanguageChoice);
}

void GrownUpViewControllerNew::hideUnconfiguredLinks()
{
    // Only the rate and privacy rows depend on the settings, each shown only when its address is
    // non-empty; all other rows are left as laid out.
    const ServiceSettings settings = ServiceSettings::current();
    if (QWidget *row = outlet(QStringLiteral("rateRow")))
        row->setVisible(!settings.storePage().isEmpty());
    if (QWidget *row = outlet(QStringLiteral("privacyRow")))
        row->setVisible(!settings.privacyPolicy().isEmpty());
}

void GrownUpViewControllerNew::focusFirstControl()
{
    // Keyboard focus starts on the first settings row.
    if (auto *row = outlet(QStringLiteral("soundEffectsRow")))
        row->setFocus(Qt::OtherFocusReason);
}

void GrownUpViewControllerNew::soundEffectsSetting(QAbstractButton *sender)
{
    // Stored at once, with no confirmation.
    Preferences::shared().setSoundEffects(sender->isChecked());
}

void GrownUpViewControllerNew::adultGateSetting(QAbstractButton *sender)
{
    Preferences::shared().setAdultGate(sender->isChecked());
}

void GrownUpViewControllerNew::onDone()
{
    closePopup();
}

void GrownUpViewControllerNew::RateFablewickLink()
{
    // Passes through the adult gate; openBehindGate drops an empty or invalid address anyway.
    ExternalLink::openBehindGate(this, ServiceSettings::current().storePage());
}

void GrownUpViewControllerNew::PrivacyLink()
{
    ExternalLink::openBehindGate(this, ServiceSettings::current().privacyPolicy());
}

// The settings leave the screen and the tutorial shows over the home screen,
// from its first page, with "Done" on every page.
void GrownUpViewControllerNew::Tutorial()
{
    // home is read into a local before closePopup, so the tutorial call does not rely on this
    // sheet afterwards; the QPointer is null if the home screen is gone.
    QPointer<StoryViewController> home = m_home;
    closePopup();
    // force is true, so the tutorial shows even after it was dismissed or in test mode.
    if (home)
        OnboardingController::showOnboarding(home, true);
}

void GrownUpViewControllerNew::SupportLink()
{
    presentViewController(SupportRequestController::viewControllerItself());
}

void GrownUpViewControllerNew::CreditsLink()
{
    // The credits open as a popup from this sheet, not from the home screen.
    CreditsViewController::viewControllerItself()->presentPopupFromViewController(this);
}

void GrownUpViewControllerNew::showLanguage()
{
    if (!m_languageDescription)
        return;
    // An empty or unknown stored code matches no listed language and keeps the computer's-language
    // text.
    const QString chosen = Preferences::shared().language();
    QString name = tr("The computer's language");
    // The loop does not stop at a match; if codes repeat, the last one wins.
    for (const Translations::Language &language : Translations::languages()) {
        if (language.code == chosen)
            name = language.nativeName;
    }
    m_languageDescription->setText(name);
    // A language's name may run the other way than the screen ("Español" in
    // Arabic): it stays under the row's title all the same.
    m_languageDescription->setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignAbsolute
                                        | Qt::AlignVCenter);
    // Keeps the row's accessible description current when this runs again after a choice, since
    // describeRow runs only once.
    if (QWidget *row = outlet(QStringLiteral("languageRow")))
        row->setAccessibleDescription(name);
}

void GrownUpViewControllerNew::LanguageChoice()
{
    auto *choices = StoryAlertController::alertControllerWithTitle(
        tr("Language"), tr("Fablewick speaks this language from its next start."),
        StoryAlertController::Style::ActionSheet);
    // Each action holds a QPointer, so a choice made after this sheet is destroyed does nothing.
    QPointer<GrownUpViewControllerNew> self(this);
    // The first action stands for an empty code, which means following the computer's language.
    const QString system = tr("The computer's language");
    choices->addAction(system, StoryAlertController::ActionStyle::Default, [self, system] {
        if (self)
            self->chooseLanguage(QString(), system);
    });
    for (const Translations::Language &language : Translations::languages()) {
        choices->addAction(language.nativeName, StoryAlertController::ActionStyle::Default, [self, language] {
            if (self)
                self->chooseLanguage(language.code, language.nativeName);
        });
    }
    choices->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel);
    QWidget *row = outlet(QStringLiteral("languageRow"));
    // The sheet is anchored at the row's rectangle in window coordinates; without the row, an
    // empty rectangle is passed.
    const QRectF source = row ? QRectF(row->mapTo(row->window(), QPoint()), row->size()) : QRectF();
    choices->presentFrom(this, source);
}

void GrownUpViewControllerNew::chooseLanguage(const QString &code, const QString &name)
{
    // Choosing the language already stored does nothing: nothing is written and no message is
    // shown.
    if (code == Preferences::shared().language())
        return;
    Preferences::shared().setLanguage(code);
    showLanguage();
    // Example: choosing "Español" stores its code and says Fablewick will speak Español at its
    // next start; choosing the computer's language stores an empty code and gives the other
    // message.
    const QString message = code.isEmpty()
                                ? tr("Fablewick will follow the computer's language the next time it starts.")
                                : tr("Fablewick will speak %1 the next time it starts.").arg(name);
    StoryAlertController::presentMessage(this, tr("Language"), message, tr("OK"));
}
