/*
 * Drives the shell's popup presentation paths on a test screen: child panels over a view
 * controller, modal panels through a transitioning delegate, full-screen controllers, alerts and
 * action sheets, a vertical popover, and a progress overlay. Each test creates its controllers and
 * waits for their transitions. It then acts through QTest mouse and key events and checks
 * geometry, focus, signals, and whether a controller has deleted itself, which is watched through
 * QPointer. The fixture's presenter is built on first use and covers the whole screen.
 */
#include "support/PlaceholderHomeViewController.h"
#include "support/PlaceholderPanelViewController.h"
#include "shell/PopoverTransitioningDelegate.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryProgressOverlay.h"
#include "shell/StoryVerticalPopoverView.h"
#include "support/ShellScreen.h"

#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

#include <functional>

using fwtest::ShellScreen;

namespace {

class PopupPresentationTest : public ShellScreen
{
protected:
    StoryViewController *presenter()
    {
        // QPointer lets this notice when the presenter has been deleted; a new one is then built
        // in its place on the next call.
        if (!m_presenter) {
            m_presenter = new StoryViewController(&screen());
            m_presenter->setGeometry(screen().rect());
            m_presenter->show();
        }
        return m_presenter;
    }

    PlaceholderPanelViewController *showChildPanel()
    {
        auto *panel = PlaceholderPanelViewController::viewControllerItself();
        // Uses EXPECT rather than ASSERT because a fatal gtest assertion cannot be used in a
        // function that returns a value; a stalled transition is recorded and the panel is
        // returned anyway.
        panel->presentPopupFromViewController(presenter());
        EXPECT_TRUE(waitForTransitions(&screen()));
        return panel;
    }

    // A point of the screen outside the panel's content.
    static QPoint outside(StoryPopupViewController *panel)
    {
        Q_UNUSED(panel);
        // The same corner point serves any panel; the tap-outside case maps it from the panel into
        // the background button's coordinates.
        return {5, 5};
    }

private:
    QPointer<StoryViewController> m_presenter;
};

struct CloseCase {
    const char *name;
    std::function<void(StoryPopupViewController *)> close;
};

TEST_F(PopupPresentationTest, ChildPanelClosesTheSameWayByItsButtonATapOutsideOrEsc)
{
    // Each way of closing must give the same sequence: the closing signal, isClosing set at once,
    // and the panel deleting itself within three seconds, after its fade.
    const CloseCase cases[] = {
        {"close button",
         [](StoryPopupViewController *panel) {
             QTest::mouseClick(panel->outlet<StoryButton>(QStringLiteral("btnClose")), Qt::LeftButton);
         }},
        {"tap outside",
         [](StoryPopupViewController *panel) {
             QAbstractButton *background = panel->backgroundButton();
             QTest::mouseClick(background, Qt::LeftButton, {}, background->mapFrom(panel, outside(panel)));
         }},
        {"Esc", [](StoryPopupViewController *panel) { QTest::keyClick(panel->focusWidget(), Qt::Key_Escape); }},
    };
    for (const CloseCase &closeCase : cases) {
        SCOPED_TRACE(closeCase.name);
        QPointer<PlaceholderPanelViewController> panel = showChildPanel();
        ASSERT_TRUE(panel);
        // A child panel presented this way reports itself as its own presenter, is parented to the
        // presenter and covers its whole rect; the modal test below expects the opposite flag.
        EXPECT_TRUE(panel->isPresentedByMyself());
        EXPECT_EQ(panel->parentWidget(), presenter());
        EXPECT_EQ(panel->geometry(), presenter()->rect());
        ASSERT_TRUE(panel->backgroundButton());
        EXPECT_TRUE(panel->isAncestorOf(panel->focusWidget())) << "focus moves into the panel";

        bool closingSeen = false;
        QObject::connect(panel, &StoryPopupViewController::closing, [&] { closingSeen = true; });
        closeCase.close(panel);
        EXPECT_TRUE(closingSeen);
        EXPECT_TRUE(panel->isClosing());
        // The QPointer turns null only once the panel object is destroyed, so this waits out the
        // whole fade, not just the hide.
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }, 3000)) << "faded out and gone";
    }
}

