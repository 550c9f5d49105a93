#pragma once

#include <QSet>
#include <QString>

#include <optional>

// Finishes or undoes what a program that died while changing the store left
// half done, then removes what it left behind. A program runs it once it
// holds the store lock and before it reads the store, so no other writer is
// at work:
// - an author folder moved aside for removal (".removing-<id>") goes back
//   when the root list still names the author, and is removed otherwise;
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
    // One author's folder: interrupted book swaps and import staging.
    static void sweepAuthorFolder(const QString &authorFolder);

    // Where the work that the sweep knows of keeps its folders.
    static QString importFolder(const QString &authorFolder);
    static QString replacedFolder(const QString &authorFolder, const QString &bookId);
    static QString removalFolder(const QString &rootFolder, const QString &authorId);

private:
    void restoreOrRemoveAuthorFolders() const;
    void removeTemporaryFiles() const;
    // The authors the root list names; nothing when it cannot be read.
    std::optional<QSet<QString>> listedAuthors() const;

    QString m_root;
    bool m_marked = false;
};
