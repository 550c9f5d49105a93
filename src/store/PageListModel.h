#pragma once

#include "store/StoreListModel.h"
#include "store/StoryPage.h"

#include <QPointer>

class StoryBook;

// The pages of one book, in order: subtitle (also the display text) and the
// path of the page's thumbnail. Rows can be dragged to a new place, which
// moves the page in the book; nothing can be dropped in from elsewhere.
class PageListModel : public StoreListModel<StoryPage>
{
    Q_OBJECT
public:
    explicit PageListModel(StoryBook *book, QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    // One row at a time; destinationChild is the row it goes before, counted
    // before the move.
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count, const QModelIndex &destinationParent,
                  int destinationChild) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    // Moves the dragged page itself and answers false, so that a view does
    // not go on to remove the dragged row as it would after a move.
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

protected:
    const List &source() const override;
    QVariant dataOf(const StoryPage &page, int role) const override;
    void followRow(StoryPage &page) override;

private:
    std::optional<int> draggedRow(const QMimeData *data) const;

    QPointer<StoryBook> m_book;
};