TEST_F(PopupPresentationTest, ATapOnTheContentDoesNotClose)
{
    QPointer<PlaceholderPanelViewController> panel = showChildPanel();
    QWidget *content = panel->contentView();
    // A click 10 px in from the content's left edge, half way down, lands on the content rather
    // than on the background.
    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(10, content->height() / 2));
    // Gives any deferred close a chance to run before the panel is checked to be still alive and
    // not closing.
    QTest::qWait(50);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isClosing());
}

TEST_F(PopupPresentationTest, ModalPanelSlidesUpAndClosesThroughDismissal)
{
    PopoverTransitioningDelegate delegate;
    QPointer<PlaceholderPanelViewController> panel = PlaceholderPanelViewController::viewControllerItself();
    panel->setTransitioningDelegate(&delegate);
    presenter()->presentViewController(panel);

    QWidget *content = panel->contentView();
    // The transition is already running straight after presentViewController, so its duration can
    // be compared before waiting.
    ASSERT_TRUE(panel->runningTransition());
    EXPECT_EQ(panel->runningTransition()->duration(), PopoverTransitioningObject::transitionDurationMs);
    const QPoint start = content->pos();
    ASSERT_TRUE(waitForTransitions(&screen()));
    // The content starts slideDistance lower than where it comes to rest: start minus end is (0,
    // slideDistance), an upward slide.
    EXPECT_EQ(start - content->pos(), QPoint(0, PopoverTransitioningObject::slideDistance));
    EXPECT_FALSE(panel->isPresentedByMyself());
    EXPECT_EQ(presenter()->presentedViewController(), panel.data());
    EXPECT_EQ(panel->presentingViewController(), presenter());

    // A tap on a modal panel's background dismisses it. The presenter forgets the panel at once,
    // while the panel stays alive until its dismissal transition has finished.
    QTest::mouseClick(panel->backgroundButton(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(presenter()->presentedViewController(), nullptr) << "dismissed, not faded as a child panel";
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->runningTransition());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }, 3000));
}

TEST_F(PopupPresentationTest, FullScreenIsPresentedWithACrossDissolveAndDismissedBack)
{
    QPointer<StoryViewController> next = PlaceholderHomeViewController::viewControllerItself();
    presenter()->presentViewController(next);
    // A full-screen controller is parented to the screen, not to the presenter, and fills the
    // screen's rect.
    EXPECT_EQ(next->parentWidget(), &screen());
    EXPECT_EQ(next->geometry(), screen().rect());
    ASSERT_TRUE(next->runningTransition());
    EXPECT_EQ(next->runningTransition()->duration(), StoryViewController::crossDissolveMs);
    ASSERT_TRUE(waitForTransitions(&screen()));
    // Checked only after the transition has finished, when no graphics effect may remain on the
    // presented screen.
    EXPECT_EQ(next->graphicsEffect(), nullptr) << "a resting screen draws without an effect";
    EXPECT_TRUE(presenter()->isHidden()) << "the covered screen leaves the display";
    next->dismissViewController();
    // The covered presenter is shown again as soon as dismissal starts, before the presented
    // screen has faded out and been deleted.
    EXPECT_TRUE(presenter()->isVisible()) << "back under the screen as it fades out";
    ASSERT_TRUE(QTest::qWaitFor([&] { return next.isNull(); }, 3000));
    EXPECT_EQ(presenter()->presentedViewController(), nullptr);
}

