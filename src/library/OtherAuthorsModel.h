#pragma once

#include <QSortFilterProxyModel>

#include <memory>

class AuthorListModel;
class StoryUser;

// The rows of a list of authors but one, left out by its identifier (a book
// moves to any author but its own); with none left out, every row.
class OtherAuthorsModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit OtherAuthorsModel(AuthorListModel *authors, QObject *parent = nullptr);

    void leaveOut(const QString &authorId);
    std::shared_ptr<StoryUser> authorAt(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    AuthorListModel *m_authors;
    QString m_leftOutId;
};
