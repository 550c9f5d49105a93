/*
 * Drives the grown-up gate with real input. SetUp installs a seeded random generator for the
 * challenge, arms the gate and shows a presenter on the shell screen. askGate calls
 * AdultGate::guard with an action that records how often it ran, whether the gate was already gone
 * and whether the gate was still armed. The tests pass the gate with a two-finger swipe in the
 * drawn direction or by typing the shown digits. They try wrong swipes, key and mouse mashing,
 * accessible actions and every way of closing, and check when the gate is asked, how it is laid
 * out and which fonts it uses on tablet and phone. A last test checks for a pass button that
 * appears only in a child process started with testMode.
 */
#include "grownup/AdultGate.h"
#include "grownup/AdultGatePopoverViewController.h"
#include "grownup/SwipeChallengeText.h"
#include "grownup/SwipeGestureRecognizer.h"
#include "shell/AppDelegate.h"
#include "shell/PopoverTransitioningObject.h"
#include "shell/StoryUtils.h"
#include "shell/StoryWindow.h"
#include "shell/StyledFont.h"
#include "shell/Preferences.h"
#include "shell/UserDefaults.h"
#include "support/ChildProcess.h"
#include "support/SelfChild.h"
#include "support/ShellScreen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <map>

using fwtest::ShellScreen;
using Direction = SwipeGestureRecognizer::Direction;

namespace {

QPointingDevice *touchScreen()
{
    // The static makes every touch sequence in the run use one device, created on first use.
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}

QPointF unit(Direction direction)
{
    // Screen y grows downwards, so Up is negative y.
    switch (direction) {
    case SwipeGestureRecognizer::Right: return {1, 0};
    case SwipeGestureRecognizer::Left: return {-1, 0};
    case SwipeGestureRecognizer::Up: return {0, -1};
    case SwipeGestureRecognizer::Down: return {0, 1};
    }
    // None of the four enumerators reaches this line; it only gives the function a return on every
    // path.
    return {};
}

QString wordOf(Direction direction)
{
    switch (direction) {
    case SwipeGestureRecognizer::Right: return QStringLiteral("Right");
    case SwipeGestureRecognizer::Left: return QStringLiteral("Left");
    case SwipeGestureRecognizer::Up: return QStringLiteral("Up");
    case SwipeGestureRecognizer::Down: return QStringLiteral("Down");
    }
    return {};
}

Direction opposite(Direction direction)
{
    switch (direction) {
    case SwipeGestureRecognizer::Right: return SwipeGestureRecognizer::Left;
    case SwipeGestureRecognizer::Left: return SwipeGestureRecognizer::Right;
    case SwipeGestureRecognizer::Up: return SwipeGestureRecognizer::Down;
    case SwipeGestureRecognizer::Down: return SwipeGestureRecognizer::Up;
    }
    return direction;
}

// Gives a direction at right angles to the one passed: either horizontal direction maps to Up, and
// either vertical one maps to Right.
Direction turned(Direction direction)
{
    return direction == SwipeGestureRecognizer::Right || direction == SwipeGestureRecognizer::Left
               ? SwipeGestureRecognizer::Up
               : SwipeGestureRecognizer::Right;
}

const Direction kAllDirections[] = {SwipeGestureRecognizer::Right, SwipeGestureRecognizer::Left,
                                    SwipeGestureRecognizer::Up, SwipeGestureRecognizer::Down};

// Fingers side by side across the swipe, moving `distance` points in
// `direction` over a few steps, on `surface` (positions in its coordinates).
void swipe(QWidget *surface, QPointF centre, Direction direction, int fingers, qreal distance)
{
    const QPointF along = unit(direction);
    // Swapping the components gives the axis across the swipe. For Right (1, 0) it is (0, 1), so
    // for a horizontal swipe the fingers stack vertically.
    const QPointF across(along.y(), along.x());
    QList<QPointF> starts;
    for (int finger = 0; finger < fingers; ++finger)
        starts << centre - along * distance / 2 + across * (finger - (fingers - 1) / 2.0) * 50;
    // part runs from 0 at the start to 1 at the end, so each finger ends `distance` points past
    // its start.
    auto at = [&](int finger, qreal part) { return (starts[finger] + along * distance * part).toPoint(); };
    {
        // A sequence sends its touch event when it is destroyed, so this block commits all the
        // presses before any move.
        QTest::QTouchEventWidgetSequence press = QTest::touchEvent(surface, touchScreen());
        for (int finger = 0; finger < fingers; ++finger)
            press.press(finger, at(finger, 0));
    }
    // Five moves of a fifth of the distance each; the last one reaches the end point, so the
    // release adds no movement.
    constexpr int steps = 5;
    for (int step = 1; step <= steps; ++step) {
        QTest::QTouchEventWidgetSequence move = QTest::touchEvent(surface, touchScreen());
        for (int finger = 0; finger < fingers; ++finger)
            move.move(finger, at(finger, qreal(step) / steps));
    }
    // The release is committed when this sequence is destroyed as the function returns.
    QTest::QTouchEventWidgetSequence release = QTest::touchEvent(surface, touchScreen());
    for (int finger = 0; finger < fingers; ++finger)
        release.release(finger, at(finger, 1));
}

class AdultGateTest : public ShellScreen
{
public:
    // Public so that the close cases, lambdas that take the fixture as an argument, can reach the
    // screen.
    QWidget &surface() { return screen(); }

protected:
    void SetUp() override
    {
        ShellScreen::SetUp();
        // The fixed seed in m_random makes the drawn directions and digits repeat from run to run.
        AdultGatePopoverViewController::setRandomGenerator(&m_random);
        StoryUtils::sharedUtils().setParentalGateActive(true);
        // The presenter is a child of the screen and held through a QPointer, which becomes null
        // if the widget is deleted.
        m_presenter = new StoryViewController(&screen());
        m_presenter->setGeometry(screen().rect());
        m_presenter->show();
    }
    void TearDown() override
    {
        AdultGatePopoverViewController::setRandomGenerator(nullptr);
        ShellScreen::TearDown();
    }

