#pragma once

#include <QString>

// Whole-folder operations of the store.
namespace FileTree {

// Copies a folder with everything in it to target, which must not exist yet.
// Links are not followed or copied. On failure nothing is left at target.
bool copyFolder(const QString &source, const QString &target, QString *error = nullptr);
// Moves a folder to target, which must not exist yet; across file systems it
// copies and then removes the source. A rename is synced to the disk in both
// folders.
bool moveFolder(const QString &source, const QString &target, QString *error = nullptr);

} // namespace FileTree
