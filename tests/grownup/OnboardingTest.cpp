/*
 * Tests the onboarding tutorial card that OnboardingController::showOnboarding puts over a root
 * controller. The tests cover its nine pages and the bottom button's titles, navigation by drag,
 * touch and keys including right to left, which page's movie runs, how each way of closing stores
 * the dismissal and plays a sound, the layout when the root resizes, and a child process started
 * in test mode. Nothing waits for animations: finishAnimations jumps every running top-level
 * animation to its end, so checks after a click or drag see the settled state. m_card is a
 * QPointer, so closed() can tell when the card has been deleted.
 */
#include "grownup/AlertChildPageViewController.h"
#include "grownup/AlertOnboarding.h"
#include "grownup/AlertPageViewController.h"
#include "grownup/AnimatedPictureView.h"
#include "grownup/OnboardingController.h"
#include "grownup/PageIndicator.h"
#include "library/StoryHomeViewController.h"
#include "shell/Preferences.h"
#include "shell/SoundEffects.h"
#include "shell/StoryViewController.h"
#include "shell/UserDefaults.h"
#include "support/ChildProcess.h"
#include "support/SelfChild.h"
#include "support/StoreScreenFixture.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

using fwtest::StoreScreenFixture;

// Runs every animation in the widget on to its end at once: the opening
// spring, a page's slide, the closing fade.
bool finishAnimations(QWidget *widget)
{
    // A missing card has nothing to finish. The result is always true, so callers can wrap the
    // call in ASSERT_TRUE.
    if (!widget)
        return true;
    const QList<QAbstractAnimation *> found = widget->findChildren<QAbstractAnimation *>();
    // The animations are held in QPointers because one reaching its end may delete itself or
    // others; a deleted one then reads as null instead of dangling.
    const QList<QPointer<QAbstractAnimation>> animations(found.begin(), found.end());
    for (const QPointer<QAbstractAnimation> &animation : animations) {
        // Only ungrouped running animations are advanced, since an animation inside a group
        // follows its group's time.
        if (animation && !animation->group() && animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->totalDuration());
    }
    return true;
}

QPointingDevice *onboardingTouchScreen()
{
    // One touch device is created on the first call and reused by every touch drag.
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}

class OnboardingTest : public StoreScreenFixture
{
protected:
    void SetUp() override
    {
        StoreScreenFixture::SetUp();
        Preferences::shared().setOnboardingDismissed(false);
        m_root = new StoryViewController(&screen());
        m_root->setGeometry(screen().rect());
        m_root->show();
    }

    AlertOnboarding *showTutorial(bool force = true)
    {
        // force is passed through. Without it, the controller returns null once the tutorial has
        // been dismissed, as later tests check.
        m_card = OnboardingController::showOnboarding(m_root, force);
        return m_card;
    }
    AlertPageViewController *pager() const { return m_card->container(); }
    QString buttonTitle() const { return m_card->buttonBottom()->text(); }

    // Ends the slide (and the opening) at once.
    bool settled() { return finishAnimations(m_card); }

    // The tutorial has gone from the screen.
    bool closed() const
    {
        // The closing fade is finished first, then the card's deletion is waited for for up to
        // three seconds.
        finishAnimations(m_card);
        return QTest::qWaitFor([this] { return m_card.isNull(); }, 3000);
    }

    // Drags across the pages horizontally by dx points, with a mouse or a finger.
    void drag(qreal dx, bool touch = false)
    {
        QWidget *pages = pager();
        // The drag starts at the pager's horizontal centre, a third of the way down, and moves
        // only horizontally.
        const QPoint from(pages->width() / 2, pages->height() / 3);
        const QPoint to = from + QPoint(qRound(dx), 0);
        constexpr int steps = 6;
        if (touch) {
            QTest::touchEvent(pages, onboardingTouchScreen()).press(0, from);
            // Six moves, each a further sixth of the way. For dx of -200 the points are about 33,
            // 67, 100, 133, 167 and 200 to the left of the start.
            for (int step = 1; step <= steps; ++step)
                QTest::touchEvent(pages, onboardingTouchScreen()).move(0, from + (to - from) * step / steps);
            QTest::touchEvent(pages, onboardingTouchScreen()).release(0, to);
        } else {
            QTest::mousePress(pages, Qt::LeftButton, {}, from);
            for (int step = 1; step <= steps; ++step)
                QTest::mouseMove(pages, from + (to - from) * step / steps);
            QTest::mouseRelease(pages, Qt::LeftButton, {}, to);
        }
        // The slide triggered by the release is finished before the caller reads the step.
        EXPECT_TRUE(settled());
    }

    StoryViewController *m_root = nullptr;
    QPointer<AlertOnboarding> m_card;
};