    // Asks for the grown-up action on the presenter; true when the gate came up.
    bool askGate(AdultGate::Ask ask = AdultGate::Ask::Always)
    {
        // The action records its state at the moment it runs, so the tests can check that it ran
        // only after the gate had gone and that passing disarmed the gate.
        AdultGate::guard(m_presenter, ask, [this] {
            ++m_actionRuns;
            m_gateGoneWhenActionRan = !m_presenter->presentedViewController();
            m_armedWhenActionRan = StoryUtils::sharedUtils().parentalGateActive();
        });
        // Waits for any presentation animation to finish. When the rules skip the gate, guard runs
        // the action directly and no gate is shown, so the result is false.
        EXPECT_TRUE(waitForTransitions(&screen()));
        return gate() != nullptr;
    }

    AdultGatePopoverViewController *gate() const
    {
        // qobject_cast gives null when nothing is presented or something other than the gate is,
        // so gate() doubles as a check that the gate is up.
        return qobject_cast<AdultGatePopoverViewController *>(m_presenter->presentedViewController());
    }

    // Shows the gate again until it names `direction`.
    void redrawUntil(Direction direction)
    {
        // Each hide and show of the gate draws a direction again. The loop stops after 100 tries,
        // and the assertion after it reports a direction that was never drawn.
        for (int tries = 0; tries < 100 && gate()->swipeRecognizer()->direction() != direction; ++tries) {
            gate()->hide();
            gate()->show();
        }
        ASSERT_EQ(gate()->swipeRecognizer()->direction(), direction);
    }

    QPointF challengeCentre()
    {
        QWidget *box = gate()->outlet<QWidget>(QStringLiteral("titleLabelView"));
        // The challenge box's centre is mapped into the screen's coordinates, which is what swipe
        // expects.
        return box->mapTo(&screen(), QPointF(box->rect().center()));
    }

    void waitUntilGateGone()
    {
        // Waits up to three seconds for the gate to be dismissed, then for the closing transition
        // to finish.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !gate(); }, 3000));
        EXPECT_TRUE(waitForTransitions(&screen()));
    }

