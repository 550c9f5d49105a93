#pragma once

#include <QString>

// Copies a file so that the target never holds part of it: the bytes go to
// a temporary file beside the target, every write and the sync are checked,
// and only then is it renamed into place. On failure nothing is left beside
// the target and the reason comes back in plain words.
class FileCopy
{
public:
    static bool copy(const QString &source, const QString &target, QString *reason);
};