// Under a dialog the screen stays in sight as a picture of itself; its own
// controls are out of reach (and of the accessibility tree) until it closes.
TEST_F(PopupPresentationTest, TheScreenUnderADialogIsAPictureOfItselfUntilTheDialogCloses)
{
    auto *home = PlaceholderHomeViewController::viewControllerItself();
    home->setParent(&screen());
    home->setGeometry(screen().rect());
    home->show();
    // Reference image of the screen before any dialog. It is compared with the covered-screen
    // picture and with the screen after the dialog has gone.
    const QImage before = screen().grab().toImage();
    auto *button = home->findChild<StoryButton *>(QStringLiteral("btnAlert"));
    ASSERT_NE(button, nullptr);

    QPointer<PlaceholderPanelViewController> panel = PlaceholderPanelViewController::viewControllerItself();
    panel->presentPopupFromViewController(home);
    // While the panel is up, the home screen's button is hidden and a child named
    // coveredScreenPicture takes the place of its view, with pixels matching the reference cropped
    // to the same rect.
    EXPECT_FALSE(button->isVisible());
    auto *picture = home->findChild<QWidget *>(QStringLiteral("coveredScreenPicture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), home->view()->geometry());
    EXPECT_EQ(picture->grab().toImage(), before.copy(picture->geometry())) << "looks as the screen did";
    panel->closePopup();
    // The button returns as soon as closePopup is called, before the panel's fade ends.
    EXPECT_TRUE(button->isVisible()) << "back as the dialog fades out";
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }, 3000));
    // A short wait after the panel is deleted, so the picture's removal and the repaint have run
    // before the screen is grabbed again.
    QTest::qWait(50);
    EXPECT_EQ(home->findChild<QWidget *>(QStringLiteral("coveredScreenPicture")), nullptr);
    EXPECT_EQ(screen().grab().toImage(), before);
}

// One panel over the window hands over to the next while it still fades out
// (a chooser, then the panel for what was chosen): the new panel keeps the
// screen below in sight, never a picture of the passing panel.
TEST_F(PopupPresentationTest, APanelOpenedWhileAnotherFadesOutShowsTheScreenBelowIt)
{
    auto *home = PlaceholderHomeViewController::viewControllerItself();
    home->setParent(&screen());
    home->setGeometry(screen().rect());
    home->show();
    const QImage before = screen().grab().toImage();

    auto *chooser = StoryAlertController::alertControllerWithTitle(QStringLiteral("Which one?"), QString(),
                                                                   StoryAlertController::Style::Alert);
    chooser->addAction(QStringLiteral("This one"), StoryAlertController::ActionStyle::Default);
    // The first alert is fully shown before it is closed, so the second one is presented while the
    // first is still fading out.
    chooser->presentFrom(home);
    ASSERT_TRUE(waitForTransitions(&screen()));
    QPointer<StoryAlertController> passing(chooser);
    chooser->closePopup();
    QPointer<StoryAlertController> next = StoryAlertController::alertControllerWithTitle(
        QStringLiteral("Next"), QString(), StoryAlertController::Style::Alert);
    next->addAction(QStringLiteral("OK"), StoryAlertController::ActionStyle::Default);
    next->presentFrom(home);
    // Waits for the first alert to be deleted and then for the second one's transition, so the
    // check below sees the settled state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return passing.isNull(); }, 3000));
    ASSERT_TRUE(waitForTransitions(&screen()));

    const QList<QWidget *> pictures = screen().findChildren<QWidget *>(QStringLiteral("coveredScreenPicture"));
    // Exactly one covered-screen picture is on the whole screen: the one taken for the second
    // alert, matching the screen with neither alert on it.
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.first()->grab().toImage(), before.copy(pictures.first()->geometry()))
        << "the picture is of the screen below, without the panel that went";
    next->closePopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return next.isNull(); }, 3000));
    QTest::qWait(50);
    EXPECT_EQ(screen().grab().toImage(), before);
}

