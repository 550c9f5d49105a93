#pragma once

class StoryChooseColorView;

// Told which colour of the strip was tapped.
class StoryChooseColorViewDelegate
{
public:
    virtual ~StoryChooseColorViewDelegate() = default;

    virtual void colorPanelWithColorView(StoryChooseColorView *colorView, int colorIndex) = 0;
};
