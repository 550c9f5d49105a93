#pragma once

#include <QString>

// What reading one of the store's lists (the authors, an author's books or
// a book's pages) had to mend: a file that could not be read whole, or a
// missing one whose entries were still on disk, was rebuilt from what could
// be read and from the folders beside it.
struct RecoveredList {
    bool recovered = false;
    // The authors, books or pages the list holds now.
    int found = 0;
    // Where the damaged file was kept; empty when there was no file.
    QString keptAs;
    // Authors whose name was lost and who were given a plain numbered one.
    int renamed = 0;

    explicit operator bool() const { return recovered; }
};
