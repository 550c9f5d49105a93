#pragma once

#include "platform/ZipReader.h"
#include "store/ImportRefusal.h"

#include <QString>

// Unpacks a book package into a staging folder after checking every entry:
// all inside the one top-level folder named by the book's identifier, no
// absolute paths, "..", backslashes, links or device files, and sizes within
// bounds (entry count, total size, compression ratio of each entry and of the
// whole archive) and room for them on the disk.
class PackageUnpacker
{
public:
    PackageUnpacker(const QString &packagePath, const QString &bookId);

    // Unpacks the top-level folder's content into stagingFolder, which must exist.
    bool unpackTo(const QString &stagingFolder);
    const QString &errorString() const { return m_error; }
    ImportRefusal refusal() const { return m_refusal; }

private:
    bool checkEntries(ZipReader &reader);
    bool checkEntry(const ZipReader::Entry &entry, quint64 &totalBytes);
    bool checkTotalSize(quint64 totalBytes);
    bool checkFreeSpace(const QString &stagingFolder);
    // The entry's path inside the book folder; empty for the folder itself.
    QString relativePath(const QString &entryName) const;
    bool extractEntries(ZipReader &reader, const QString &stagingFolder);
    bool fail(ImportRefusal refusal, const QString &message);

    QString m_packagePath;
    QString m_bookId;
    QString m_error;
    ImportRefusal m_refusal = ImportRefusal::None;
    quint64 m_unpackedBytes = 0;
};