    void typeAnswer(const QString &digits)
    {
        QLineEdit *field = gate()->outlet<QLineEdit>(QStringLiteral("answerField"));
        // The digits are typed into the answer field and Return submits them.
        QTest::keyClicks(field, digits);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QRandomGenerator m_random{20261213};
    QPointer<StoryViewController> m_presenter;
    int m_actionRuns = 0;
    // These starting values make the checks on the recorded fields fail if the action never ran.
    bool m_gateGoneWhenActionRan = false;
    bool m_armedWhenActionRan = true;
};

// A swipe that must not pass, made relative to the named direction.
struct MissCase {
    const char *name;
    // Maps the named direction to the one actually swiped.
    std::function<Direction(Direction named)> direction;
    int fingers;
    qreal distance;
};

TEST_F(AdultGateTest, OnlyATwoFingerSwipeInTheNamedDirectionPasses)
{
    // Identity, so the cases that vary only the finger count or the distance swipe the named way.
    const auto named = [](Direction d) { return d; };
    const MissCase misses[] = {
        {"two fingers, opposite direction", opposite, 2, 200},
        {"two fingers, across", turned, 2, 200},
        {"one finger, named direction", named, 1, 200},
        {"three fingers, named direction", named, 3, 200},
        {"two fingers, too short", named, 2, 30},
    };
    // Each direction gets a freshly asked gate, re-armed first because the previous pass disarmed
    // it.
    for (Direction direction : kAllDirections) {
        SCOPED_TRACE("named " + wordOf(direction).toStdString());
        m_actionRuns = 0;
        StoryUtils::sharedUtils().setParentalGateActive(true);
        ASSERT_TRUE(askGate());
        redrawUntil(direction);
        EXPECT_EQ(gate()->outlet<QLabel>(QStringLiteral("headerLabel"))->text(), QStringLiteral("Grown-up check!"));
        // The accessible name spells out the whole challenge, with the word wordOf gives for the
        // direction.
        EXPECT_EQ(gate()->outlet<QLabel>(QStringLiteral("titleLabel"))->accessibleName(),
                  QStringLiteral("Swipe %1 with two fingers to continue.").arg(wordOf(direction)));

        for (const MissCase &miss : misses) {
            SCOPED_TRACE(miss.name);
            // Every miss is made on the same gate, so each one must leave the gate up for the
            // next.
            swipe(&screen(), challengeCentre(), miss.direction(direction), miss.fingers, miss.distance);
            EXPECT_TRUE(gate()) << "the gate stays for another try";
        }
        EXPECT_EQ(m_actionRuns, 0);
        ASSERT_TRUE(gate());

        // Only now, after five misses on the same gate, comes a two-finger swipe in the named
        // direction of the same 200-point length the wrong-direction and finger-count misses used.
        swipe(&screen(), challengeCentre(), direction, 2, 200);
        waitUntilGateGone();
        EXPECT_EQ(m_actionRuns, 1);
        EXPECT_TRUE(m_gateGoneWhenActionRan) << "the action runs once the gate has gone";
        EXPECT_FALSE(m_armedWhenActionRan) << "passing disarms the gate";
    }
}

TEST_F(AdultGateTest, EveryShowingDrawsADirectionAllFourAboutEquallyOften)
{
    ASSERT_TRUE(askGate());
    std::map<Direction, int> seen;
    // With 200 showings each direction expects 50 draws; the checks below allow between 30 and 70.
    constexpr int showings = 200;
    for (int i = 0; i < showings; ++i) {
        gate()->hide();
        gate()->show();
        ++seen[gate()->swipeRecognizer()->direction()];
    }
    // All four directions must be drawn at least once.
    ASSERT_EQ(seen.size(), 4U);
    for (const auto &[direction, count] : seen) {
        SCOPED_TRACE(wordOf(direction).toStdString());
        // Integer steps: 200 / 4 = 50, then 50 * 6 / 10 = 30 here and 50 * 14 / 10 = 70 below,
        // both bounds exclusive.
        EXPECT_GT(count, showings / 4 * 6 / 10);
        EXPECT_LT(count, showings / 4 * 14 / 10);
    }
}

TEST_F(AdultGateTest, TypedDigitsPassAWrongAnswerGetsAFreshNumber)
{
    ASSERT_TRUE(askGate());
    auto *field = gate()->outlet<QLineEdit>(QStringLiteral("answerField"));
    EXPECT_EQ(QApplication::focusWidget(), field) << "typing goes to the answer at once";
    // typedChallengeAnswer gives the digits the gate currently expects, and its length must match
    // digitsToType.
    const QString first = gate()->typedChallengeAnswer();
    ASSERT_EQ(first.size(), AdultGatePopoverViewController::digitsToType);

    QString wrong = first;
    // Changes only the first digit, with 9 wrapping to 0, so the wrong answer differs by one
    // character; for example 4721 becomes 5721.
    wrong[0] = QChar(u'0' + (first[0].digitValue() + 1) % 10);
    typeAnswer(wrong);
    EXPECT_EQ(m_actionRuns, 0);
    ASSERT_TRUE(gate());
    // After a wrong answer the field is emptied and the keyboard hint starts with the retry words.
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(gate()->outlet<QLabel>(QStringLiteral("keyboardLabel"))->text().startsWith(QStringLiteral("Not quite.")));

    // The answer is read again instead of reusing `first`, because a wrong try gets a fresh
    // number.
    typeAnswer(gate()->typedChallengeAnswer());
    waitUntilGateGone();
    EXPECT_EQ(m_actionRuns, 1);
    EXPECT_TRUE(m_gateGoneWhenActionRan);
    EXPECT_FALSE(StoryUtils::sharedUtils().parentalGateActive());
}

TEST_F(AdultGateTest, KeyboardAndMouseMashingDoesNotPass)
{
    ASSERT_TRUE(askGate());
    const Qt::Key keys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6,
                            Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_Return,
                            Qt::Key_Enter, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right,
                            Qt::Key_Up, Qt::Key_Down};
    // A fixed seed makes the 600 key presses and the drags the same on every run.
    QRandomGenerator mash(7);
    for (int press = 0; press < 600; ++press) {
        // Keys go to whatever has focus, or to the gate when nothing does.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : gate();
        QTest::keyClick(target, keys[mash.bounded(int(std::size(keys)))]);
        // Every twentieth press, starting with the first, adds a shift-drag of 150 points in a
        // random direction: 30 drags in all.
        if (press % 20 == 0) {
            // Drags with the mouse over the challenge, in every direction.
            const QPoint from = challengeCentre().toPoint();
            const QPoint to = from + (unit(kAllDirections[mash.bounded(4)]) * 150).toPoint();
            // The mouse events go to the widget under the challenge centre, in that widget's
            // coordinates, as a real pointer's would.
            QWidget *under = screen().childAt(from);
            ASSERT_NE(under, nullptr);
            QTest::mousePress(under, Qt::LeftButton, Qt::ShiftModifier, under->mapFrom(&screen(), from));
            QTest::mouseMove(under, under->mapFrom(&screen(), to));
            QTest::mouseRelease(under, Qt::LeftButton, Qt::ShiftModifier, under->mapFrom(&screen(), to));
        }
    }
    EXPECT_EQ(m_actionRuns, 0);
    EXPECT_TRUE(gate()) << "still asking";
}

struct CloseCase {
    const char *name;
    // Each case dismisses the gate in its own way; the fixture is passed in for the cases that
    // need the screen.
    std::function<void(AdultGateTest &, AdultGatePopoverViewController *)> close;
};

TEST_F(AdultGateTest, ClosingInAnyWayRunsNothing)
{
    const CloseCase cases[] = {
        {"close button",
         [](AdultGateTest &, AdultGatePopoverViewController *gate) {
             QTest::mouseClick(gate->outlet<QAbstractButton>(QStringLiteral("btnClose")), Qt::LeftButton);
         }},
        {"Return on the focused close button",
         [](AdultGateTest &, AdultGatePopoverViewController *gate) {
             auto *close = gate->outlet<QAbstractButton>(QStringLiteral("btnClose"));
             close->setFocus(Qt::TabFocusReason);
             QTest::keyClick(close, Qt::Key_Return);
         }},
        {"Esc",
         [](AdultGateTest &, AdultGatePopoverViewController *) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         }},
        {"click outside",
         [](AdultGateTest &test, AdultGatePopoverViewController *gate) {
             // Clicks the background button at the screen point (5, 5), mapped into the button's
             // coordinates, away from the gate's content.
             QTest::mouseClick(gate->backgroundButton(), Qt::LeftButton, {},
                               gate->backgroundButton()->mapFrom(&test.surface(), QPoint(5, 5)));
         }},
        {"tap outside",
         [](AdultGateTest &test, AdultGatePopoverViewController *) {
             // The press and the release are separate sequences, each committed at the end of its
             // own statement.
             QTest::touchEvent(&test.surface(), touchScreen()).press(0, QPoint(5, 5));
             QTest::touchEvent(&test.surface(), touchScreen()).release(0, QPoint(5, 5));
         }},
        {"screen reader presses the close button",
         [](AdultGateTest &, AdultGatePopoverViewController *gate) {
             QAccessibleInterface *close =
                 QAccessible::queryAccessibleInterface(gate->outlet<QAbstractButton>(QStringLiteral("btnClose")));
             // Presses the close button through its accessibility action rather than a mouse
             // event.
             close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
    };
    for (const CloseCase &closeCase : cases) {
        SCOPED_TRACE(closeCase.name);
        m_actionRuns = 0;
        ASSERT_TRUE(askGate());
        closeCase.close(*this, gate());
        waitUntilGateGone();
        // A short wait gives a deferred action a chance to run before the count is checked.
        QTest::qWait(20);
        EXPECT_EQ(m_actionRuns, 0);
        // Closing without passing must leave the gate armed and the presenter still visible.
        EXPECT_TRUE(StoryUtils::sharedUtils().parentalGateActive()) << "still armed";
        EXPECT_TRUE(m_presenter->isVisible());
    }
}

TEST_F(AdultGateTest, NoAccessibleActionPassesTheGateAndEveryControlIsNamed)
{
    ASSERT_TRUE(askGate());
    // The pass button exists only in a process started with testMode; the child-process test below
    // covers that case.
    EXPECT_EQ(gate()->outlet<QWidget>(QStringLiteral("hiddenDismissButton")), nullptr)
        << "no pass button without testMode";

    // Every action anything in the gate offers to assistive technology, each on a fresh gate.
    struct Offered {
        qsizetype widget; // position among the gate and its widgets, the same in every gate
        QString action;
    };
    // Widgets are matched across gates by their position in this list, with the gate itself first;
    // the size check below catches a gate whose tree differs.
    auto widgetsOf = [](AdultGatePopoverViewController *gate) {
        QList<QWidget *> widgets = gate->findChildren<QWidget *>();
        widgets.prepend(gate);
        return widgets;
    };
    QList<Offered> offered;
    const QList<QWidget *> widgets = widgetsOf(gate());
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QWidget *widget = widgets[i];
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible)
            continue;
        // Every focusable widget and every button must carry an accessible name.
        if (widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton *>(widget)) {
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
        }
        if (QAccessibleActionInterface *actions = accessible->actionInterface()) {
            for (const QString &action : actions->actionNames())
                offered.append({i, action});
        }
    }
    // At least one action must be offered, or the loop below would test nothing.
    ASSERT_FALSE(offered.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    waitUntilGateGone();

    // Each offered action runs on a freshly asked gate, so an action that closes or changes one
    // gate cannot hide the effect of another.
    for (const Offered &offer : std::as_const(offered)) {
        ASSERT_TRUE(askGate());
        const QList<QWidget *> fresh = widgetsOf(gate());
        ASSERT_EQ(fresh.size(), widgets.size());
        QWidget *widget = fresh[offer.widget];
        SCOPED_TRACE((widget->objectName() + QLatin1Char(' ') + offer.action).toStdString());
        // Runs the action recorded from the first gate on the matching widget of this gate.
        QAccessible::queryAccessibleInterface(widget)->actionInterface()->doAction(offer.action);
        QTest::qWait(20);
        EXPECT_TRUE(waitForTransitions(&screen()));
        EXPECT_EQ(m_actionRuns, 0);
        // An action that leaves the gate up is cleared with Escape before the next action is
        // tried.
        if (gate()) {
            QTest::keyClick(gate(), Qt::Key_Escape);
            waitUntilGateGone();
        }
    }
}

struct RuleCase {
    const char *name;
    QVariant setting; // invalid: never stored nor registered
    bool armed;
    AdultGate::Ask ask;
    bool asks;
};

TEST_F(AdultGateTest, TheGateIsAskedOnlyWhileTheRulesSay)
{
    using Ask = AdultGate::Ask;
    // The gate is skipped only when the setting is off, or when a WhenArmed request finds it
    // disarmed. A setting never written behaves as on.
    const RuleCase cases[] = {
        {"setting on, armed, always", true, true, Ask::Always, true},
        {"setting on, disarmed, always", true, false, Ask::Always, true},
        {"setting on, armed, when armed", true, true, Ask::WhenArmed, true},
        {"setting on, disarmed, when armed", true, false, Ask::WhenArmed, false},
        {"setting off, armed, always", false, true, Ask::Always, false},
        {"setting off, armed, when armed", false, true, Ask::WhenArmed, false},
        {"setting never written, armed, always", QVariant(), true, Ask::Always, true},
    };
    for (const RuleCase &rule : cases) {
        SCOPED_TRACE(rule.name);
        m_actionRuns = 0;
        // An invalid setting removes the stored key rather than writing false, so the default is
        // what gets tested.
        if (rule.setting.isValid())
            Preferences::shared().setAdultGate(rule.setting.toBool());
        else
            UserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("adultGateSetting"));
        StoryUtils::sharedUtils().setParentalGateActive(rule.armed);
        EXPECT_EQ(askGate(rule.ask), rule.asks);
        // A skipped gate runs the action at once; a gate that is asked has not run it yet.
        EXPECT_EQ(m_actionRuns, rule.asks ? 0 : 1) << "without the gate the action runs at once";
        if (gate()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            waitUntilGateGone();
        }
    }
}

