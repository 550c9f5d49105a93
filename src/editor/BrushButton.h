#pragma once

#include "shell/StoryImageButton.h"

// A width button of the tools panel: a picture button that shows, with a
// thick ring, that it is the brush in use. Its tag says which brush it is.
class BrushButton : public StoryImageButton
{
    Q_OBJECT
public:
    explicit BrushButton(QWidget *parent = nullptr);

    // The white width pictures vanish on a light paint colour: then the
    // button darkens the colour behind them.
    void setStandsOnLightColor(bool light);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintSelectionRing();

    bool m_standsOnLightColor = false;
};
