#pragma once

#include <QString>

// The user's own folders that shared files are saved into, and names there
// that are still free.
class UserFolders
{
public:
    static QString documents();
    static QString movies();
    static QString pictures();

    // folder/name when nothing has that name, else the first free of
    // "stem (2).ext", "stem (3).ext", ... (a folder's name has no extension).
    static QString freePath(const QString &folder, const QString &name, bool isFolder = false);
};
