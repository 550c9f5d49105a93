#pragma once

#include "store/StoreListModel.h"
#include "store/StoryUser.h"

#include <QPointer>

class StoryDataManager;

// The authors of the store's root, in its order: name (also the display
// text) and the path of the author's photo.
class AuthorListModel : public StoreListModel<StoryUser>
{
    Q_OBJECT
public:
    explicit AuthorListModel(StoryDataManager *root, QObject *parent = nullptr);

protected:
    const List &source() const override;
    QVariant dataOf(const StoryUser &user, int role) const override;
    void followRow(StoryUser &user) override;

private:
    QPointer<StoryDataManager> m_root;
};
