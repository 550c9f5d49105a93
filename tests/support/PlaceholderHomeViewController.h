#pragma once

#include "shell/PopoverTransitioningDelegate.h"
#include "shell/StoryViewController.h"

// A stand-in first screen for the shell's tests and benchmarks: its buttons open a panel (as a child panel and, behind "Grown-ups", as a
// modal panel), an alert, an action sheet and the progress overlay.
class PlaceholderHomeViewController : public StoryViewController
{
    Q_OBJECT
public:
    static PlaceholderHomeViewController *viewControllerItself();

protected:
    void viewDidLoad() override;

private:
    void showGrownUps();
    void showPanel();
    void showAlert();
    void showChoices();
    void showProgress();

    PopoverTransitioningDelegate m_transitioningDelegate;
};
