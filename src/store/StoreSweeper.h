#pragma once

#include <QString>

// Finishes or undoes what a program that died while changing the store left
// half done, then removes what it left behind. A program runs it once it
// holds the store lock and before it reads the store, so no other writer is
// at work:
// - a folder moved aside for removal (".removing-<id>", StoreRemover) of an
//   author, a book or a page goes back when its owner's list (the root's,
//   the author's, the book's) still names it, or cannot be read, and is
//   removed otherwise;
// - a book folder moved aside by a re-import (".replaced-<id>") goes back
//   when the swap stopped before the new folder was in place, and is
//   removed when the new folder is there;
// - import staging folders (".import-…") are removed;
// - the atomic writer's temporary files are removed when the last program
//   that held the store did not end cleanly. Searching a large store for them
//   takes most of a second, so the sweep leaves a marker in the root folder
//   while the program runs, and only a marker that a dead program left
//   behind sends the next sweep through every folder.
// Keep the object for as long as the store lock is held.
class StoreSweeper
{
public:
    explicit StoreSweeper(const QString &rootFolder);
    // The program ends cleanly: its marker goes.
    ~StoreSweeper();
    StoreSweeper(const StoreSweeper &) = delete;
    StoreSweeper &operator=(const StoreSweeper &) = delete;

    void sweep();
    // The marker's name in the root folder.
    static inline const QString inUseMarker = QStringLiteral(".in-use");
    // One author's folder: interrupted book swaps, import staging, and the
    // removals of its books and of their pages.
    static void sweepAuthorFolder(const QString &authorFolder);

    // Where the work that the sweep knows of keeps its folders.
    static QString importFolder(const QString &authorFolder);
    static QString replacedFolder(const QString &authorFolder, const QString &bookId);
    // The entry's folder while it is being removed, beside where it was.
    static QString removalFolder(const QString &ownerFolder, const QString &entryId);

private:
    void removeTemporaryFiles() const;

    QString m_root;
    bool m_marked = false;
};