TEST_F(PopupPresentationTest, TabAndShiftTabGoRoundThePanelAndNeverReachTheScreenBelow)
{
    // A focusable button on the presenter, under the panel, which Tab must never reach.
    auto *below = new StoryButton(presenter());
    below->setGeometry(0, 0, 40, 40);
    below->show();
    QPointer<PlaceholderPanelViewController> panel = showChildPanel();
    const QList<QAbstractButton *> buttons = panel->contentView()->findChildren<QAbstractButton *>();
    ASSERT_GE(buttons.size(), 1);
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        // For n buttons, 2n + 1 presses go round the panel at least twice in each direction. With
        // 2 buttons that is 5 presses, so focus must wrap from last to first (first to last with
        // Shift) and stay inside the content.
        for (qsizetype press = 0; press < 2 * buttons.size() + 1; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_TRUE(panel->contentView()->isAncestorOf(QApplication::focusWidget()));
            EXPECT_NE(QApplication::focusWidget(), below);
        }
    }
}

TEST_F(PopupPresentationTest, VerticalPopoverSitsInTheSourcesThirdWithItsArrowOnIt)
{
    StoryVerticalPopoverView popover(&screen());
    popover.resize(300, 200);
    // A 100 x 100 tile centred at (900, 600): right third, lower half.
    popover.positionForSourceRect(QRectF(850, 550, 100, 100));
    // The popover sits above the source, with its bottom at the source's top, y 550, and its right
    // edge 20 px in from x 1024, so its left edge is at 704.
    EXPECT_EQ(popover.pos(), QPoint(1024 - 300 - 20, 550 - 200));
    // The anchor is in popover coordinates: x is the source centre 900 less the left edge 704,
    // giving 196; y is 3.5 above the popover's 200 px bottom.
    EXPECT_EQ(popover.anchor(), QPointF(900 - 704, 200 - 3.5));
    EXPECT_GT(popover.shapePath().boundingRect().bottom(), 200 - 3.6) << "arrow at the bottom";

    popover.positionForSourceRect(QRectF(100, 100, 60, 60));
    // This source is centred at (130, 130). The popover goes below it, with its top at the
    // source's bottom, 160. Centred on the source it would start at x -20, so its left edge is
    // held at 20 instead.
    EXPECT_EQ(popover.pos(), QPoint(20, 160));
    // Anchor x is 130 - 20 = 110, and y is 0, the top edge where the arrow now sits.
    EXPECT_EQ(popover.anchor(), QPointF(130 - 20, 0));
    EXPECT_EQ(popover.shapePath().boundingRect().top(), 0) << "arrow at the top";
}

TEST_F(PopupPresentationTest, VerticalPopoverOnAPhoneHasNoArrow)
{
    useDevice(DeviceProfile::phone());
    StoryVerticalPopoverView popover(&screen());
    popover.resize(200, 100);
    popover.positionForSourceRect(QRectF(300, 250, 60, 60));
    // With no arrow, the shape is just the rect inset 3.5 on the left and bottom: for a 200 x 100
    // popover it starts at (3.5, 0) and measures 196.5 x 96.5.
    EXPECT_EQ(StoryVerticalPopoverView::arrowSize(), 0);
    EXPECT_EQ(popover.shapePath().boundingRect(), QRectF(3.5, 0, 200 - 3.5, 100 - 3.5));
}

struct AlertKeyCase {
    const char *name;
    StoryAlertController::Style style;
    std::function<void(StoryAlertController *)> act;
    QString expected; // action that ran; empty: none, the alert stays
};

