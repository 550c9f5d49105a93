#pragma once

class StoryImage;

// The screen that shows a page view and opens the text tool for it.
class StoryPageViewDelegate
{
public:
    virtual ~StoryPageViewDelegate() = default;

    // The edit button of a text item was pressed.
    virtual void willEditTextWithImage(StoryImage &image) = 0;
};
