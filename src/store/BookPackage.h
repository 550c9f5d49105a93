#pragma once

#include "store/ImportRefusal.h"

#include <QString>

#include <memory>
#include <optional>

class StoryBook;
class StoryUser;

// The book package: a zip archive of one book folder, named by the book's
// identifier with the extension ".fablewick". A package comes from another
// device or person, so the import trusts nothing in it.
namespace BookPackage {

inline constexpr quint64 kMaxEntries = 10000;
inline constexpr quint64 kMaxUnpackedBytes = 2ULL * 1024 * 1024 * 1024;

// Packs the fully loaded book into the temporary folder; the package's
// path, or nothing when it could not be written (error says why).
std::optional<QString> exportBook(StoryBook &book, QString *error = nullptr);
// The same into packagePath. The package is written under a temporary name
// beside it and renamed into place when complete, so an earlier package of
// that name stays until the new one is whole.
std::optional<QString> exportBookTo(StoryBook &book, const QString &packagePath, QString *error = nullptr);
// "<temporary folder>/<book id>.fablewick".
QString defaultPackagePath(const StoryBook &book);

struct ImportResult {
    std::shared_ptr<StoryBook> book; // null when nothing was imported
    QString error;                   // why, in words a person understands
    ImportRefusal refusal = ImportRefusal::None;
    explicit operator bool() const { return book != nullptr; }
};

// Unpacks the package into the author's folder, lists the book first in the
// author's file and posts "refreshBooks". The author's books must be loaded.
// On any problem nothing is added, no folder is left behind and nothing is
// posted.
ImportResult importInto(StoryUser &author, const QString &packagePath);

// A book identifier that a package may carry: letters, digits and hyphens,
// at most 64 characters.
bool isSafeBookIdentifier(const QString &identifier);

} // namespace BookPackage
