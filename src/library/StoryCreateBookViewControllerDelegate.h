#pragma once

#include "store/CoverColor.h"

#include <QString>

#include <memory>

class StoryBook;

// Told by the book editor what to write: a new book, or an existing book's
// new title and cover colour.
class StoryCreateBookViewControllerDelegate
{
public:
    virtual ~StoryCreateBookViewControllerDelegate() = default;
    virtual void didCreateBookWithName(const QString &name, CoverColor color) = 0;
    virtual void didUpdateBookWithBook(const std::shared_ptr<StoryBook> &book, const QString &name,
                                       CoverColor color) = 0;
};