TEST_F(OnboardingTest, AFreshStartShowsItOverTheHomeUntilItIsClosedOnce)
{
    auto *home = StoryHomeViewController::viewControllerItself();
    showFullScreen(home);
    // SetUp cleared the dismissal, so the home must show the tutorial by itself; it may appear
    // after a delay, so it is waited for for up to three seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->findChild<AlertOnboarding *>() != nullptr; }, 3000));
    m_card = home->findChild<AlertOnboarding *>();
    EXPECT_TRUE(m_card->isVisible());
    // The tutorial covers the whole home.
    EXPECT_EQ(m_card->geometry(), home->rect());
    settled();
    EXPECT_TRUE(home->view()->isHidden()) << "the home's controls stay reachable under the open tutorial";
    EXPECT_EQ(pager()->currentPage()->labelMainTitle()->text(), QStringLiteral("CREATE AUTHORS"));
    EXPECT_EQ(buttonTitle(), QStringLiteral("Skip Tutorial"));

    // Closing with the button must store the dismissal, and after the reset that value is read
    // back from storage.
    QTest::mouseClick(m_card->buttonBottom(), Qt::LeftButton);
    ASSERT_TRUE(closed());
    EXPECT_TRUE(home->view()->isVisible());
    EXPECT_TRUE(Preferences::shared().onboardingDismissed());
    UserDefaults::resetStandardUserDefaults();
    EXPECT_TRUE(Preferences::shared().onboardingDismissed()) << "not stored in the preferences file";

    // The home appears again (back from a library): no tutorial.
    home->hide();
    home->show();
    // The short wait gives any deferred showing a chance to happen before the absence is checked.
    QTest::qWait(50);
    EXPECT_EQ(home->findChild<AlertOnboarding *>(), nullptr);
    // Once dismissed, an unforced request is refused.
    EXPECT_EQ(OnboardingController::showOnboarding(home, false), nullptr);
}

TEST_F(OnboardingTest, ButtonTitlesFollowThePagesAndTheForce)
{
    const QString skip = QStringLiteral("Skip Tutorial");
    const QString done = QStringLiteral("Done");
    const struct {
        bool force;
        QStringList titles;
    } cases[] = {
        {false, QStringList(8, skip) << done},
        {true, QStringList(9, done)},
    };
    const QStringList pageTitles{
        QStringLiteral("CREATE AUTHORS"),  QStringLiteral("CREATE BOOKS"), QStringLiteral("DRAW ANYTHING"),
        QStringLiteral("ADD BACKGROUNDS"), QStringLiteral("ADD STICKERS & PICTURES"), QStringLiteral("ADD TEXT"),
        QStringLiteral("RECORD AUDIO"),    QStringLiteral("ADD PAGES"), QStringLiteral("SHARE YOUR WORK")};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.force ? "forced" : "by itself");
        // Every close stores the dismissal, so it is cleared again or an unforced tutorial would
        // not show.
        Preferences::shared().setOnboardingDismissed(false);
        ASSERT_TRUE(showTutorial(c.force));
        QStringList titles;
        QStringList shownPages;
        for (int page = 0; page < 9; ++page) {
            if (page > 0)
                QTest::keyClick(m_card, Qt::Key_Right);
            ASSERT_TRUE(settled());
            titles << buttonTitle();
            shownPages << pager()->currentPage()->labelMainTitle()->text();
            EXPECT_EQ(m_card->buttonBottom()->accessibleName(), buttonTitle());
            // The page control announces its position counted from one, for example "Page 3 of 9"
            // on the third page.
            EXPECT_EQ(pager()->pageControl()->accessibleName(), QStringLiteral("Page %1 of 9").arg(page + 1));
            // Every page must carry a loadable movie.
            EXPECT_TRUE(pager()->currentPage()->image()->movie()->isValid()) << page;
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(shownPages, pageTitles);
        QTest::keyClick(m_card, Qt::Key_Escape);
        ASSERT_TRUE(closed());
    }
}

