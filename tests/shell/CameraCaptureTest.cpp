/*
 * Checks how the shell's camera pieces behave on a machine with no camera: a camera button is
 * disabled and says why, the capture panel shows the problem and lets only cancelling through, and
 * the popup holding the panel sizes it against the widget it is shown over. Every case runs under
 * a fixture that skips itself when CameraAvailability reports a camera, because each expectation
 * assumes there is none.
 */
#include "shell/CameraAvailability.h"
#include "shell/CameraCapturePanel.h"
#include "shell/CameraPopupViewController.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Test machines have no camera; on one that has, these checks do not apply.
class NoCameraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp stops the test body from running, so no check fails just because the
        // machine has a camera.
        if (CameraAvailability::hasCamera())
            GTEST_SKIP() << "this machine has a camera";
    }
};

TEST_F(NoCameraTest, CameraButtonsAreDisabledAndSayWhy)
{
    QPushButton camera(QStringLiteral("Camera"));
    camera.setToolTip(QStringLiteral("Camera"));
    // On a machine the fixture has found to have no camera, the one-argument call must disable the
    // button and replace the tooltip set above with the reason.
    CameraAvailability::applyTo(&camera);

    EXPECT_FALSE(camera.isEnabled());
    EXPECT_EQ(camera.accessibleDescription(), QStringLiteral("No camera found"));
    EXPECT_EQ(camera.toolTip(), QStringLiteral("No camera found"));

    // A camera plugged in later: the button works again and says nothing of a missing camera.
    CameraAvailability::applyTo(&camera, true);
    // Passing true must undo everything the first call did, and it clears the tooltip rather than
    // restoring the text set earlier.
    EXPECT_TRUE(camera.isEnabled());
    EXPECT_TRUE(camera.accessibleDescription().isEmpty());
    EXPECT_TRUE(camera.toolTip().isEmpty());
}

TEST_F(NoCameraTest, CapturePanelSaysNoCameraAndOnlyCancels)
{
    // Both camera sides are tried, since cameraFor must find nothing for either of them.
    for (const QCameraDevice::Position side : {QCameraDevice::BackFace, QCameraDevice::FrontFace}) {
        EXPECT_TRUE(CameraCapturePanel::cameraFor(side).isNull());
        CameraCapturePanel panel(side);
        QSignalSpy taken(&panel, &CameraCapturePanel::pictureTaken);
        QSignalSpy cancelled(&panel, &CameraCapturePanel::cancelled);
        panel.resize(600, 450);
        panel.show();
        // The panel has to be exposed before clicks and key presses are sent to it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

        EXPECT_EQ(panel.problemText(), QStringLiteral("No camera found"));
        EXPECT_EQ(panel.shutterButton()->accessibleName(), QStringLiteral("Take picture"));
        EXPECT_EQ(panel.cancelButton()->accessibleName(), QStringLiteral("Cancel"));
        EXPECT_FALSE(panel.shutterButton()->isEnabled());
        EXPECT_EQ(panel.shutterButton()->accessibleDescription(), QStringLiteral("No camera found"));

        // A click on the disabled shutter must not emit pictureTaken.
        QTest::mouseClick(panel.shutterButton(), Qt::LeftButton);
        EXPECT_TRUE(taken.isEmpty());
        QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
        EXPECT_EQ(cancelled.size(), 1);
        // Escape is a second way to cancel, so the spy's count goes from 1 to 2.
        QTest::keyClick(&panel, Qt::Key_Escape);
        EXPECT_EQ(cancelled.size(), 2);
    }
}

// A portrait's camera keeps to a window of its own in the middle; a page's
// covers the whole screen.
TEST_F(NoCameraTest, CameraPopupFillsTheScreenOrKeepsToItsWindowInTheMiddle)
{
    QWidget screen;
    screen.resize(1000, 700);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // Each case pairs a requested panel size with where the panel must land in the 1000x700
    // widget. An empty size fills it. For 640x480 the panel is centred: (1000-640)/2 = 180 and
    // (700-480)/2 = 110. A width of 1200 is more than 1000, so it is held to 1000 at x 0, while
    // the height stays centred at 110.
    const std::pair<QSize, QRect> cases[] = {
        {QSize(), QRect(0, 0, 1000, 700)},
        {QSize(640, 480), QRect(180, 110, 640, 480)},
        {QSize(1200, 480), QRect(0, 110, 1000, 480)},
    };
    for (const auto &[panelSize, expected] : cases) {
        auto *popup = new CameraPopupViewController(QCameraDevice::FrontFace, panelSize);
        popup->presentPopupFromViewController(&screen);
        // Posted events are delivered so the popup's geometry settles before the panel is
        // measured.
        QCoreApplication::sendPostedEvents();
        auto *panel = popup->findChild<CameraCapturePanel *>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(QRect(panel->mapTo(&screen, QPoint(0, 0)), panel->size()), expected);
        // The popup is built without a parent, so each case deletes its own.
        delete popup;
    }
}

} // namespace
