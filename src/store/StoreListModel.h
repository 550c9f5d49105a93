#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>

#include <memory>

// The roles the store's list models answer besides Qt::DisplayRole.
namespace StoreRole {
enum : int {
    Name = Qt::UserRole + 1,
    Title,
    CoverColor,
    ThumbnailPath,
    Subtitle,
};
QHash<int, QByteArray> names();
} // namespace StoreRole

// A list model whose rows are the store objects of one list, kept in step
// with the list's signals and the objects' own: a changed object changes its
// row. The model keeps its own copy of the list, as the store announces a
// change after making it and a model must announce it before.
template <typename Object>
class StoreListModel : public QAbstractListModel
{
public:
    using List = QList<std::shared_ptr<Object>>;
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return dataOf(*m_rows[index.row()], role);
    }

    QHash<int, QByteArray> roleNames() const override { return StoreRole::names(); }

    // The object a row shows; null out of range.
    std::shared_ptr<Object> objectAt(int row) const { return row >= 0 && row < m_rows.size() ? m_rows[row] : nullptr; }

protected:
    // The list the rows show, as the store holds it now.
    virtual const List &source() const = 0;
    virtual QVariant dataOf(const Object &object, int role) const = 0;
    // Connects the object's change signals to rowChanged.
    virtual void followRow(Object &object) = 0;

    void rowChanged(const Object *object)
    {
        for (qsizetype row = 0; row < m_rows.size(); ++row) {
            if (m_rows[row].get() == object) {
                const QModelIndex changed = index(int(row));
                Q_EMIT dataChanged(changed, changed);
                return;
            }
        }
    }

    // The list was replaced as a whole.
    void reset()
    {
        beginResetModel();
        m_rows = source();
        for (const auto &object : std::as_const(m_rows))
            follow(*object);
        endResetModel();
    }

    // Entries first to last of the source are new.
    void sourceInserted(int first, int last)
    {
        if (first < 0 || last < first || first > m_rows.size() || last >= source().size())
            return reset();
        beginInsertRows({}, first, last);
        for (int row = first; row <= last; ++row) {
            m_rows.insert(row, source()[row]);
            follow(*m_rows[row]);
        }
        endInsertRows();
    }

    void sourceRemoved(int first, int last)
    {
        if (first < 0 || last < first || last >= m_rows.size())
            return reset();
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
    }

    // The entry at from now is at to.
    void sourceMoved(int from, int to)
    {
        if (from < 0 || to < 0 || from >= m_rows.size() || to >= m_rows.size() || from == to)
            return reset();
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        m_rows.move(from, to);
        endMoveRows();
    }

private:
    void follow(Object &object)
    {
        QObject::disconnect(&object, nullptr, this, nullptr);
        followRow(object);
    }

    List m_rows;
};
