#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// Base of every object kept in the store: an identifier that names the
// object's folder, the folder that contains it, and its "data.plist" file.
class StoryObject : public QObject
{
    Q_OBJECT
public:
    static inline const QString globalMetaPath = QStringLiteral("data.plist");

    // Without an identifier a fresh one is made. Reads nothing from disk.
    StoryObject(const std::optional<QString> &objectId, const QString &superPath);
    ~StoryObject() override;

    static std::unique_ptr<StoryObject> objectWithIdWithObjectId(const QString &objectId, const QString &superPath);

    const QString &_id() const { return m_id; }
    void set_id(const QString &objectId) { m_id = objectId; }
    const QString &superPath() const { return m_superPath; }
    void setSuperPath(const QString &superPath) { m_superPath = superPath; }

    QString basePath() const { return m_superPath + QLatin1Char('/') + m_id; }
    QString metaPath() const { return basePath() + QLatin1Char('/') + globalMetaPath; }

    // The object's file content; nothing for objects that are not saved.
    virtual std::optional<QVariantMap> dictionaryRepresentation() const;

    // Creates the folder and replaces the file atomically. Returns whether the
    // file was written; failures are logged and the previous file stays.
    bool save();
    // Why the last write of this object failed, naming the file, or why the
    // last removal from its list changed nothing; empty after a successful
    // save.
    const QString &writeError() const { return m_writeError; }
    // Removes the object's folder with everything in it.
    bool deleteFileLocally();

    // Where the damaged file that the last write replaced was kept; empty
    // when there was none.
    const QString &keptAsidePath() const { return m_keptAsidePath; }

protected:
    // The bytes of the file; objects with large files write them directly.
    virtual std::optional<QByteArray> fileContent() const;
    void setWriteError(const QString &error) { m_writeError = error; }
    // The file on disk could not be read whole: the next write keeps it
    // aside first (DamagedFile), and does not happen when that fails.
    void keepFileAsideBeforeWriting() { m_keepFileAside = true; }
    bool keepsFileAsideBeforeWriting() const { return m_keepFileAside; }
    // Replaces the file with these bytes; the folder must exist.
    bool writeFile(const QByteArray &content);
    // Takes the entry at index out of this object's list and saves, removing
    // the entry's folder with everything in it (StoreRemover). When anything
    // fails, list, file and folder stay as they were and writeError() says why.
    template <typename List>
    bool removeListedEntry(List &list, qsizetype index)
    {
        if (index < 0 || index >= list.size())
            return refuseMissingEntry();
        const auto entry = list.at(index);
        return removeEntryFolder(entry->basePath(), [&] {
            list.removeAt(index);
            if (save())
                return true;
            list.insert(index, entry);
            return false;
        });
    }

private:
    // True, with the reason as the write error, while the store is only read.
    bool refusedWhileReadOnly();
    bool refuseMissingEntry();
    // Moves the folder aside, then empties it when saveWithout saved the list
    // without its entry, or puts it back when that failed.
    bool removeEntryFolder(const QString &folder, const std::function<bool()> &saveWithout);

    QString m_id;
    QString m_superPath;
    QString m_writeError;
    QString m_keptAsidePath;
    bool m_keepFileAside = false;
};
