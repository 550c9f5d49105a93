#include "editor/StoryCanvasViewController.h"

#include "store/StoryBook.h"

StoryCanvasViewController *StoryCanvasViewController::viewControllerItself()
{
    return StoryViewController::fromLayout<StoryCanvasViewController>();
}

void StoryCanvasViewController::setBook(const std::shared_ptr<StoryBook> &book)
{
    m_book = book;
}