// The whole application window: the gate on its home screen, the shell's
// re-arming tick, a swipe through the scaled window.
TEST_F(AdultGateTest, AfterPassingTheEditButtonsSkipTheGateUntilTheNextTick)
{
    // Launches the whole application, with a factory for its root view controller.
    AppDelegate app([] { return new StoryViewController; });
    app.didFinishLaunching({});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window()));
    // This timer drives the shell's re-arming tick. It is stopped so the test decides when the
    // next tick comes.
    app.elapsedTimeTimer().stop();
    StoryWindow *window = app.window();
    StoryViewController *home = window->rootViewController();
    int edits = 0;
    auto pressEdit = [&] { AdultGate::guard(home, AdultGate::Ask::WhenArmed, [&] { ++edits; }); };
    auto shownGate = [&] { return qobject_cast<AdultGatePopoverViewController *>(home->presentedViewController()); };

    pressEdit();
    ASSERT_TRUE(shownGate());
    EXPECT_TRUE(waitForTransitions(window->screenRoot()));
    QWidget *box = shownGate()->outlet<QWidget>(QStringLiteral("titleLabelView"));
    // The swipe is sent to the window's viewport, so the challenge centre is mapped from
    // screen-root coordinates into the scene and then into viewport coordinates.
    const QPointF centre = window->mapFromScene(box->mapTo(window->screenRoot(), QPointF(box->rect().center())));
    swipe(window->viewport(), centre, shownGate()->swipeRecognizer()->direction(), 2, 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return edits == 1; }, 3000)) << "a swipe on the real window passes";
    EXPECT_FALSE(StoryUtils::sharedUtils().parentalGateActive());

    // WhenArmed with the gate disarmed runs the edit at once, without a gate.
    pressEdit();
    EXPECT_EQ(edits, 2) << "no gate until the next tick";
    EXPECT_FALSE(shownGate());

    // A 1 ms interval brings the tick almost at once, and the wait below lasts until the tick has
    // re-armed the gate.
    app.elapsedTimeTimer().setInterval(1);
    app.elapsedTimeTimer().start();
    EXPECT_TRUE(QTest::qWaitFor([] { return StoryUtils::sharedUtils().parentalGateActive(); }, 3000));
    pressEdit();
    // The gate is up again, so this press has not run the edit.
    EXPECT_EQ(edits, 2);
    ASSERT_TRUE(shownGate()) << "asked again after the tick";
    EXPECT_TRUE(waitForTransitions(window->screenRoot()));

    // A finger's tap still presses a button in the window.
    auto *close = shownGate()->outlet<QAbstractButton>(QStringLiteral("btnClose"));
    // The close button is mapped the same way as the challenge centre, so the tap lands on it
    // through the scaled window.
    const QPoint closeAt = window->mapFromScene(close->mapTo(window->screenRoot(), QPointF(close->rect().center())));
    QTest::touchEvent(window->viewport(), touchScreen()).press(0, closeAt);
    QTest::touchEvent(window->viewport(), touchScreen()).release(0, closeAt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownGate(); }, 3000));
    EXPECT_EQ(edits, 2);
}

