#pragma once

#include <QCoreApplication>
#include <QString>

// Removes the folder of one listed entry (an author, a book or a page) all
// or nothing, in three steps around the saving of its owner's list:
//   moveAside()  checks that every file and folder in it may be removed,
//                then renames the folder to ".removing-<id>" beside it;
//   putBack()    renames it back when the owner's list could not be saved;
//   finish()     empties it once the list without the entry is on disk.
// A folder that cannot go (in use, on a read-only disk, a file flagged
// immutable inside) fails the first step and nothing changes. When the
// process dies between the steps, the next start finds the ".removing-"
// folder and puts it back or removes it by whether the owner's list still
// names the entry (StoreSweeper).
class StoreRemover
{
    Q_DECLARE_TR_FUNCTIONS(StoreRemover)
public:
    explicit StoreRemover(const QString &folder);

    // False, with the reason in plain words, when the folder stays as it was.
    bool moveAside();
    const QString &reason() const { return m_reason; }
    void putBack();
    void finish();

    // The first file or folder under (and including) the folder that this
    // process may not remove; empty when all of them may go.
    static QString firstUnremovable(const QString &folder);

private:
    QString m_folder;
    QString m_aside;
    QString m_reason;
    bool m_moved = false;
};
