#pragma once

#include <QString>

class StoryUser;

// Deletes a book with everything in its folder, or nothing at all: before
// the author's list changes, every file and folder of the book is checked
// for removal, so a book that cannot go stays listed and whole.
class BookRemoval
{
public:
    // Empty on success; otherwise why the book was kept, in plain words.
    static QString removeBook(StoryUser &author, qsizetype index);

    // The first file or folder under (and including) the folder that this
    // process may not remove; empty when all of them may go.
    static QString firstUnremovable(const QString &folder);
};
