#pragma once

#include "shell/StoryViewController.h"

#include <memory>

class StoryBook;

// The page editor: one page of a book at a time, with the tools to paint it.
// The library makes it with viewControllerItself(), sets the book and
// presents it; the editor saves the book as it goes and says when it leaves.
class StoryCanvasViewController : public StoryViewController
{
    Q_OBJECT
public:
    static StoryCanvasViewController *viewControllerItself();

    void setBook(const std::shared_ptr<StoryBook> &book);
    const std::shared_ptr<StoryBook> &book() const { return m_book; }

Q_SIGNALS:
    // The editor has saved the book and is closing (the presenter refreshes
    // what it shows of the book).
    void didLeave();

private:
    std::shared_ptr<StoryBook> m_book;
};
