#pragma once

#include <QString>

#include <memory>

class StoryBook;
class StoryDataManager;
class StoryViewController;

// Starts the application in the page editor on a book named on the command
// line, the way fablewick-cli names authors and books.
class EditorStart
{
public:
    // The book with its pages read; null with a one-line reason when the
    // author or the book is unknown or ambiguous.
    static std::shared_ptr<StoryBook> findBook(StoryDataManager &root, const QString &author, const QString &book,
                                               QString &error);
    // The editor showing the book; the application quits when the child
    // leaves it, since there is no screen below it to go back to, and the
    // page shown is saved when the application quits.
    static StoryViewController *editorFor(const std::shared_ptr<StoryBook> &book);
};
