/*
 * Stacks screens in a window and manages their keyboard focus. presentViewController links
 * presenter and presented through guarded pointers and reparents the new screen into the window.
 * It covers the screen below with a picture when the new screen is not opaque, runs a transition,
 * and hides the presenter after the fade of an opaque full screen. dismissViewController undoes
 * the links, shows the presenter again, restores the earlier focus, and deletes the screen once
 * its transition ends. Tab moves only within focusArea(), and an application-wide event filter
 * ends text editing on taps elsewhere in the screen.
 */
#include "shell/StoryViewController.h"

#include "platform/DeviceProfile.h"
#include "shell/LayoutFitter.h"
#include "shell/LayoutLoader.h"
#include "shell/PopoverTransitioningDelegate.h"
#include "shell/PopoverTransitioningObject.h"
#include "shell/ViewAnimations.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <QResizeEvent>

StoryViewController::StoryViewController(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

StoryViewController::~StoryViewController()
{
    // The cover picture belongs to this screen and goes with it.
    delete m_coverBelow;
    // Gone without being dismissed: the screen it hid comes back.
    if (m_presenting && m_presenting->m_presented == this && m_presenting->isHidden())
        m_presenting->show();
}

void StoryViewController::coverBelow(QWidget *below)
{
    // Any earlier cover is removed first, so a screen holds at most one picture.
    uncoverBelow();
    m_coverBelow = CoveredScreenPicture::cover(below);
}

void StoryViewController::uncoverBelow()
{
    if (m_coverBelow)
        m_coverBelow->uncover();
    m_coverBelow = nullptr;
}

bool StoryViewController::loadView(const QString &layoutName)
{
    // The name is set before loading, so the screen carries the layout name even when loading
    // fails.
    setObjectName(layoutName);
    m_view = LayoutLoader::loadLayout(layoutName, this);
    if (!m_view)
        return false;
    // Only a layout exactly the size of the tablet or phone screen counts as full-screen and is
    // fitted to the actual device. Smaller panel layouts keep their drawn size.
    if (m_view->size() == drawnScreenSize())
        LayoutFitter::fit(m_view, DeviceProfile::current().screenSize().toSize());
    // The screen takes the view's size and the view then fills the screen. resizeEvent keeps the
    // two in step afterwards.
    resize(m_view->size());
    m_view->setGeometry(rect());
    m_view->show();
    // viewDidLoad runs only after a successful load, with the view sized and shown, so outlets
    // looked up there already exist.
    viewDidLoad();
    return true;
}

bool StoryViewController::isOpaque() const
{
    // Without a view the screen is not opaque, so the screen below stays in sight.
    return m_view && m_view->autoFillBackground() && m_view->palette().color(QPalette::Window).alpha() == 255;
}

// Full-screen layouts are drawn for the tablet's or the phone's screen.
QSize StoryViewController::drawnScreenSize()
{
    const DeviceProfile drawnFor = DeviceProfile::current().isTablet() ? DeviceProfile::tablet() : DeviceProfile::phone();
    return drawnFor.screenSize().toSize();
}

void StoryViewController::resizeEvent(QResizeEvent *event)
{
    if (m_view)
        m_view->setGeometry(rect());
    QWidget::resizeEvent(event);
}

QWidget *StoryViewController::screenContainer() const
{
    return window();
}

void StoryViewController::setRunningTransition(QAbstractAnimation *animation)
{
    m_transition = animation;
}

void StoryViewController::presentViewController(StoryViewController *screen, const std::function<void()> &completion)
{
    QWidget *container = screenContainer();
    // The screens are linked both ways before anything shows. The guarded pointers drop a link
    // when either screen is deleted.
    m_presented = screen;
    screen->m_presenting = this;
    // The focus is remembered on the presented screen, which restores it in dismissViewController.
    screen->m_focusBeforePresenting = container->focusWidget();
    screen->setParent(container);
    screen->setGeometry(container->rect());
    screen->show();
    screen->raise();
    // Its view, not the screen itself: the screen does not disappear and
    // appear again (which reads its lists anew) for a dialog.
    if (!screen->isOpaque())
        screen->coverBelow(m_view ? m_view : static_cast<QWidget *>(this));
    // Focus moves only after the new screen is shown and raised, because a hidden widget cannot
    // take focus.
    screen->focusFirstControl();
    QAbstractAnimation *transition = nullptr;
    if (screen->m_transitioningDelegate) {
        PopoverTransitioningObject animator = screen->m_transitioningDelegate->animationControllerForPresentedController();
        transition = animator.animateTransition(screen, container);
    } else {
        transition = ViewAnimations::fade(screen, 0, 1, crossDissolveMs);
    }
    screen->setRunningTransition(transition);
    // A panel with a delegate, or a screen that is not opaque, leaves the presenter shown.
    if (!screen->m_transitioningDelegate && screen->isOpaque()) {
        // A full screen covers this one: once it is opaque, this one leaves
        // the display, the keyboard's reach and the accessibility tree.
        QPointer<StoryViewController> covering = screen;
        connect(transition, &QAbstractAnimation::finished, this, [this, covering] {
            // If the covering screen is dismissed or deleted before the fade ends, the presenter
            // is not hidden under nothing.
            if (covering && m_presented == covering)
                hide();
        });
    }
    // The completion is tied to the transition's end, with this screen as the context, so it is
    // dropped if this screen is deleted first.
    if (completion)
        connect(transition, &QAbstractAnimation::finished, this, completion);
}

void StoryViewController::dismissViewController(const std::function<void()> &completion)
{
    // A screen that is not presented, including one already dismissed, ignores the call.
    if (!m_presenting)
        return;
    QPointer<StoryViewController> presenter = m_presenting;
    // The links are cleared at once, so topPresentedViewController and a second dismiss no longer
    // see this screen during its fade-out.
    presenter->m_presented = nullptr;
    m_presenting = nullptr;
    // The fading screen stops taking clicks, so taps reach the screen below at once.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    uncoverBelow();
    if (presenter->isHidden()) {
        presenter->show();
        // Raising keeps the fading screen above the presenter that was just shown again.
        raise();
    }
    QAbstractAnimation *transition = nullptr;
    if (m_transitioningDelegate) {
        PopoverTransitioningObject animator = m_transitioningDelegate->animationControllerForDismissedController();
        transition = animator.animateTransition(this, screenContainer());
    } else {
        transition = ViewAnimations::fade(this, 1, 0, crossDissolveMs);
    }
    setRunningTransition(transition);
    // Focus returns at once, not after the transition.
    if (m_focusBeforePresenting)
        m_focusBeforePresenting->setFocus(Qt::OtherFocusReason);
    // The delete is deferred, so the completion still runs while this object exists.
    connect(transition, &QAbstractAnimation::finished, this, [this, completion] {
        hide();
        deleteLater();
        if (completion)
            completion();
    });
}

namespace {
// The controls inside `area` that Tab reaches, in Tab order.
QList<QWidget *> tabChain(QWidget *area)
{
    QList<QWidget *> chain;
    // The walk follows the focus chain from the area until it comes back to the area or runs out.
    // It keeps descendants that take Tab, are enabled, and are visible within the area.
    for (QWidget *candidate = area->nextInFocusChain(); candidate && candidate != area;
         candidate = candidate->nextInFocusChain()) {
        if (area->isAncestorOf(candidate) && (candidate->focusPolicy() & Qt::TabFocus) && candidate->isEnabled()
            && candidate->isVisibleTo(area))
            chain.append(candidate);
    }
    return chain;
}
} // namespace

void StoryViewController::focusFirstControl()
{
    // The screen itself takes focus first, so focus leaves the screen below even when no control
    // qualifies.
    setFocus(Qt::OtherFocusReason);
    const QList<QWidget *> chain = tabChain(focusArea());
    if (!chain.isEmpty())
        chain.first()->setFocus(Qt::TabFocusReason);
}

bool StoryViewController::focusNextPrevChild(bool next)
{
    const QList<QWidget *> chain = tabChain(focusArea());
    // Returning true even with no controls keeps Tab from leaving the area.
    if (chain.isEmpty())
        return true;
    // In the window's scene the application's focus widget is the view that
    // shows the scene; the screen's own window knows which control has it.
    QWidget *focused = window()->focusWidget();
    const qsizetype current = chain.indexOf(focused ? focused : QApplication::focusWidget());
    qsizetype target = next ? current + 1 : current - 1;
    // When focus is outside the chain, Tab starts at the first control and Shift+Tab at the last.
    if (current < 0)
        target = next ? 0 : chain.size() - 1;
    // The index wraps around: with 3 controls, Tab from index 2 gives 3 % 3 = 0, and Shift+Tab
    // from index 0 gives (-1 + 3) % 3 = 2.
    target = (target + chain.size()) % chain.size();
    chain.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

namespace {
bool editsText(const QObject *object)
{
    // A direct child of a QTextEdit, such as the viewport that receives its clicks, counts as
    // editing text too.
    return qobject_cast<const QLineEdit *>(object) || qobject_cast<const QTextEdit *>(object)
           || (object && qobject_cast<const QTextEdit *>(object->parent()));
}
} // namespace

void StoryViewController::installKeyboardDismissTap()
{
    // The filter sees every event in the application, and eventFilter acts only on taps inside
    // this screen.
    qApp->installEventFilter(this);
}

void StoryViewController::dismissKeyboard()
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && editsText(focused) && isAncestorOf(focused))
        focused->clearFocus();
}

bool StoryViewController::eventFilter(QObject *watched, QEvent *event)
{
    const bool tap = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
    // Taps on text controls keep the keyboard. The event always continues to its target, so the
    // tapped control still gets it.
    if (tap && watched->isWidgetType() && !editsText(watched) && isAncestorOf(static_cast<QWidget *>(watched)))
        dismissKeyboard();
    return QWidget::eventFilter(watched, event);
}

StoryViewController *StoryViewController::topPresentedViewController()
{
    StoryViewController *screen = this;
    // The walk follows presented links until one is null. A deleted screen ends the walk because
    // its guarded pointer reads null.
    while (screen->presentedViewController())
        screen = screen->presentedViewController();
    return screen;
}
