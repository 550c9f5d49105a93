#pragma once

#include <QByteArray>
#include <QString>

// Writes a zip archive. Entry names are UTF-8 and marked as such, so names
// in any script survive; entries are stored or deflated as the caller asks.
// An archive that was not closed successfully is removed.
class ZipWriter
{
public:
    enum class Compression { Store, Deflate };

    explicit ZipWriter(const QString &path);
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    bool open();
    bool addData(const QString &entryName, const QByteArray &data, Compression compression);
    // An entry without extra fields in its header, as some formats require
    // of their first entry (an e-book's "mimetype"); it must be under 4 GB.
    bool addBareData(const QString &entryName, const QByteArray &data, Compression compression);
    bool addFile(const QString &entryName, const QString &filePath, Compression compression);
    bool addFolderEntry(const QString &entryName);
    // Adds a folder with everything in it, the folder itself as topName.
    // Pictures, sounds and movies are stored (they are compressed already),
    // everything else is deflated. Links are skipped.
    bool addFolderTree(const QString &folder, const QString &topName);
    bool close();

    const QString &errorString() const { return m_error; }
    // The system's words for why the last step failed ("No space left on
    // device"), when the system said; empty otherwise.
    const QString &systemReason() const { return m_systemReason; }
    // Whether a file of this name is already compressed by its format.
    static bool isCompressedFormat(const QString &fileName);

private:
    bool beginEntry(const QString &entryName, Compression compression, quint32 unixMode, bool zip64 = true);
    bool writeEntry(const QString &entryName, const QByteArray &data, Compression compression, bool zip64);
    bool endEntry();
    bool fail(const QString &message);

    QString m_path;
    void *m_zip = nullptr;
    QString m_error;
    QString m_systemReason;
};
