#pragma once

#include <QString>

// Reads a zip archive entry by entry. It reports what each entry claims to
// be; callers decide what they trust. Extraction never writes more bytes
// than the caller allows.
class ZipReader
{
public:
    struct Entry {
        QString name;
        quint64 compressedSize = 0;
        quint64 uncompressedSize = 0;
        bool encrypted = false;
        // The file type from Unix attributes (S_IFREG, S_IFDIR, S_IFLNK, ...);
        // 0 when the archive was not made on Unix.
        quint32 unixType = 0;
        bool isFolder() const;
    };

    explicit ZipReader(const QString &path);
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    bool open();
    quint64 entryCount() const { return m_entryCount; }
    // Moves to the first or next entry; false at the end or on damage.
    bool first();
    bool next();
    const Entry &current() const { return m_current; }
    // Writes the current entry's bytes to the file; fails on a damaged
    // entry or when it holds more than maxBytes, and then removes the file.
    // The file is not synced: callers unpack into a staging folder.
    bool extractCurrent(const QString &filePath, quint64 maxBytes);

    const QString &errorString() const { return m_error; }
    // The last extraction failed on writing (a full disk, a file-size
    // limit), not on the archive: errorString() gives the system's reason.
    bool failedToWrite() const { return m_failedToWrite; }

private:
    bool failWriting(const QString &filePath, const QString &reason);
    bool readCurrent();
    bool fail(const QString &message);

    QString m_path;
    void *m_unzip = nullptr;
    quint64 m_entryCount = 0;
    Entry m_current;
    QString m_error;
    bool m_failedToWrite = false;
};
