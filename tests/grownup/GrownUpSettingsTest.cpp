/*
 * Tests the grown-up settings screen by building a home StoryViewController on the shell screen,
 * presenting the settings over it with open(), finding widgets by outlet name with control(), and
 * driving them with QTest clicks and keys. Results are checked on the widgets, on the shared
 * Preferences, on the service settings ini file that configure() writes, and on desktop addresses
 * recorded by OpenedAddresses. SetUp turns the adult gate off for every test, so rows act at once
 * unless a test turns the gate back on.
 */
#include "grownup/GrownUpViewControllerNew.h"
#include "grownup/AdultGatePopoverViewController.h"
#include "grownup/AlertOnboarding.h"
#include "grownup/CreditsViewController.h"
#include "grownup/SupportRequestController.h"
#include "grownup/ServiceSettings.h"
#include "shell/Preferences.h"
#include "shell/Resources.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryUtils.h"
#include "shell/ToggleSwitch.h"
#include "shell/UserDefaults.h"
#include "support/Eventually.h"
#include "support/OpenedAddresses.h"
#include "support/ShellScreen.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

using fwtest::ShellScreen;


class GrownUpSettingsTest : public ShellScreen
{
protected:
    void SetUp() override
    {
        ShellScreen::SetUp();
        // With the gate off, a click on a link row opens its address directly; the link test
        // relies on this before it turns the gate on itself.
        Preferences::shared().setAdultGate(false);
        m_home = new StoryViewController(&screen());
        m_home->setGeometry(screen().rect());
        m_home->show();
    }