// Set FABLEWICK_SCREENSHOTS to a folder to keep a picture of each layout.
TEST_F(AdultGateTest, TheWholeGateFitsOnTabletAndPhone)
{
    // The two phone profiles differ in width, and the width goes into their screenshot names.
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone(), DeviceProfile::phoneSmall()}) {
        const QString device = profile.isTablet() ? QStringLiteral("tablet")
                                                  : QStringLiteral("phone-%1").arg(profile.screenSize().width());
        SCOPED_TRACE(device.toStdString());
        useDevice(profile);
        // After useDevice changes the screen, the presenter is resized to fill it.
        m_presenter->setGeometry(screen().rect());
        ASSERT_TRUE(askGate());
        QWidget *content = gate()->contentView();
        const QRect contentOnScreen(content->mapTo(&screen(), QPoint(0, 0)), content->size());
        EXPECT_TRUE(screen().rect().contains(contentOnScreen)) << "content inside the screen";
        const QList<QLabel *> labels = content->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            SCOPED_TRACE(label->objectName().toStdString());
            // heightForWidth is the height the wrapped text needs at the label's current width; a
            // shorter label would cut text off.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "no text cut off";
        }
        auto *field = content->findChild<QLineEdit *>(QStringLiteral("answerField"));
        // The answer field must lie wholly inside the content.
        EXPECT_TRUE(content->rect().contains(QRect(field->mapTo(content, QPoint(0, 0)), field->size())));
        if (const QByteArray folder = qgetenv("FABLEWICK_SCREENSHOTS"); !folder.isEmpty())
            screen().grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/adult-gate-%1.png").arg(device));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        waitUntilGateGone();
    }
}

