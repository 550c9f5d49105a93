#include "editor/CanvasToolsViewController.h"

CanvasToolsViewController *CanvasToolsViewController::viewControllerItself()
{
    return StoryViewController::fromLayout<CanvasToolsViewController>();
}
