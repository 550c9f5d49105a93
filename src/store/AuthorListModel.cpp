/*
 * Lists the users of a StoryDataManager. source() gives the base class the manager's user list.
 * dataOf maps roles to a user's name and photo path. followRow reports a row change when a user's
 * name or photo changes, and usersChanged resets the whole model.
 */
#include "store/AuthorListModel.h"

#include "store/StoryDataManager.h"

AuthorListModel::AuthorListModel(StoryDataManager *root, QObject *parent)
    : StoreListModel(parent), m_root(root)
{
    if (!root)
        return;
    connect(root, &StoryDataManager::usersChanged, this, &AuthorListModel::reset);
    reset();
}

const AuthorListModel::List &AuthorListModel::source() const
{
    // A null or destroyed root gives an empty list, so the model shows no rows.
    static const StoryDataManager::UserList none;
    return m_root ? m_root->users() : none;
}

QVariant AuthorListModel::dataOf(const StoryUser &user, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case StoreRole::Name:
        return user.name();
    case StoreRole::ThumbnailPath:
        return user.photoPath();
    default:
        return {};
    }
}

void AuthorListModel::followRow(StoryUser &user)
{
    // Captures the user by reference; the row is looked up by the user's address when the signal
    // fires.
    const auto changed = [this, &user] { rowChanged(&user); };
    connect(&user, &StoryUser::nameChanged, this, changed);
    connect(&user, &StoryUser::photoChanged, this, changed);
}
