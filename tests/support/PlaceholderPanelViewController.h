#pragma once

#include "shell/StoryPopupViewController.h"

// The placeholder home's sample panel: a title, a text field, a row of
// colour swatches (the chosen one checked) and a Close button.
class PlaceholderPanelViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static PlaceholderPanelViewController *viewControllerItself();

protected:
    void viewDidLoad() override;

private:
    void chooseSwatch(class ColorButton *chosen);
};
