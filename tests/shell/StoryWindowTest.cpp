/*
 * Launches the application delegate with a placeholder home screen and checks the window it
 * builds. One test scales the 1024×768 point screen into windows of other sizes, centres it with
 * bars, and clicks through the scaled view. Another checks what launch sets up: the parental gate,
 * registered defaults, the device's own layout, the gate-rearming timer, and handing off files to
 * open. Others check that the save-page notification is posted once per leaving and that Tab moves
 * focus through the scaled view. Every test goes through launch(), which returns only after the
 * window has been exposed.
 */
#include "platform/NotificationCenter.h"
#include "shell/AppDelegate.h"
#include "support/PlaceholderHomeViewController.h"
#include "shell/SavePageAnnouncer.h"
#include "shell/StoryButton.h"
#include "shell/StoryUtils.h"
#include "shell/StoryWindow.h"
#include "shell/Preferences.h"
#include "shell/UserDefaults.h"
#include "support/ShellScreen.h"

#include <QSet>
#include <QTest>

using fwtest::ShellScreen;

namespace {

class StoryWindowTest : public ShellScreen
{
protected:
    // Builds a delegate whose home screen comes from the placeholder factory and runs the launch
    // step with no options. The caller holds the returned delegate for the whole test.
    std::unique_ptr<AppDelegate> launch()
    {
        auto delegate = std::make_unique<AppDelegate>(
            [] { return PlaceholderHomeViewController::viewControllerItself(); });
        delegate->didFinishLaunching({});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(delegate->window()));
        return delegate;
    }
};

TEST_F(StoryWindowTest, ScaledWindowKeepsTheScreensProportionsAndItsPoints)
{
    struct Case {
        QSize window;
        qreal scale;
    };
    // Each scale is window height over 768, because both wider windows are bound by height. For
    // 1920×1080 the scale is 1080/768 ≈ 1.406, so the screen is about 1440 wide with 240-pixel
    // bars on each side. For 800×450 it is about 0.586. 1024×768 gives scale 1 and no bars.
    const Case cases[] = {{{1920, 1080}, 1080.0 / 768}, {{800, 450}, 450.0 / 768}, {{1024, 768}, 1.0}};
    std::unique_ptr<AppDelegate> delegate = launch();
    StoryWindow *window = delegate->window();
    for (const Case &windowCase : cases) {
        SCOPED_TRACE(windowCase.window.width());
        window->resize(windowCase.window);
        // Lets the resize and the relayout settle before anything is measured.
        QTest::qWait(20);
        EXPECT_NEAR(window->screenScale(), windowCase.scale, 1e-6);
        const QRect shown = window->screenRectInWindow();
        EXPECT_NEAR(qreal(shown.width()) / shown.height(), 1024.0 / 768, 0.01);
        EXPECT_NEAR(shown.center().x(), windowCase.window.width() / 2, 2) << "centred";
        EXPECT_NEAR(shown.center().y(), windowCase.window.height() / 2, 2);
        EXPECT_EQ(window->screenRoot()->size(), QSize(1024, 768)) << "the layout stays in points";
        EXPECT_EQ(StoryUtils::screenWidth(), 1024);
        // Bars exist only when the drawn screen starts right of x=1; the leftmost pixel of the
        // middle row then lies in a bar.
        if (shown.left() > 1) {
            const QImage drawn = window->grab().toImage();
            const QColor screenColor = window->rootViewController()->view()->palette().color(QPalette::Window);
            EXPECT_EQ(drawn.pixelColor(0, drawn.height() / 2), screenColor) << "bars in the screen's colour";
        }

        // A click where the button is drawn reaches it.
        auto *button = window->screenRoot()->findChild<StoryButton *>(QStringLiteral("btnAlert"));
        ASSERT_NE(button, nullptr);
        int presses = 0;
        auto connection = QObject::connect(button, &QAbstractButton::clicked, [&] { ++presses; });
        // The button's centre goes to global coordinates, back into the unscaled screen root's
        // points, and then through the view's scale into viewport pixels. The click therefore
        // exercises the whole mapping.
        const QPointF centre = window->screenRoot()->mapFromGlobal(button->mapToGlobal(button->rect().center()));
        const QPoint drawn = window->mapFromScene(centre);
        QTest::mouseClick(window->viewport(), Qt::LeftButton, {}, drawn);
        EXPECT_EQ(presses, 1);
        QObject::disconnect(connection);
        // Removes every alert found under the screen root, so none carries over into the next
        // window size.
        for (QWidget *alert : window->screenRoot()->findChildren<QWidget *>(QStringLiteral("StoryAlertController")))
            delete alert;
    }
}

