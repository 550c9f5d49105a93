#pragma once

#include <QCoreApplication>
#include <QString>

class StoryDataManager;

// Deletes an author with all of their books, all or nothing. The author's
// folder is first moved aside in one step; only when that worked, and the
// list without the author is saved, is the folder emptied. A folder that
// cannot be moved (in use, locked, on a read-only disk) leaves the author
// listed with every book in place.
class AuthorRemoval
{
    Q_DECLARE_TR_FUNCTIONS(AuthorRemoval)
public:
    struct Result
    {
        bool removed = false;
        QString reason; // why not, in plain words
    };

    static Result removeUserAtIndex(StoryDataManager &root, qsizetype index);
};
