/*
 * A filtering proxy over the author list that hides the one author whose identifier was given to
 * leaveOut. An empty identifier shows every row, and authorAt maps a row of the proxy back to the
 * source to fetch its author.
 */
#include "library/OtherAuthorsModel.h"

#include "store/AuthorListModel.h"

OtherAuthorsModel::OtherAuthorsModel(AuthorListModel *authors, QObject *parent)
    : QSortFilterProxyModel(parent), m_authors(authors)
{
    setSourceModel(authors);
}

void OtherAuthorsModel::leaveOut(const QString &authorId)
{
    // The same identifier again does not refilter.
    if (authorId == m_leftOutId)
        return;
    m_leftOutId = authorId;
    invalidateRowsFilter();
}

std::shared_ptr<StoryUser> OtherAuthorsModel::authorAt(int row) const
{
    // Proxy rows shift once a row is hidden, so the row is mapped to its source row first.
    return m_authors->objectAt(mapToSource(index(row, 0)).row());
}

bool OtherAuthorsModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_leftOutId.isEmpty())
        return true;
    const std::shared_ptr<StoryUser> author = m_authors->objectAt(sourceRow);
    // A row without an author is hidden as well.
    return author && author->_id() != m_leftOutId;
}
