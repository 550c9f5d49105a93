#pragma once

class StoryPage;

// What the tools panel tells the editor.
class CanvasToolsViewControllerDelegate
{
public:
    virtual ~CanvasToolsViewControllerDelegate() = default;

    virtual void didChoosePen(int style, int width) = 0;
    virtual void didChooseShape(int style) = 0;
    virtual void didChooseBackgroundColor(int colorIndex) = 0;
    virtual void didRequestDeleteAll() = 0;
    // The page shown in the editor; background pictures go straight to it.
    virtual StoryPage *currentPage() const = 0;
};