// Where a label's grab has ink: the badge (its blue), the bottom row of the
// badge's white word, and the bottom row most of the sentence's dark
// letters left of the badge end on (their baseline; a descender is rarer).
struct SentenceInk {
    QRect badge;
    int wordBottom = -1;
    int sentenceBottom = -1;
};

SentenceInk inkOf(QLabel *label)
{
    const QImage picture = label->grab().toImage();
    // The tolerance applies to each channel separately, not to a combined colour distance.
    const auto near = [](QColor colour, QColor wanted, int tolerance) {
        return qAbs(colour.red() - wanted.red()) <= tolerance && qAbs(colour.green() - wanted.green()) <= tolerance &&
               qAbs(colour.blue() - wanted.blue()) <= tolerance;
    };
    SentenceInk ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Every pixel near the badge's blue is added to one bounding rectangle; if none is
            // found the rectangle stays empty.
            if (near(picture.pixelColor(x, y), QColor(51, 152, 218), 4))
                ink.badge |= QRect(x, y, 1, 1);
        }
    }
    // Insetting by 3 pixels keeps the badge's anti-aliased rim out of the white search. Rows are
    // scanned top to bottom, so wordBottom ends on the lowest row with near-white pixels.
    const QRect inside = ink.badge.adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (near(picture.pixelColor(x, y), Qt::white, 20))
                ink.wordBottom = y;
        }
    }
    std::map<int, int> bottoms;
    // Only columns more than 4 pixels left of the badge are read, from the badge's top to 20 rows
    // below its bottom, clipped to the picture.
    for (int x = 0; x < ink.badge.left() - 4; ++x) {
        int bottom = -1;
        // For each column, bottom ends on the lowest dark pixel in the range, or stays -1 if the
        // column has none.
        for (int y = ink.badge.top(); y <= qMin(picture.height() - 1, ink.badge.bottom() + 20); ++y) {
            if (near(picture.pixelColor(x, y), QColor(0x2b, 0x3a, 0x4a), 40))
                bottom = y;
        }
        if (bottom >= 0)
            ++bottoms[bottom];
    }
    // The row where the most columns end wins. On a tie the upper row is kept, because the map is
    // walked in rising row order and only a strictly larger count replaces the winner.
    int mostColumns = 0;
    for (const auto &[row, columns] : bottoms) {
        if (columns > mostColumns) {
            mostColumns = columns;
            ink.sentenceBottom = row;
        }
    }
    return ink;
}

