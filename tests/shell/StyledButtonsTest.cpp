/*
 * Checks keyboard handling and drawing of the shell's styled buttons on a test screen. Space,
 * Return and keypad Enter must press a focused button exactly once, a held key must not repeat the
 * press, and a disabled button must ignore keys. In an alert, Return presses the default action
 * first and then whichever button has focus. An image button's white frame must keep the same
 * thickness in points at any button size.
 */
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryImageButton.h"
#include "support/ShellScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

using fwtest::ShellScreen;

namespace {

class StyledButtonsTest : public ShellScreen
{
};

// A button type to try, with a factory that creates the button as a child of the given widget.
struct ButtonKind {
    const char *name;
    std::function<QAbstractButton *(QWidget *parent)> make;
};

// A key to press, with the modifiers a real keyboard sends with it; keypad Enter carries the
// keypad modifier.
struct KeyCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(StyledButtonsTest, SpaceReturnAndEnterPressAFocusedButtonOnce)
{
    const ButtonKind kinds[] = {
        {"StoryButton", [](QWidget *parent) { return new StoryButton(parent); }},
        {"StoryImageButton", [](QWidget *parent) { return new StoryImageButton(parent); }},
    };
    const KeyCase keys[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const ButtonKind &kind : kinds) {
        for (const KeyCase &keyCase : keys) {
            SCOPED_TRACE(std::string(kind.name) + ", " + keyCase.name);
            // The unique_ptr deletes the button at the end of each pass, so every key case starts
            // on a fresh button with no earlier connections.
            std::unique_ptr<QAbstractButton> button(kind.make(&screen()));
            button->setGeometry(10, 10, 80, 60);
            button->show();
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button->hasFocus());
            int presses = 0;
            QObject::connect(button.get(), &QAbstractButton::clicked, [&] { ++presses; });
            QTest::keyClick(button.get(), keyCase.key, keyCase.modifiers);
            EXPECT_EQ(presses, 1);

            // Holding the key down does not repeat the press.
            QTest::sendKeyEvent(QTest::KeyAction::Press, button.get(), keyCase.key, QString(), keyCase.modifiers);
            // The middle press is flagged auto-repeat, as a held key sends it. Only the final
            // release should click, taking the count from 1 to 2.
            QKeyEvent repeat(QEvent::KeyPress, keyCase.key, keyCase.modifiers, QString(), true);
            QApplication::sendEvent(button.get(), &repeat);
            QTest::sendKeyEvent(QTest::KeyAction::Release, button.get(), keyCase.key, QString(), keyCase.modifiers);
            EXPECT_EQ(presses, 2);

            button->setEnabled(false);
            QTest::keyClick(button.get(), keyCase.key, keyCase.modifiers);
            EXPECT_EQ(presses, 2) << "a disabled button stays still";
        }
    }
}

// An alert's first focus is its default action, so Return answers it as
// before; moving the focus moves what Return presses.
TEST_F(StyledButtonsTest, ReturnInAnAlertPressesTheDefaultFirstThenTheFocusedButton)
{
    struct Case {
        const char *name;
        bool backtabFirst;
        QString expected;
    };
    const Case cases[] = {{"as shown", false, QStringLiteral("OK")}, {"after Shift+Tab", true, QStringLiteral("Cancel")}};
    for (const Case &alertCase : cases) {
        SCOPED_TRACE(alertCase.name);
        QString ran;
        QPointer<StoryAlertController> alert = StoryAlertController::alertControllerWithTitle(
            QStringLiteral("Warning"), QStringLiteral("Sure?"), StoryAlertController::Style::Alert);
        alert->addAction(QStringLiteral("Cancel"), StoryAlertController::ActionStyle::Cancel,
                         [&] { ran = QStringLiteral("Cancel"); });
        alert->addAction(QStringLiteral("OK"), StoryAlertController::ActionStyle::Default,
                         [&] { ran = QStringLiteral("OK"); });
        alert->presentFrom(&screen());
        ASSERT_TRUE(waitForTransitions(&screen()));
        // Cancel was added first and OK second, so index 1 is the OK button, and the alert gives
        // it focus as the default action.
        EXPECT_EQ(QApplication::focusWidget(), alert->actionButtons().at(1));
        if (alertCase.backtabFirst)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(ran, alertCase.expected);
        // Either action dismisses the alert, and the QPointer turns null once the alert is
        // deleted, which must happen within three seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return alert.isNull(); }, 3000));
    }
}

// The frame picture is drawn at 2 pixels per point: its 8-pixel ring is a
// 4-point frame on the button, however large the button.
TEST_F(StyledButtonsTest, ImageButtonFrameKeepsThePicturesThickness)
{
    for (const int side : {60, 100, 200}) {
        SCOPED_TRACE(side);
        StoryImageButton button(&screen());
        button.setImageName(QStringLiteral("user_anoymous"));
        button.setGeometry(0, 0, side, side);
        button.show();
        const QImage drawn = button.grab().toImage();
        const qreal scale = drawn.devicePixelRatio();
        // Samples the middle row at an x given in points, scaled into the grab's device pixels.
        // x=2 lies inside the 4-point frame and x=6 just past it.
        auto at = [&](qreal x) { return drawn.pixelColor(QPointF(x, side / 2.0).toPoint() * scale); };
        EXPECT_EQ(at(2), QColor(Qt::white)) << "the frame";
        EXPECT_NE(at(6), QColor(Qt::white)) << "the picture just inside it";
        // With the overlay switched off, no frame is drawn, so x=2 shows the picture instead of
        // white.
        button.setShowsOverlay(false);
        EXPECT_NE(button.grab().toImage().pixelColor(QPointF(2, side / 2.0).toPoint() * scale), QColor(Qt::white));
    }
}

} // namespace