TEST_F(PopupPresentationTest, AlertAnswersKeysButtonsAndTapsOutside)
{
    // Builds a case action that clicks every action button whose text matches the title.
    auto press = [](const QString &title) {
        return [title](StoryAlertController *alert) {
            for (StoryButton *button : alert->actionButtons()) {
                if (button->text() == title)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        };
    };
    auto key = [](Qt::Key k) {
        return [k](StoryAlertController *alert) { QTest::keyClick(alert->focusWidget(), k); };
    };
    // Clicks near the top-left corner of the background button, outside the alert's content.
    auto tapOutside = [](StoryAlertController *alert) {
        QTest::mouseClick(alert->backgroundButton(), Qt::LeftButton, {}, QPoint(5, 5));
    };
    // Return runs the Default action and Escape the Cancel action. A tap outside an alert runs
    // nothing and leaves it open, while a tap outside an action sheet runs Cancel.
    const AlertKeyCase cases[] = {
        {"Enter presses the default", StoryAlertController::Style::Alert, key(Qt::Key_Return), QStringLiteral("OK")},
        {"Esc presses cancel", StoryAlertController::Style::Alert, key(Qt::Key_Escape), QStringLiteral("Cancel")},
        {"button", StoryAlertController::Style::Alert, press(QStringLiteral("OK")), QStringLiteral("OK")},
        {"tap outside an alert", StoryAlertController::Style::Alert, tapOutside, QString()},
        {"tap outside a sheet", StoryAlertController::Style::ActionSheet, tapOutside, QStringLiteral("Cancel")},
    };
    for (const AlertKeyCase &alertCase : cases) {
        SCOPED_TRACE(alertCase.name);
        QString ran;
        // The actions capture ran by reference, so each alert must be gone before its iteration
        // ends and ran leaves scope.
        QPointer<StoryAlertController> alert =
            StoryAlertController::alertControllerWithTitle(QStringLiteral("Warning"), QStringLiteral("Sure?"),
                                                           alertCase.style);
        alert->addAction(QStringLiteral("Cancel"), StoryAlertController::ActionStyle::Cancel,
                         [&] { ran = QStringLiteral("Cancel"); });
        alert->addAction(QStringLiteral("OK"), StoryAlertController::ActionStyle::Default,
                         [&] { ran = QStringLiteral("OK"); });
        alert->presentFrom(presenter(), QRectF(100, 100, 50, 50));
        ASSERT_TRUE(waitForTransitions(&screen()));
        ASSERT_TRUE(alert->focusWidget());
        alertCase.act(alert);
        EXPECT_EQ(ran, alertCase.expected);
        // An alert that its case leaves open is deleted here by hand; the others delete themselves
        // after running their action.
        if (alertCase.expected.isEmpty()) {
            EXPECT_FALSE(alert->isClosing());
            delete alert;
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return alert.isNull(); }, 3000));
        }
    }
}

TEST_F(PopupPresentationTest, ActionSheetIsAPopoverOnATabletAndASheetOnAPhone)
{
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone()}) {
        useDevice(profile);
        auto *sheet = StoryAlertController::alertControllerWithTitle(QStringLiteral("What next?"), QString(),
                                                                     StoryAlertController::Style::ActionSheet);
        sheet->addAction(QStringLiteral("Read"), StoryAlertController::ActionStyle::Default);
        sheet->addAction(QStringLiteral("Cancel"), StoryAlertController::ActionStyle::Cancel);
        sheet->presentFrom(presenter(), QRectF(400, 600, 100, 60));
        // On a tablet the sheet's content is a StoryVerticalPopoverView; on a phone it is some
        // other widget.
        const bool popover = qobject_cast<StoryVerticalPopoverView *>(sheet->contentView()) != nullptr;
        EXPECT_EQ(popover, profile.isTablet());
        const QRect content = sheet->contentView()->geometry();
        EXPECT_TRUE(screen().rect().contains(content)) << content.x() << "," << content.y();
        if (!profile.isTablet()) {
            // On a phone the sheet runs along the bottom, its lowest row within 40 px of the
            // screen's bottom edge.
            EXPECT_GT(content.bottom(), screen().height() - 40) << "along the bottom";
        }
        delete sheet;
    }
}

