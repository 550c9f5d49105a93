#pragma once

#include "store/StoreListModel.h"
#include "store/StoryBook.h"

#include <QPointer>

class StoryUser;

// The books of one author, in the author's order: title (also the display
// text), cover colour and the path of the cover page's thumbnail.
class BookListModel : public StoreListModel<StoryBook>
{
    Q_OBJECT
public:
    explicit BookListModel(StoryUser *author, QObject *parent = nullptr);

protected:
    const List &source() const override;
    QVariant dataOf(const StoryBook &book, int role) const override;
    void followRow(StoryBook &book) override;

private:
    QPointer<StoryUser> m_author;
};
