#pragma once

#include "shell/StoryPopupViewController.h"

#include <QPointer>

class QAbstractButton;
class QLabel;
class ToggleSwitch;

// The grown-ups' settings, a sheet over the home screen: the sound-effects
// and adult-gate switches (stored at once), rating the program, the tutorial,
// the support form, the privacy statement and the credits, and the version
// line at the bottom. Links whose address is not configured are not shown.
class GrownUpViewControllerNew : public StoryPopupViewController
{
    Q_OBJECT
public:
    static GrownUpViewControllerNew *viewControllerItself();
    // Opens the sheet over the home screen, which the tutorial then shows over.
    static GrownUpViewControllerNew *presentFrom(StoryViewController *home);

    // "Version: 1.2.0" and the legal notice with the given year.
    static QString versionText(const QString &version, int year);

    void soundEffectsSetting(QAbstractButton *sender);
    void adultGateSetting(QAbstractButton *sender);
    void onDone();
    void RateFablewickLink();
    void Tutorial();
    void SupportLink();
    void PrivacyLink();
    void CreditsLink();
    // Chooses the language Fablewick runs in from its next start.
    void LanguageChoice();

protected:
    void viewDidLoad() override;
    void focusFirstControl() override;

private:
    void setTexts();
    void setSwitches();
    void connectRows();
    void hideUnconfiguredLinks();
    void describeRow(const QString &rowName, QLabel *title, QLabel *description);
    void showLanguage();
    void chooseLanguage(const QString &code, const QString &name);

    QPointer<StoryViewController> m_home;
    QPointer<QLabel> m_soundEffectsTitle;
    QPointer<QLabel> m_soundEffectsDescription;
    QPointer<ToggleSwitch> m_soundEffectSwitch;
    QPointer<QLabel> m_adultGateTitle;
    QPointer<QLabel> m_adultGateDescription;
    QPointer<ToggleSwitch> m_adultGateSwitch;
    QPointer<QWidget> m_settingsNav;
    QPointer<QLabel> m_rateLabel;
    QPointer<QLabel> m_rateDescription;
    QPointer<QLabel> m_videoGuideLabel;
    QPointer<QLabel> m_videoGuideDescription;
    QPointer<QLabel> m_supportLabel;
    QPointer<QLabel> m_supportDescription;
    QPointer<QLabel> m_privacyLabel;
    QPointer<QLabel> m_privacyDescription;
    QPointer<QLabel> m_languageLabel;
    QPointer<QLabel> m_languageDescription;
    QPointer<QLabel> m_creditsLabel;
    QPointer<QLabel> m_creditsDescription;
    QPointer<QLabel> m_versionLabel;
};
