#pragma once

#include "store/RecoveredList.h"
#include "store/StoryObject.h"

#include <QImage>
#include <QList>
#include <QPointer>

#include <memory>

class StoryBook;
class StoryDataManager;

// An author: a named person who owns a list of books.
class StoryUser : public StoryObject
{
    Q_OBJECT
public:
    using BookList = QList<std::shared_ptr<StoryBook>>;
    static inline const QString photoFileName = QStringLiteral("photo.png");

    // Reads "name" and "studentId" from the author's own file, if any.
    StoryUser(const std::optional<QString> &objectId, const QString &superPath);
    ~StoryUser() override;
    // From an entry of the root list; null when the entry has no usable "id".
    static std::shared_ptr<StoryUser> fromDictionary(const QVariantMap &entry, const QString &superPath);

    // The root whose file holds this author's name; the shared root when unset.
    StoryDataManager *root() const;
    void setRoot(StoryDataManager *root);

    const BookList &books() const { return m_books; }
    void setBooks(const BookList &books) { m_books = books; }
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image) { m_image = image; }
    const QString &studentId() const { return m_studentId; }
    void setStudentId(const QString &studentId) { m_studentId = studentId; }

    QString photoPath() const;
    QImage photo() const;
    // These answer false when a file cannot be written; writeError() says which.
    bool setWithUserName(const QString &name);
    bool setWithPhoto(const QImage &photo);

    // False when the author's file needed rewriting and could not be written.
    // A file that cannot be read whole is never written over: it is kept
    // aside, and the list is rebuilt from what could be read of it and from
    // the book folders on disk; so is a missing file (see recoveredList()).
    bool loadBooks();
    // What the last loadBooks had to mend in the author's own list.
    const RecoveredList &recoveredList() const { return m_recovered; }
    // Null when the author's file cannot be written; then nothing was added.
    std::shared_ptr<StoryBook> addBookWithTitle(const QString &title, int cover);
    // All or nothing, as removing an author.
    bool removeBookWithIndex(qsizetype index);
    // Copies the book's folder under a fresh identifier to the destination.
    // When the folder cannot be copied nothing changes and the answer is false.
    bool copyWithBook(const std::shared_ptr<StoryBook> &book, StoryUser *destination);
    // Moves the book's folder to the destination, keeping its identifier.
    // A folder that cannot be renamed there (another file system) is copied,
    // listed by the destination, then removed from this author all or
    // nothing (StoreRemover). When the folder cannot be moved, or either
    // author's list cannot be written, the book goes back where it was and
    // the answer is false (writeError() says why, and where the book is if
    // it could not go back).
    bool moveWithBook(const std::shared_ptr<StoryBook> &book, StoryUser *destination);
    // Lists the book first and saves the author's file; when it cannot be
    // written the book is not listed and the answer is false.
    bool insertBookAtFront(const std::shared_ptr<StoryBook> &book);

    std::optional<QVariantMap> dictionaryRepresentation() const override;

Q_SIGNALS:
    // Books were added, removed, moved in or out, or read afresh.
    void booksChanged();
    void nameChanged();
    void photoChanged();

private:
    struct FromEntry {};
    StoryUser(const QString &objectId, const QString &superPath, FromEntry);
    qsizetype indexOfBook(const StoryBook &book) const;
    // Copies the book's folder under copyId to the destination and lists it
    // there first; null, with nothing left behind, when either fails.
    std::shared_ptr<StoryBook> listCopyOf(const StoryBook &book, StoryUser &destination, const QString &copyId);
    bool copyThenRemoveBook(qsizetype index, StoryUser &destination);
    // False when an entry could not be understood.
    bool readEntries(const QVariant &entries);
    void listUnlistedFolders();
    // Moves a book's folder back, listing the book again first when relist
    // says the author's file was written without it; empty when all of it
    // worked, otherwise where the book is now.
    QString putBackMovedFolder(const QString &movedTo, const QString &original, bool relist);

    QPointer<QObject> m_root;
    BookList m_books;
    QString m_name;
    QImage m_image;
    QString m_studentId;
    RecoveredList m_recovered;
};
