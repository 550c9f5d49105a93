#pragma once

#include <QString>

// What an e-book says about its book besides the pages.
struct EpubDocumentInfo {
    QString title;
    QString author;
    QString identifier; // the book's UUID
};
