/*
 * Gives each screen test its own preferences folder through FABLEWICK_HOME, fresh user defaults,
 * and a shown top-level widget sized to the current device profile. TearDown undoes these in
 * reverse order: widget, profile, defaults, then the variable.
 */
#include "support/ShellScreen.h"

#include "shell/Preferences.h"
#include "shell/UserDefaults.h"
#include "shell/StoryViewController.h"

#include <QAbstractAnimation>
#include <QTest>

namespace fwtest {

void ShellScreen::SetUp()
{
    m_previousHome = qgetenv("FABLEWICK_HOME");
    qputenv("FABLEWICK_HOME", m_home.path().toUtf8());
    // The variable is changed first; then defaults are reset and launch defaults registered, so
    // the preferences set below come after that reset.
    UserDefaults::resetStandardUserDefaults();
    Preferences::shared().registerLaunchDefaults();
    Preferences::shared().setSoundEffects(false);
    // The first-run tutorial would cover every screen shown over a home screen.
    Preferences::shared().setOnboardingDismissed(true);
    m_screen = std::make_unique<QWidget>();
    useDevice(DeviceProfile::tablet());
    m_screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_screen.get()));
}

void ShellScreen::TearDown()
{
    m_screen.reset();
    DeviceProfile::setCurrent(m_previousProfile);
    UserDefaults::resetStandardUserDefaults();
    qputenv("FABLEWICK_HOME", m_previousHome);
}

void ShellScreen::useDevice(const DeviceProfile &profile)
{
    DeviceProfile::setCurrent(profile);
    m_screen->setFixedSize(profile.screenSize().toSize());
}

bool ShellScreen::waitForTransitions(QWidget *widget)
{
    // Only animations that are descendants of the widget are seen. qWaitFor processes events while
    // it polls, and false means an animation was still running after 3 s.
    auto running = [widget] {
        const QList<QAbstractAnimation *> animations = widget->findChildren<QAbstractAnimation *>();
        for (const QAbstractAnimation *animation : animations) {
            if (animation->state() == QAbstractAnimation::Running)
                return true;
        }
        return false;
    };
    return QTest::qWaitFor([&] { return !running(); }, 3000);
}

} // namespace fwtest
