#pragma once

#include "shell/StoryViewController.h"

#include <QAbstractButton>
#include <QPointer>

// A panel shown over another screen. Its layout names the visible part
// "contentView"; a transparent button covering the rest of the screen lies
// just below it, so a tap anywhere outside the content closes the panel
// (onHiddenWith_sender -> closePopup), as does Esc.
//
// Two ways on screen: presentPopupFromViewController() makes it a child
// panel of a screen that fades in over 0.25 s; presentViewController() with
// a PopoverTransitioningDelegate presents it modally (content slides up and
// fades in). closePopup() fades a child panel out, and dismisses a modal
// one. Panels are made anew for each showing and delete themselves once
// closed.
class StoryPopupViewController : public StoryViewController
{
    Q_OBJECT
public:
    static constexpr int fadeDurationMs = 250;

    explicit StoryPopupViewController(QWidget *parent = nullptr);

    QWidget *contentView() const { return m_contentView; }
    // Code-built panels name their content themselves.
    void setContentView(QWidget *content);
    bool isPresentedByMyself() const { return m_isPresentedByMyself; }
    bool isClosing() const { return m_closing; }
    QAbstractButton *backgroundButton() const { return m_backgroundButton; }

    // Shows the panel as a child panel over the presenter's whole area; the
    // completion gets true as the fade starts.
    void presentPopupFromViewController(QWidget *presenter, const std::function<void(bool)> &completion = {});
    virtual void closePopup();
    // A panel whose changes show live on the screen below (the tools panel
    // over the page) leaves that screen as it is; every other one shows it
    // as a picture while it is up.
    void setCoversPresenter(bool covers) { m_coversPresenter = covers; }
    // The background button's action.
    virtual void onHiddenWith_sender(QObject *sender);

Q_SIGNALS:
    // The panel has started to close (its parent no longer holds it).
    void closing();

protected:
    void viewDidLoad() override;
    void keyPressEvent(QKeyEvent *event) override;
    QWidget *focusArea() override;

private:
    void installBackgroundButton();
    QWidget *coveredBy(QWidget *presenter) const;

    QPointer<QWidget> m_contentView;
    QPointer<QAbstractButton> m_backgroundButton;
    QPointer<QWidget> m_focusBeforeShowing;
    bool m_isPresentedByMyself = false;
    bool m_closing = false;
    bool m_coversPresenter = true;
};
