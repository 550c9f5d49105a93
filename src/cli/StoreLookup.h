#pragma once

#include <QString>

#include <memory>

class StoryBook;
class StoryDataManager;
class StoryUser;

// Finds authors and books the way a person names them on the command line:
// by identifier, or by name or title ignoring case. An unknown or ambiguous
// name is an error with a message saying which.
class StoreLookup
{
public:
    explicit StoreLookup(StoryDataManager &root);

    std::shared_ptr<StoryUser> author(const QString &nameOrId, QString &error) const;
    // Among the author's books as loaded.
    std::shared_ptr<StoryBook> book(const StoryUser &author, const QString &titleOrId, QString &error) const;

private:
    StoryDataManager &m_root;
};