TEST_F(StoryWindowTest, LaunchArmsTheGateRegistersDefaultsAndPicksTheLayoutByIdiom)
{
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone()}) {
        useDevice(profile);
        // Resetting, removing the stored sound key and resetting again leaves nothing stored and
        // nothing registered. The launch itself must then register the defaults that the
        // expectations below read.
        UserDefaults::resetStandardUserDefaults();
        UserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("soundEffectSetting"));
        UserDefaults::resetStandardUserDefaults(); // a fresh install: nothing stored, nothing registered
        StoryUtils::sharedUtils().setParentalGateActive(false);
        std::unique_ptr<AppDelegate> delegate = launch();
        EXPECT_TRUE(StoryUtils::sharedUtils().parentalGateActive());
        EXPECT_TRUE(Preferences::shared().soundEffects());
        EXPECT_TRUE(Preferences::shared().adultGate());
        EXPECT_EQ(delegate->elapsedTimeTimer().interval(), AppDelegate::gateRearmIntervalMs);
        EXPECT_EQ(delegate->window()->screenRoot()->size(), profile.screenSize().toSize());
        StoryViewController *home = delegate->window()->rootViewController();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->view()->size(), profile.screenSize().toSize()) << "the device's own layout";

        // An adult passed the gate; the next tick arms it again.
        delegate->elapsedTimeTimer().setInterval(10);
        StoryUtils::sharedUtils().setParentalGateActive(false);
        EXPECT_TRUE(QTest::qWaitFor([] { return StoryUtils::sharedUtils().parentalGateActive(); }, 2000));
        // A file to open goes to whoever takes it; with no taker, nothing is
        // done and the answer says so.
        const QUrl file = QUrl::fromLocalFile(QStringLiteral("/nowhere/book.fablewick"));
        // With nothing connected to urlOpened, openURL reports false; once a slot is connected, it
        // reports true and passes the URL on exactly once.
        EXPECT_FALSE(delegate->openURL(file));
        QList<QUrl> opened;
        QObject::connect(delegate.get(), &AppDelegate::urlOpened, [&](const QUrl &url) { opened << url; });
        EXPECT_TRUE(delegate->openURL(file));
        EXPECT_EQ(opened, QList<QUrl>{file});
    }
}

TEST_F(StoryWindowTest, SavePageIsPostedOncePerLeaving)
{
    std::unique_ptr<AppDelegate> delegate = launch();
    int posts = 0;
    auto connection = QObject::connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted,
                                       [&](const QString &name) {
                                           if (name == QLatin1String("SavePageNotification"))
                                               ++posts;
                                       });
    SavePageAnnouncer *announcer = delegate->findChild<SavePageAnnouncer *>();
    ASSERT_NE(announcer, nullptr);
    announcer->applicationWillResignActive();
    EXPECT_EQ(posts, 1);
    // Coming back to active between the two leavings makes the second one count as a separate
    // leaving.
    announcer->applicationDidBecomeActive();
    // Closing the window, resigning active and quitting all happen in one leaving, and the count
    // rises only from 1 to 2 across all three.
    delegate->window()->close(); // closing, then the application goes inactive and quits
    announcer->applicationWillResignActive();
    Q_EMIT qApp->aboutToQuit({});
    EXPECT_EQ(posts, 2);
    QObject::disconnect(connection);
}

} // namespace

// Tab is sent to the view's viewport rather than to the button, so each key must pass through the
// scaled view. Four distinct focus widgets over three presses show that no Tab was lost or stuck
// on one control.
TEST_F(StoryWindowTest, TabInTheScaledWindowMovesThroughTheScreensControls)
{
    std::unique_ptr<AppDelegate> delegate = launch();
    StoryWindow *window = delegate->window();
    window->activateWindow();
    QWidget *root = window->screenRoot();
    auto *first = root->findChild<StoryButton *>(QStringLiteral("btnAlert"));
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::OtherFocusReason);
    QList<QWidget *> visited{root->window()->focusWidget()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(window->viewport(), Qt::Key_Tab);
        visited.append(root->window()->focusWidget());
    }
    const QSet<QWidget *> distinct(visited.begin(), visited.end());
    EXPECT_EQ(distinct.size(), visited.size()) << "every Tab reaches the next control";
}