    void configure(const QMap<QString, QString> &values)
    {
        // Only the given keys are written, and keys from earlier calls stay in the file, so tests
        // that loop over cases remove the file first. QSettings writes pending values to disk when
        // it is destroyed at the end of this method.
        QSettings file(ServiceSettings::userFilePath(), QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            file.setValue(it.key(), it.value());
    }

    GrownUpViewControllerNew *open()
    {
        // EXPECT rather than ASSERT, so a failed transition is recorded but the pointer is still
        // returned to the caller.
        GrownUpViewControllerNew *settings = GrownUpViewControllerNew::presentFrom(m_home);
        EXPECT_TRUE(waitForTransitions(settings));
        return settings;
    }

    template <class T = QWidget>
    T *control(GrownUpViewControllerNew *settings, const char *name)
    {
        // T defaults to QWidget. A missing outlet is reported with its name and null is returned,
        // so a test that goes on to use the pointer checks it first, as the switch test does.
        T *found = settings->outlet<T>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Every test presents the settings from this controller, which is sized to the whole screen.
    StoryViewController *m_home = nullptr;
};

TEST_F(GrownUpSettingsTest, SwitchesShowTheStoredValuesAndStoreEveryFlipFromTheRowOrTheSwitch)
{
    // The stored values are set before opening, so the switches must show them: sound on, gate
    // off.
    Preferences::shared().setSoundEffects(true);
    Preferences::shared().setAdultGate(false);
    GrownUpViewControllerNew *settings = open();
    auto *sound = control<ToggleSwitch>(settings, "soundEffectSwitch");
    auto *gate = control<ToggleSwitch>(settings, "adultGateSwitch");
    ASSERT_TRUE(sound && gate);
    EXPECT_TRUE(sound->isChecked());
    EXPECT_FALSE(gate->isChecked());

    // A click on the row rather than on the switch must flip the switch and store the new value at
    // once.
    QTest::mouseClick(control(settings, "soundEffectsRow"), Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_FALSE(sound->isChecked());
    EXPECT_FALSE(Preferences::shared().soundEffects());
    // A click on the switch itself flips it back, and that is stored too.
    QTest::mouseClick(sound, Qt::LeftButton);
    EXPECT_TRUE(Preferences::shared().soundEffects());

    // The row needs keyboard focus for the Space key to reach it.
    control(settings, "adultGateRow")->setFocus();
    QTest::keyClick(control(settings, "adultGateRow"), Qt::Key_Space);
    EXPECT_TRUE(gate->isChecked());
    EXPECT_TRUE(Preferences::shared().adultGate());

    // What was stored is what a new launch reads.
    UserDefaults::resetStandardUserDefaults();
    // After the reset, Preferences reads back from storage: sound was flipped off and then on, and
    // the gate on, so both read true.
    EXPECT_TRUE(Preferences::shared().soundEffects());
    EXPECT_TRUE(Preferences::shared().adultGate());
}

TEST_F(GrownUpSettingsTest, TextsAccessibleNamesAndTheDoneButton)
{
    // The parental gate is marked active before opening, and opening the settings must clear it.
    StoryUtils::sharedUtils().setParentalGateActive(true);
    QPointer<GrownUpViewControllerNew> settings = open();
    EXPECT_FALSE(StoryUtils::sharedUtils().parentalGateActive());
    // Each pair is an outlet name and its expected English label text.
    const std::pair<const char *, const char *> texts[] = {
        {"soundEffectsTitle", "Sound Effects"},
        {"soundEffectsDescription", "Enable or disable the app's built in sound effects"},
        {"adultGateTitle", "Adult Gate"},
        {"adultGateDescription", "Enable or disable the adult gate check feature"},
        {"videoGuideLabel", "View Tutorial"},
        {"videoGuideDescription", "View the onboarding tutorial"},
        {"supportLabel", "Support & Feedback"},
        {"supportDescription", "Having trouble with the app or have a suggestion?"},
    };
    for (const auto &[name, text] : texts)
        EXPECT_EQ(control<QLabel>(settings, name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(control(settings, "videoGuideRow")->accessibleName(), QStringLiteral("View Tutorial"));
    EXPECT_EQ(control(settings, "videoGuideRow")->accessibleDescription(), QStringLiteral("View the onboarding tutorial"));
    EXPECT_EQ(control(settings, "soundEffectSwitch")->accessibleName(), QStringLiteral("Sound Effects"));
    // Only the prefix is checked, because the version and the year depend on the build and the
    // clock.
    EXPECT_TRUE(control<QLabel>(settings, "versionLabel")->text().startsWith(QStringLiteral("Version: ")));

    auto *done = control<QAbstractButton>(settings, "doneButton");
    EXPECT_EQ(done->text(), QStringLiteral("Done"));
    // The visible text and the accessible name differ on purpose, and both are checked.
    EXPECT_EQ(done->accessibleName(), QStringLiteral("Exit Settings"));
    QTest::mouseClick(done, Qt::LeftButton);
    // settings is a QPointer, so it turns null only once the controller has been deleted after
    // Done.
    EXPECT_EVENTUALLY(settings.isNull());
}

TEST_F(GrownUpSettingsTest, VersionLineCarriesTheVersionAndTheYear)
{
    // versionText is a static helper taking the version and the year. For example, "1.4.2" with
    // 2031 must give a line that starts "Version: 1.4.2" and contains "2031" somewhere.
    const QString line = GrownUpViewControllerNew::versionText(QStringLiteral("1.4.2"), 2031);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Version: 1.4.2"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("2031"))) << line.toStdString();
}

TEST_F(GrownUpSettingsTest, LinksShowOnlyWhenConfiguredAndOpenTheirAddressBehindTheGate)
{
    struct Case {
        const char *storePage;
        const char *privacy;
        bool rateShown;
        bool privacyShown;
    };
    // A null address leaves its key unwritten. Nothing configured hides both rows, and secure web
    // addresses show both. An ftp store page and a plain-http privacy page on a public host hide
    // both. A plain-http store page on the loopback host shows the rate row, while a script-scheme
    // privacy address hides the privacy row.
    const Case cases[] = {
        {nullptr, nullptr, false, false},
        {"https://store.example.org/fablewick", "https://example.org/privacy", true, true},
        {"ftp://store.example.org/", "http://example.org/privacy", false, false},
        {"http://127.0.0.1:8080/rate", "javascript:alert(1)", true, false},
    };
    for (const Case &c : cases) {
        // The file is removed each time, because configure only adds keys and the previous case's
        // addresses would otherwise remain.
        QFile::remove(ServiceSettings::userFilePath());
        QMap<QString, QString> values;
        if (c.storePage)
            values.insert(QStringLiteral("links/storePage"), QString::fromLatin1(c.storePage));
        if (c.privacy)
            values.insert(QStringLiteral("links/privacyPolicy"), QString::fromLatin1(c.privacy));
        configure(values);
        GrownUpViewControllerNew *settings = open();
        EXPECT_EQ(control(settings, "rateRow")->isVisible(), c.rateShown) << c.storePage;
        EXPECT_EQ(control(settings, "privacyRow")->isVisible(), c.privacyShown) << c.privacy;
        // The settings are closed and the home is waited for before the next case, so only one
        // settings controller exists at a time.
        settings->closePopup();
        ASSERT_TRUE(waitForTransitions(m_home));
    }

    // The file still holds the last case, so only the rate row is shown, with the loopback
    // address. Opening requests are collected in opened instead of reaching the desktop.
    fwtest::OpenedAddresses desktop;
    GrownUpViewControllerNew *settings = open();
    QTest::mouseClick(control(settings, "rateRow"), Qt::LeftButton);
    // Exactly one address, the configured one, must have been opened.
    ASSERT_EQ(desktop.opened, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:8080/rate"))});

    // With the gate on, nothing opens until a grown-up has passed it.
    Preferences::shared().setAdultGate(true);
    // The gate is turned on while the settings are already open, so it is checked at click time:
    // the count stays at one and the gate popover appears on the screen.
    QTest::mouseClick(control(settings, "rateRow"), Qt::LeftButton);
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_NE(screen().findChild<AdultGatePopoverViewController *>(), nullptr);
}

TEST_F(GrownUpSettingsTest, CreditsShowTheCreditsAndEveryFontLicence)
{
    GrownUpViewControllerNew *settings = open();
    QTest::mouseClick(control(settings, "creditsRow"), Qt::LeftButton);
    // The credits controller is looked for as a child of the settings after the row click.
    auto *credits = settings->findChild<CreditsViewController *>();
    ASSERT_NE(credits, nullptr);
    auto *text = credits->outlet<QTextBrowser>(QStringLiteral("creditsText"));
    ASSERT_NE(text, nullptr);
    const QString shown = text->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Twemoji")));
    // Plain text with no heading markers, so the credits must be rendered rather than shown raw.
    EXPECT_FALSE(shown.contains(QStringLiteral("## ")));
    // Every bundled font's licence is there, in its own words.
    const QDir licences(Resources::folder() + QStringLiteral("/fonts/licenses"));
    // Each .txt file in the bundled font licence folder must be represented by its complete base
    // name, so "A.B.txt" gives "A.B", and by its trimmed first line. An empty folder leaves only
    // the checks above.
    for (const QString &name : licences.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        EXPECT_TRUE(shown.contains(QFileInfo(name).completeBaseName())) << name.toStdString();
        QFile licence(licences.filePath(name));
        ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
        const QString firstLine = QString::fromUtf8(licence.readLine()).trimmed();
        EXPECT_TRUE(shown.contains(firstLine)) << firstLine.toStdString();
    }
}

TEST_F(GrownUpSettingsTest, OnATabletEveryRowShowsWithoutScrolling)
{
    // Both links are configured so that their rows show too and the list is at its longest.
    configure({{QStringLiteral("links/storePage"), QStringLiteral("https://store.example.org/")},
               {QStringLiteral("links/privacyPolicy"), QStringLiteral("https://example.org/privacy")}});
    GrownUpViewControllerNew *settings = open();
    auto *table = control<QScrollArea>(settings, "tableView");
    EXPECT_FALSE(table->verticalScrollBar()->isVisible());
    // The last item, the version label, must end within the visible viewport and not merely inside
    // the scrolled content.
    EXPECT_LE(control(settings, "versionLabel")->geometry().bottom(), table->viewport()->height());
}

TEST_F(GrownUpSettingsTest, ServiceSettingsAcceptOnlyValuesInTheirForm)
{
    // A 48-character lowercase hex app id and a 38-character client id, which are the forms
    // accepted below.
    const QString appId = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef");
    const QString clientId = QStringLiteral("mobile_sdk_client_0123456789abcdef0123");
    struct Case {
        QString url;
        QString appId;
        QString clientId;
        bool configured;
    };
    // Secure web addresses are accepted, and plain http only for the loopback address and
    // localhost. Plain http to another host and a file address are rejected. The app id is
    // rejected when uppercased, cut to 47 characters or empty. The client id is rejected when cut
    // to 37 characters or when its last character is replaced by an uppercase G.
    const Case cases[] = {
        {QStringLiteral("https://help.example.org"), appId, clientId, true},
        {QStringLiteral("http://127.0.0.1:8123"), appId, clientId, true},
        {QStringLiteral("http://localhost:8123"), appId, clientId, true},
        {QStringLiteral("http://help.example.org"), appId, clientId, false},
        {QStringLiteral("file:///etc/passwd"), appId, clientId, false},
        {QStringLiteral("https://help.example.org"), appId.toUpper(), clientId, false},
        {QStringLiteral("https://help.example.org"), appId.left(47), clientId, false},
        {QStringLiteral("https://help.example.org"), appId, clientId.left(37), false},
        {QStringLiteral("https://help.example.org"), appId, clientId.chopped(1) + QLatin1Char('G'), false},
        {QStringLiteral("https://help.example.org"), QString(), clientId, false},
    };
    for (const Case &c : cases) {
        // The file is removed so that each case starts from exactly the three keys written next,
        // including an empty app id.
        QFile::remove(ServiceSettings::userFilePath());
        configure({{QStringLiteral("support/url"), c.url},
                   {QStringLiteral("support/appId"), c.appId},
                   {QStringLiteral("support/clientId"), c.clientId}});
        const ServiceSettings settings = ServiceSettings::current();
        EXPECT_EQ(settings.hasSupportService(), c.configured)
            << c.url.toStdString() << " " << c.appId.toStdString() << " " << c.clientId.toStdString();
        // Only accepted settings are compared, and they must come back unchanged.
        if (c.configured) {
            EXPECT_EQ(settings.supportUrl(), QUrl(c.url));
            EXPECT_EQ(settings.supportAppId(), c.appId);
            EXPECT_EQ(settings.supportClientId(), c.clientId);
        }
    }
}

TEST_F(GrownUpSettingsTest, TheLanguageChosenIsStoredForTheNextStart)
{
    struct Case {
        const char *button;
        const char *stored;
        const char *shown;
    };
    // Each case gives the button text to pick, the language code that must be stored, and the text
    // the row must show afterwards. The computer's-language choice stores an empty string.
    const Case cases[] = {
        {"Español", "es", "Español"},
        {"العربية", "ar", "العربية"},
        {"The computer's language", "", "The computer's language"},
    };
    GrownUpViewControllerNew *settings = open();
    for (const Case &c : cases) {
        // The chooser is opened from the row again for every case and found on the screen, and the
        // button is matched by its visible text.
        QTest::mouseClick(control(settings, "languageRow"), Qt::LeftButton);
        auto *choices = screen().findChild<StoryAlertController *>();
        ASSERT_NE(choices, nullptr);
        QAbstractButton *choice = nullptr;
        for (QAbstractButton *button : choices->actionButtons())
            if (button->text() == QString::fromUtf8(c.button))
                choice = button;
        ASSERT_NE(choice, nullptr) << c.button;
        QTest::mouseClick(choice, Qt::LeftButton);
        EXPECT_EQ(Preferences::shared().language(), QString::fromUtf8(c.stored));
        EXPECT_EQ(control<QLabel>(settings, "languageDescription")->text(), QString::fromUtf8(c.shown));
        // After a choice, one alert must remain: the note that the language applies at the next
        // start. The chooser itself must be gone.
        EXPECT_EVENTUALLY(screen().findChildren<StoryAlertController *>().size() == 1);
        auto *told = screen().findChildren<StoryAlertController *>().value(0);
        ASSERT_NE(told, nullptr);
        EXPECT_TRUE(told->message().contains(QStringLiteral("next time"))) << told->message().toStdString();
        // It is closed and waited out, so the next case's findChild finds the new chooser and not
        // this note.
        told->closePopup();
        EXPECT_EVENTUALLY(screen().findChildren<StoryAlertController *>().isEmpty());
    }
}

TEST_F(GrownUpSettingsTest, ViewTutorialClosesTheSettingsAndSupportOpensTheForm)
{
    QPointer<GrownUpViewControllerNew> settings = open();
    QTest::mouseClick(control(settings, "supportRow"), Qt::LeftButton);
    // The form is shown on the screen rather than inside the settings, so it is searched for
    // there.
    EXPECT_EVENTUALLY(screen().findChild<SupportRequestController *>() != nullptr);
    auto *form = screen().findChild<SupportRequestController *>();
    ASSERT_NE(form, nullptr);
    form->dismissViewController();
    // Dismissing the form must return to the settings, which are still alive.
    ASSERT_TRUE(waitForTransitions(settings));

    // The tutorial is marked as closed before, so View Tutorial must show it anyway.
    Preferences::shared().setOnboardingDismissed(true);
    QTest::mouseClick(control(settings, "videoGuideRow"), Qt::LeftButton);
    // Choosing the tutorial closes the settings; the tutorial then appears as a child of the home.
    EXPECT_EVENTUALLY(settings.isNull());
    auto *tutorial = m_home->findChild<AlertOnboarding *>();
    ASSERT_NE(tutorial, nullptr) << "shown although it was closed before";
    // Done on the first page is the button title the onboarding tests expect when the tutorial is
    // forced.
    EXPECT_EQ(tutorial->buttonBottom()->text(), QStringLiteral("Done"));
}