TEST_F(OnboardingTest, StepsMoveOnlyWithinThePagesAndRememberTheFurthest)
{
    ASSERT_TRUE(showTutorial());
    // currentStep counts from zero, maxStep keeps the furthest step reached, and isCompleted turns
    // true once the last page has been seen.
    EXPECT_EQ(pager()->currentStep(), 0);

    drag(200); // back from the first page
    EXPECT_EQ(pager()->currentStep(), 0);
    drag(-20); // too short to turn
    EXPECT_EQ(pager()->currentStep(), 0);
    drag(-200);
    EXPECT_EQ(pager()->currentStep(), 1);
    drag(-200, true);
    EXPECT_EQ(pager()->currentStep(), 2);
    drag(200, true);
    EXPECT_EQ(pager()->currentStep(), 1);
    // Going back from step 2 to 1 leaves the furthest step at 2.
    EXPECT_EQ(pager()->maxStep(), 2);
    EXPECT_FALSE(pager()->isCompleted());

    // Two Left presses from step 1 stop at the first page, step 0, without going below it.
    QTest::keyClick(m_card, Qt::Key_Left);
    ASSERT_TRUE(settled());
    QTest::keyClick(m_card, Qt::Key_Left);
    ASSERT_TRUE(settled());
    EXPECT_EQ(pager()->currentStep(), 0);
    // Ten presses on nine pages show that PageDown stops at the last step, 8.
    for (int press = 0; press < 10; ++press)
        QTest::keyClick(m_card, Qt::Key_PageDown);
    ASSERT_TRUE(settled());
    EXPECT_EQ(pager()->currentStep(), 8);
    EXPECT_TRUE(pager()->isCompleted());
    drag(-200); // on from the last page
    EXPECT_EQ(pager()->currentStep(), 8);
    // Going back from the last page keeps maxStep at 8 and isCompleted true, and the page control
    // follows the step, showing 7.
    QTest::keyClick(m_card, Qt::Key_PageUp);
    ASSERT_TRUE(settled());
    EXPECT_EQ(pager()->currentStep(), 7);
    EXPECT_EQ(pager()->maxStep(), 8);
    EXPECT_TRUE(pager()->isCompleted()) << "the last page has been seen";
    EXPECT_EQ(pager()->pageControl()->currentPage(), 7);
}

TEST_F(OnboardingTest, RightToLeftTheNextPageComesFromTheLeft)
{
    // The layout direction is application-wide, so it is set back to left to right at the end of
    // the test.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    ASSERT_TRUE(showTutorial());
    drag(-200); // a swipe to the left goes back, and there is no page before the first
    EXPECT_EQ(pager()->currentStep(), 0);
    // In right-to-left layout, a drag to the right moves on.
    drag(200);
    EXPECT_EQ(pager()->currentStep(), 1);
    // The visible child page is taken as the one shown; if none is visible, the first child is
    // checked.
    QWidget *shown = pager()->findChildren<AlertChildPageViewController *>().value(0);
    for (AlertChildPageViewController *child : pager()->findChildren<AlertChildPageViewController *>())
        if (child->isVisible())
            shown = child;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->x(), 0) << "the page shown fills the pager";
    // The keys are mirrored too: Left moves on and Right goes back.
    QTest::keyClick(m_card, Qt::Key_Left);
    ASSERT_TRUE(settled());
    EXPECT_EQ(pager()->currentStep(), 2);
    QTest::keyClick(m_card, Qt::Key_Right);
    ASSERT_TRUE(settled());
    EXPECT_EQ(pager()->currentStep(), 1);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(OnboardingTest, TheShownPageAloneAnimates)
{
    ASSERT_TRUE(showTutorial());
    ASSERT_TRUE(settled());
    QMovie *first = pager()->currentPage()->image()->movie();
    EXPECT_EQ(first->state(), QMovie::Running);
    const int frame = first->currentFrameNumber();
    // The first page's movie must actually advance a frame within two seconds, not merely report
    // Running.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->currentFrameNumber() != frame; }, 2000));

    QTest::keyClick(m_card, Qt::Key_Right);
    ASSERT_TRUE(settled());
    EXPECT_EQ(pager()->currentPage()->image()->movie()->state(), QMovie::Running);
    // After turning the page, the new page's movie runs and the first one does not.
    EXPECT_NE(first->state(), QMovie::Running);
}

