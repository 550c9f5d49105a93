#pragma once

#include "shell/StoryViewController.h"

// The support form: name, e-mail and subject, then a description and an
// optional picture, sent to the configured support service (or, with none
// configured, saved as a text file for the grown-up to send themselves).
class SupportRequestController : public StoryViewController
{
    Q_OBJECT
public:
    // A new form, ready to be presented.
    static SupportRequestController *viewControllerItself();
};