TEST_F(PopupPresentationTest, ASheetOfManyActionsFitsTheSmallestPhoneWithItsTitle)
{
    for (const DeviceProfile &profile : {DeviceProfile::phone(), DeviceProfile::phoneSmall()}) {
        useDevice(profile);
        auto *sheet = StoryAlertController::alertControllerWithTitle(QStringLiteral("How would you like to share it?"),
                                                                     QString(), StoryAlertController::Style::ActionSheet);
        for (const char *title : {"Movie", "PDF Book", "Image Sequence (no audio)", "Book Package", "E-book (EPUB)"})
            sheet->addAction(QString::fromLatin1(title), StoryAlertController::ActionStyle::Default);
        sheet->addAction(QStringLiteral("Cancel"), StoryAlertController::ActionStyle::Cancel);
        sheet->presentFrom(presenter());
        QWidget *title = sheet->findChild<QWidget *>(QStringLiteral("titleLabel"));
        ASSERT_TRUE(title);
        // The title's rect is mapped into screen coordinates, because it sits inside nested
        // content widgets.
        const QRect shown(title->mapTo(&screen(), QPoint(0, 0)), title->size());
        EXPECT_TRUE(screen().rect().contains(shown)) << shown.y();
        for (StoryButton *button : sheet->actionButtons()) {
            EXPECT_GE(button->height(), 32) << qPrintable(button->text());
            EXPECT_TRUE(screen().rect().contains(QRect(button->mapTo(&screen(), QPoint(0, 0)), button->size())));
        }
        delete sheet;
    }
}

TEST_F(PopupPresentationTest, ATallPopoverOnATabletStaysOnTheScreenBesideWhatItPointsAt)
{
    useDevice(DeviceProfile::tablet());
    // Six choices plus a message make a tall popover; the sources sit at y 300 and 360 in
    // mid-screen, and at y 40 near the top.
    for (const QRectF source : {QRectF(400, 300, 200, 40), QRectF(400, 360, 200, 40), QRectF(100, 40, 200, 60)}) {
        auto *sheet = StoryAlertController::alertControllerWithTitle(QStringLiteral("Language"),
                                                                     QStringLiteral("From the next start."),
                                                                     StoryAlertController::Style::ActionSheet);
        for (int i = 0; i < 6; ++i)
            sheet->addAction(QStringLiteral("Choice %1").arg(i), StoryAlertController::ActionStyle::Default);
        sheet->presentFrom(presenter(), source);
        const QRect content = sheet->contentView()->geometry();
        EXPECT_TRUE(screen().rect().contains(content)) << source.y() << ": " << content.y() << "+" << content.height();
        // Allows 1 px of touch either way: the content may start at the source's bottom or end at
        // its top, but may not overlap it any further.
        EXPECT_TRUE(content.top() >= source.bottom() - 1 || content.bottom() <= source.top() + 1)
            << "beside, not over, what it points at";
        delete sheet;
    }
}

TEST_F(PopupPresentationTest, ProgressOverlayBlocksTouchesBelowAndShowsProgress)
{
    // The click at (150, 130) below lands inside this button's area, so a press count of 0 shows
    // the overlay swallowed both the click and the Space key.
    auto *button = new StoryButton(presenter());
    button->setGeometry(100, 100, 200, 60);
    button->show();
    int presses = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++presses; });

    QPointer<StoryProgressOverlay> overlay = StoryProgressOverlay::showOver(presenter());
    EXPECT_EQ(overlay->status(), QStringLiteral("Please wait..."));
    // With no progress set, the bar stays hidden and only the status text shows.
    EXPECT_FALSE(overlay->progressBar()->isVisibleTo(overlay));
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(150, 130));
    QTest::keyClick(overlay, Qt::Key_Space);
    EXPECT_EQ(presses, 0);

    overlay->setProgress(3, 10);
    EXPECT_TRUE(overlay->progressBar()->isVisibleTo(overlay));
    EXPECT_EQ(overlay->progressBar()->value(), 3);
    EXPECT_EQ(overlay->progressBar()->maximum(), 10);
    overlay->dismiss();
    // Once the dismissed overlay has deleted itself, the same button answers a click again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay.isNull(); }, 1000));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(presses, 1);
}

} // namespace
