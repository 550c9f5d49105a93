#pragma once

#include "shell/CoveredScreenPicture.h"
#include "shell/PopoverTransitioningDelegate.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>


// A full screen of the application, and the base of every panel. A screen's
// widgets come from its layout: a subclass writes
//
//     StoryHomeViewController *StoryHomeViewController::viewControllerItself()
//     {
//         return StoryViewController::fromLayout<StoryHomeViewController>();
//     }
//
// and wires its outlets in viewDidLoad(): outlet<StoryButton>("btnRead").
//
// Screens stack in the window: presentViewController() shows another full
// screen over this one with a cross-dissolve (or, for a panel given a
// PopoverTransitioningDelegate, that delegate's transition), and
// dismissViewController() on the presented screen takes it away again.
class StoryViewController : public QWidget
{
    Q_OBJECT
public:
    // Landscape left and right: full screens do not turn to portrait.
    static constexpr int landscapeOrientations = 24;
    static constexpr int crossDissolveMs = 300;

    explicit StoryViewController(QWidget *parent = nullptr);
    ~StoryViewController() override;

    // Makes a T and loads the layout named after the class ("T.ui", or
    // "T_iPhone.ui" on a phone).
    template <class T>
    static T *fromLayout()
    {
        auto *screen = new T;
        screen->loadView(QString::fromLatin1(T::staticMetaObject.className()));
        return screen;
    }

    bool shouldAutorotate() const { return true; }
    int supportedInterfaceOrientations() const { return landscapeOrientations; }

    // Loads the named layout as this screen's view, fitted to the device's
    // screen when it is a full-screen layout, and calls viewDidLoad().
    // False when the layout is missing or broken (the screen stays empty).
    bool loadView(const QString &layoutName);
    QWidget *view() const { return m_view; }

    // The layout's widget of that object name, or null when it is absent.
    template <class T = QWidget>
    T *outlet(const QString &name) const
    {
        return findChild<T *>(name);
    }

    void presentViewController(StoryViewController *screen, const std::function<void()> &completion = {});
    // Closes this presented screen; the presenter shows again. The screen is
    // deleted once its transition has ended.
    void dismissViewController(const std::function<void()> &completion = {});

    // A screen drawn over nothing: the one it covers leaves the display.
    // Others (a dialog over a dimmed screen) leave the one below in sight.
    bool isOpaque() const;

    StoryViewController *presentedViewController() const { return m_presented; }
    StoryViewController *presentingViewController() const { return m_presenting; }
    // The last screen of the chain presented from this one (this one when none is).
    StoryViewController *topPresentedViewController();

    // Set on a panel before presenting it to use the popover transition.
    void setTransitioningDelegate(PopoverTransitioningDelegate *delegate) { m_transitioningDelegate = delegate; }
    PopoverTransitioningDelegate *transitioningDelegate() const { return m_transitioningDelegate; }

    // The transition (fade, slide, dissolve) running on this screen, if any.
    QAbstractAnimation *runningTransition() const { return m_transition; }

    // Screens with text fields: a tap anywhere else in the screen ends text
    // editing (dismissKeyboard). The tapped control still gets its tap.
    void installKeyboardDismissTap();
    void dismissKeyboard();

    // Gives keyboard focus to the first control of the screen (Tab order),
    // so keys reach it as soon as it shows.
    virtual void focusFirstControl();

protected:
    // Titles the button (its text and its accessible name) and lets its click
    // run the action; a button the layout lacks is passed over.
    template <class Screen>
    void wireTitledButton(QAbstractButton *button, const QString &title, void (Screen::*action)())
    {
        if (!button)
            return;
        button->setText(title);
        button->setAccessibleName(title);
        connect(button, &QAbstractButton::clicked, static_cast<Screen *>(this), action);
    }

    // The layout is loaded: find outlets, connect actions.
    virtual void viewDidLoad() {}

    void setRunningTransition(QAbstractAnimation *animation);
    // The screen below a dialog shows as a picture while the dialog is up.
    void coverBelow(QWidget *below);
    void uncoverBelow();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    static QSize drawnScreenSize();
    // The widget every screen of this window lives in (the window's screen).
    QWidget *screenContainer() const;
    // The part of the screen the keyboard moves in: Tab and Shift+Tab go
    // round its controls and never leave it.
    virtual QWidget *focusArea() { return this; }
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *m_view = nullptr;
    QPointer<StoryViewController> m_presented;
    QPointer<StoryViewController> m_presenting;
    QPointer<PopoverTransitioningDelegate> m_transitioningDelegate;
    QPointer<QAbstractAnimation> m_transition;
    QPointer<QWidget> m_focusBeforePresenting;
    QPointer<CoveredScreenPicture> m_coverBelow;
};
