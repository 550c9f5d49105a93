#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A store file that could not be read whole. Before anything replaces it, it
// is kept beside itself as "<name>.damaged-<yyyyMMdd-HHmmss>" (with "-2",
// "-3", ... when that name is taken), byte for byte, so what it held can
// still be looked at or put back by hand.
class DamagedFile
{
public:
    // The first free aside name for the file at that time.
    static QString asidePath(const QString &path, const QDateTime &time);
    // Keeps the file aside under a fresh name and answers that name; the
    // empty name when there is no file to keep; nothing, with the reason in
    // errorString, when it could not be kept (then it must not be replaced).
    static std::optional<QString> keepAside(const QString &path, QString *errorString);
};