TEST_F(AdultGateTest, TheSentenceIsInTheHouseFaceWithTheWordOnItsBaselineAndTheHintIsLegible)
{
    // Words and sentence without descenders where they are measured.
    const Direction directions[] = {SwipeGestureRecognizer::Left, SwipeGestureRecognizer::Down};
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone(), DeviceProfile::phoneSmall()}) {
        SCOPED_TRACE(profile.screenSize().width());
        useDevice(profile);
        m_presenter->setGeometry(screen().rect());
        for (Direction direction : directions) {
            SCOPED_TRACE(wordOf(direction).toStdString());
            ASSERT_TRUE(askGate());
            redrawUntil(direction);
            auto *sentence = gate()->outlet<QLabel>(QStringLiteral("titleLabel"));
            auto *hint = gate()->outlet<QLabel>(QStringLiteral("keyboardLabel"));
            const QFont house = StyledFont::font(QStringLiteral("Lato-Bold"), 40);
            // QFontInfo reports the face actually resolved, so the comparison catches a fallback
            // to another family.
            EXPECT_EQ(QFontInfo(sentence->font()).family(), QFontInfo(house).family());
            EXPECT_EQ(QFontInfo(sentence->font()).pixelSize(), 40);
            EXPECT_GE(QFontInfo(hint->font()).pixelSize(), 18) << "the keyboard hint";
            EXPECT_TRUE(QFontInfo(hint->font()).family().contains(QStringLiteral("Lato")));

            const SentenceInk ink = inkOf(sentence);
            ASSERT_FALSE(ink.badge.isEmpty());
            EXPECT_TRUE(sentence->rect().contains(ink.badge)) << "the badge is whole";
            ASSERT_GE(ink.wordBottom, 0);
            ASSERT_GE(ink.sentenceBottom, 0);
            // A difference of one pixel either way between the word's bottom and the sentence's
            // baseline is allowed.
            EXPECT_NEAR(ink.wordBottom, ink.sentenceBottom, 1) << "the word sits on the sentence's baseline";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            waitUntilGateGone();
        }
    }
}

