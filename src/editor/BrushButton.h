#pragma once

#include "shell/StoryImageButton.h"

// A width button of the tools panel: a picture button that shows, with a
// thick ring, that it is the brush in use. Its tag says which brush it is.
class BrushButton : public StoryImageButton
{
    Q_OBJECT
public:
    explicit BrushButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
