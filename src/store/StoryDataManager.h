#pragma once

#include "store/RecoveredList.h"
#include "store/StoryObject.h"

#include <QImage>
#include <QList>

#include <memory>

class StoryUser;

// The root of the store: the folder "Data" in the documents folder and the
// list of authors in its file.
class StoryDataManager : public StoryObject
{
    Q_OBJECT
public:
    using UserList = QList<std::shared_ptr<StoryUser>>;

    StoryDataManager(const std::optional<QString> &objectId, const QString &superPath);
    ~StoryDataManager() override;

    // Created on first use, rooted in the documents folder; reads nothing.
    static const std::shared_ptr<StoryDataManager> &sharedStoryDataManager();
    static void setSharedStoryDataManager(std::shared_ptr<StoryDataManager> manager);

    const UserList &users() const { return m_users; }
    void setUsers(const UserList &users) { m_users = users; }

    // Rebuilds the authors from the root file, rewrites it in the current form
    // and sorts the list by name, ignoring case. False when the rewrite
    // failed (the authors are loaded all the same; see writeError()).
    // A root file that cannot be read whole is never written over: it is
    // kept aside, and the list is rebuilt from what could be read of it and
    // from the author folders on disk (see recoveredList()).
    bool loadUsers();
    // What the last loadUsers had to mend.
    const RecoveredList &recoveredList() const { return m_recovered; }
    // Null when the photo or the root file cannot be written; then nothing
    // was added and writeError() says why.
    std::shared_ptr<StoryUser> addUserWithAName(const QString &name, const QImage &photo);
    std::shared_ptr<StoryUser> insertUserWithAName(const QString &name, const QImage &photo, qsizetype index);
    // Removes the author with all of their books, all or nothing: false, with
    // writeError() saying why, for an index out of range, a folder that
    // cannot be removed or a root file that cannot be written.
    bool removeUserAtIndexWithAIndex(qsizetype index);

    std::optional<QVariantMap> dictionaryRepresentation() const override;

Q_SIGNALS:
    // Authors were added, removed or read afresh.
    void usersChanged();

private:
    std::shared_ptr<StoryUser> createUser(const QString &name, const QImage &photo);
    // Lists the new author at index and saves; undone when the save fails.
    std::shared_ptr<StoryUser> listUser(std::shared_ptr<StoryUser> user, qsizetype index);
    // False when an entry could not be understood.
    bool readEntries(const QVariant &entries);
    // Lists the author folders on disk that the list does not name.
    void listUnlistedFolders();
    // Answers how many were given a plain numbered name.
    int nameUnnamedUsers();

    UserList m_users;
    RecoveredList m_recovered;
};