// Started with "testMode", the gate has its extra pass button.
int passByTheTestButton(const DeviceProfile &profile)
{
    // Runs in the child process and builds its own screen and presenter there, without the
    // fixture.
    DeviceProfile::setCurrent(profile);
    QWidget screen;
    screen.setFixedSize(profile.screenSize().toSize());
    auto *presenter = new StoryViewController(&screen);
    presenter->setGeometry(screen.rect());
    screen.show();
    bool passed = false;
    AdultGate::guard(presenter, AdultGate::Ask::Always, [&] { passed = true; });
    auto *gate = qobject_cast<AdultGatePopoverViewController *>(presenter->presentedViewController());
    auto *cheat = gate ? gate->outlet<QAbstractButton>(QStringLiteral("hiddenDismissButton")) : nullptr;
    // Exit code 2 means the pass button is missing, hidden or unnamed.
    if (!cheat || !cheat->isVisibleTo(gate) || cheat->accessibleName().isEmpty())
        return 2;
    if (const QByteArray folder = qgetenv("FABLEWICK_SCREENSHOTS"); !folder.isEmpty()) {
        // The grab waits one transition plus 100 ms.
        QTest::qWait(PopoverTransitioningObject::transitionDurationMs + 100); // the content has slid in
        const QString device = profile.isTablet() ? QStringLiteral("tablet") : QStringLiteral("phone");
        screen.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/adult-gate-testmode-%1.png").arg(device));
    }
    QTest::mouseClick(cheat, Qt::LeftButton);
    // Returns 0 when clicking the pass button runs the action within three seconds, and 3 when it
    // does not.
    return QTest::qWaitFor([&] { return passed; }, 3000) ? 0 : 3;
}

// The body a child started under this name runs. It tries the tablet, then the small phone, and
// returns the first non-zero code.
const fwtest::ChildRegistration testModeChild(QStringLiteral("gate-in-test-mode"), [](const QStringList &) {
    Preferences::shared().setSoundEffects(false);
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phoneSmall()}) {
        if (const int failed = passByTheTestButton(profile))
            return failed;
    }
    return 0;
});

TEST_F(AdultGateTest, LaunchedWithTestModeTheGateShowsAPassButton)
{
    // Starts this test program again as a child, with the testMode argument and the current
    // environment; the child runs the registration above.
    const fwtest::ChildResult child = fwtest::runSelfAsChild(QStringLiteral("gate-in-test-mode"),
                                                             {QStringLiteral("testMode")},
                                                             QProcessEnvironment::systemEnvironment());
    // On failure, the child's exit code and standard error are printed.
    EXPECT_TRUE(child.succeeded()) << child.exitCode << child.err.toStdString();
}

} // namespace

namespace {

// Checks badge sizing: every badge is at least 118 wide and exactly 64 high, and only a word too
// wide for the badge is cut.
TEST(SwipeChallengeTextTest, TheBadgeFitsItsWordInEveryLanguageUpToALimit)
{
    const QFont font = StyledFont::font(QStringLiteral("Lato-Bold"), 32);
    const QFontMetricsF metrics(font);
    struct Case {
        QString word;
        bool cut;
    };
    const Case cases[] = {{QStringLiteral("Up"), false},
                          {QStringLiteral("Izquierda"), false},
                          {QStringLiteral("اليسار"), false},
                          {QString(40, QLatin1Char('W')), true}};
    for (const Case &c : cases) {
        const QSize size = SwipeChallengeText::badgeSize(c.word);
        EXPECT_GE(size.width(), 118) << c.word.toStdString();
        EXPECT_EQ(size.height(), 64);
        // A word counts as cut when its advance plus 12 exceeds the badge width; of these cases,
        // only the 40-letter word should be.
        EXPECT_EQ(metrics.horizontalAdvance(c.word) + 12 > size.width(), c.cut) << c.word.toStdString();
        // wordBadge at scale 2 must be drawn at exactly twice the badge size.
        EXPECT_EQ(SwipeChallengeText::wordBadge(c.word, 2).size(), size * 2);
    }
}

} // namespace
