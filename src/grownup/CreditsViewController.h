#pragma once

#include "shell/StoryPopupViewController.h"

class QTextDocument;

// The credits: who made the pictures, stickers, fonts and sounds, and the
// licences of the bundled fonts, read from the resources and shown as
// formatted text. Links in it open in the browser behind the adult gate.
class CreditsViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static CreditsViewController *viewControllerItself();

    // The resources' CREDITS.md, then each font licence as written, under
    // its file's name.
    static void fillCredits(QTextDocument *document);

protected:
    void viewDidLoad() override;
};
