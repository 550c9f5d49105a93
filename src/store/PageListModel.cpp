/*
 * Shows a book's pages as list rows and turns a drag within the list into a move of the page in
 * the book. The book's signals keep the rows in step, and drags carry the row number under a
 * private type. A drop is checked by draggedRow and carried out through moveRows.
 */
#include "store/PageListModel.h"

#include "store/StoryBook.h"

#include <QMimeData>

namespace {
const QString kPageRowType = QStringLiteral("application/x-fablewick-page-row");
} // namespace

PageListModel::PageListModel(StoryBook *book, QObject *parent) : StoreListModel(parent), m_book(book)
{
    // Without a book nothing is connected and no reset runs, so the model stays empty.
    if (!book)
        return;
    connect(book, &StoryBook::pagesReset, this, &PageListModel::reset);
    connect(book, &StoryBook::pagesInserted, this, &PageListModel::sourceInserted);
    connect(book, &StoryBook::pagesRemoved, this, &PageListModel::sourceRemoved);
    connect(book, &StoryBook::pageMoved, this, &PageListModel::sourceMoved);
    reset();
}

const PageListModel::List &PageListModel::source() const
{
    // When the book is gone, the pointer reads null and this empty list still gives reset a valid
    // reference.
    static const StoryBook::PageList none;
    return m_book ? m_book->pages() : none;
}

QVariant PageListModel::dataOf(const StoryPage &page, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case StoreRole::Subtitle:
        return page.title();
    case StoreRole::ThumbnailPath:
        return page.coverImagePath();
    default:
        return {};
    }
}

void PageListModel::followRow(StoryPage &page)
{
    const auto changed = [this, &page] { rowChanged(&page); };
    connect(&page, &StoryPage::contentChanged, this, changed);
    connect(&page, &StoryPage::thumbnailChanged, this, changed);
}

Qt::ItemFlags PageListModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = StoreListModel::flags(index);
    // Rows can be dragged but only the root accepts drops, so a view offers places between rows
    // rather than onto them.
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base | Qt::ItemIsDropEnabled;
}

bool PageListModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                             const QModelIndex &destinationParent, int destinationChild)
{
    if (!m_book || sourceParent.isValid() || destinationParent.isValid() || count != 1)
        return false;
    if (destinationChild < 0 || destinationChild > rowCount())
        return false;
    // destinationChild counts the moving row as still in place, while the book wants the final
    // index: moving row 1 before row 4 gives 3, and moving row 3 before row 0 gives 0.
    const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    return m_book->movePageFromIndex(sourceRow, to);
}

QStringList PageListModel::mimeTypes() const
{
    return {kPageRowType};
}

QMimeData *PageListModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.size() != 1 || !indexes.first().isValid())
        return nullptr;
    auto *data = new QMimeData;
    data->setData(kPageRowType, QByteArray::number(indexes.first().row()));
    return data;
}

std::optional<int> PageListModel::draggedRow(const QMimeData *data) const
{
    if (!data || !data->hasFormat(kPageRowType))
        return std::nullopt;
    bool ok = false;
    const int row = data->data(kPageRowType).toInt(&ok);
    // A payload that is not a number, or that names a row no longer present, is refused.
    if (!ok || row < 0 || row >= rowCount())
        return std::nullopt;
    return row;
}

bool PageListModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                                    const QModelIndex &) const
{
    return action == Qt::MoveAction && draggedRow(data).has_value();
}

bool PageListModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int,
                                 const QModelIndex &parent)
{
    const auto from = draggedRow(data);
    if (action != Qt::MoveAction || !from)
        return false;
    // Dropped on a row: the page goes before it.
    int before = parent.isValid() ? parent.row() : row;
    // A drop on empty space, where row is -1, puts the page last.
    if (before < 0)
        before = rowCount();
    moveRows({}, *from, 1, {}, before);
    return false;
}
