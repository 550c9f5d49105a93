#pragma once

class AlertOnboarding;
class QWidget;

// Decides whether the tutorial shows and sets up its card.
class OnboardingController
{
public:
    // Shows the tutorial over `root` (the home screen). Without force it shows
    // only until it has been closed once, and never when the program was
    // started with "testMode"; with force (from the grown-ups' settings) always.
    // The card shown, or null.
    static AlertOnboarding *showOnboarding(QWidget *root, bool force);
};