TEST_F(OnboardingTest, ClosingStoresTheChoiceAndClicksOnlyWithSoundsOn)
{
    const struct {
        const char *how;
        std::function<void(AlertOnboarding *)> close;
        bool sounds;
    } cases[] = {
        {"a tap on the dimmed area", [](AlertOnboarding *card) { QTest::mouseClick(card->background(), Qt::LeftButton, {}, QPoint(4, 4)); }, false},
        {"Esc", [](AlertOnboarding *card) { QTest::keyClick(card, Qt::Key_Escape); }, true},
        {"Enter", [](AlertOnboarding *card) { QTest::keyClick(card, Qt::Key_Return); }, false},
        {"the button", [](AlertOnboarding *card) { QTest::mouseClick(card->buttonBottom(), Qt::LeftButton); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        Preferences::shared().setOnboardingDismissed(false);
        Preferences::shared().setSoundEffects(c.sounds);
        // The last sound name is taken before showing, so a case with sounds off can show that no
        // new sound was played.
        const QString soundBefore = SoundEffects::lastSoundName();
        ASSERT_TRUE(showTutorial(false));
        // A tap on the card itself closes nothing.
        QTest::mouseClick(m_card->card(), Qt::LeftButton, {}, QPoint(m_card->card()->width() / 2, 4));
        // A tap near the top centre of the inner card must not start closing; only the dimmed area
        // outside it closes.
        EXPECT_FALSE(m_card->isClosing());
        c.close(m_card);
        ASSERT_TRUE(closed());
        EXPECT_TRUE(Preferences::shared().onboardingDismissed());
        // With sounds on, closing plays a sound whose name starts with Pop Pitch; with sounds off,
        // the last sound name stays as it was.
        if (c.sounds)
            EXPECT_TRUE(SoundEffects::lastSoundName().startsWith(QStringLiteral("Pop Pitch")));
        else
            EXPECT_EQ(SoundEffects::lastSoundName(), soundBefore);
        // Every way of closing stores the dismissal, so an unforced request is refused afterwards.
        EXPECT_EQ(OnboardingController::showOnboarding(m_root, false), nullptr);
    }
    // Sound effects are left off for the tests that run after this one.
    Preferences::shared().setSoundEffects(false);
}

TEST_F(OnboardingTest, TheCardKeepsItsShareOfTheRootWhenTheRootResizes)
{
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phoneSmall()}) {
        SCOPED_TRACE(profile.isTablet() ? "tablet" : "phone");
        useDevice(profile);
        m_root->setGeometry(screen().rect());
        ASSERT_TRUE(showTutorial());
        finishAnimations(m_card);
        // The sizes tried are the device's own size, a tall 500 by 700 and a wide 560 by 300.
        for (const QSize size : {m_root->size(), QSize(500, 700), QSize(560, 300)}) {
            m_root->resize(size);
            // Pending events are processed so that the layout reacts to the resize before anything
            // is measured.
            QCoreApplication::processEvents();
            const QRect card = m_card->card()->geometry();
            EXPECT_EQ(m_card->geometry(), m_root->rect());
            // The inner card takes 80 percent of each side and stays centred; for 500 by 700 that
            // is 400 by 560.
            EXPECT_NEAR(card.width(), size.width() * 0.8, 1);
            EXPECT_NEAR(card.height(), size.height() * 0.8, 1);
            EXPECT_EQ(card.center(), m_root->rect().center());
            // The button is a tenth of the card's height, 56 for a 560-high card, and sits on the
            // card's bottom edge, as the page control does on the pager's.
            EXPECT_NEAR(m_card->buttonBottom()->height(), card.height() * 0.1, 1);
            EXPECT_EQ(m_card->buttonBottom()->geometry().bottom(), card.height() - 1);
            EXPECT_EQ(pager()->pageControl()->geometry().bottom(), pager()->height() - 1);
            const QSize animation = pager()->currentPage()->image()->size();
            EXPECT_LE(animation.width(), AlertChildPageViewController::maximumAnimationSize().width());
            EXPECT_LE(animation.height(), AlertChildPageViewController::maximumAnimationSize().height());
            EXPECT_GT(animation.height(), 0);
            // The movie keeps a 4:3 shape within 8 points and stays within the maximum size; for
            // example 320 by 240 gives 960 on both sides.
            EXPECT_NEAR(animation.width() * 3.0, animation.height() * 4.0, 8) << "the animation is stretched";
        }
        QTest::keyClick(m_card, Qt::Key_Escape);
        ASSERT_TRUE(closed());
    }
}

// Started with "testMode", the tutorial waits to be asked for.
const fwtest::ChildRegistration onboardingTestModeChild(QStringLiteral("onboarding-in-test-mode"), [](const QStringList &) {
    // Sounds are turned off so that the child process plays nothing.
    Preferences::shared().setSoundEffects(false);
    QWidget root;
    root.resize(800, 600);
    root.show();
    // The unforced request is made first and the forced one second; each is printed as shown or a
    // dash, on one line.
    const bool byItself = OnboardingController::showOnboarding(&root, false) != nullptr;
    const bool forced = OnboardingController::showOnboarding(&root, true) != nullptr;
    std::printf("%s %s\n", byItself ? "shown" : "-", forced ? "shown" : "-");
    return 0;
});

TEST_F(OnboardingTest, LaunchedInTestModeItShowsOnlyWhenAsked)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child process gets a fresh, empty folder as its home through the environment, so it
    // starts with no stored dismissal.
    environment.insert(QStringLiteral("FABLEWICK_HOME"), home.path());
    const fwtest::ChildResult child =
        fwtest::runSelfAsChild(QStringLiteral("onboarding-in-test-mode"), {QStringLiteral("testMode")}, environment);
    ASSERT_TRUE(child.succeeded()) << child.err.toStdString();
    // In test mode, the unforced tutorial stays hidden even on a fresh start, while the forced one
    // is shown.
    EXPECT_EQ(child.out.trimmed(), "- shown");
}

} // namespace
