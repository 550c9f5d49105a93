/*
 * Keeps an author: a name and student identifier, a photo file, and an ordered list of books
 * written to the author's file as entries of identifier, title and cover colour. loadBooks reads
 * that list, adds book folders the list misses, and may keep the old file aside and report a
 * recovery before writing the mended form. Adding, copying and moving books change folders on disk
 * and then the list; when the list cannot be saved, the folder step is undone, so that folders and
 * list disagree as little as possible. The name is saved through the owning data manager rather
 * than through this author's own save.
 */
#include "store/StoryUser.h"

#include "platform/AtomicFile.h"
#include "platform/FileTree.h"
#include "platform/Logging.h"
#include "platform/PropertyList.h"
#include "platform/Uuid.h"
#include "store/CoverColor.h"
#include "store/ListRecovery.h"
#include "store/RecordValues.h"
#include "store/StoreAccess.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <utility>

namespace {
// Keys of the author's file and of its book entries; name and studentId are also read from an
// entry given to fromDictionary.
const QString kBooks = QStringLiteral("books");
const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kStudentId = QStringLiteral("studentId");
const QString kTitle = QStringLiteral("title");
const QString kColorId = QStringLiteral("colorId");

} // namespace

StoryUser::StoryUser(const std::optional<QString> &objectId, const QString &superPath)
    : StoryObject(objectId, superPath)
{
    // A missing or unreadable author file leaves the name and student identifier empty.
    if (const auto file = PropertyList::readDictionaryFile(metaPath())) {
        m_name = RecordValues::text(*file, kName).value_or(QString());
        m_studentId = RecordValues::string(*file, kStudentId).value_or(QString());
    }
}

// Reads no file; fromDictionary fills the fields from its entry.
StoryUser::StoryUser(const QString &objectId, const QString &superPath, FromEntry)
    : StoryObject(objectId, superPath)
{
}

StoryUser::~StoryUser() = default;

std::shared_ptr<StoryUser> StoryUser::fromDictionary(const QVariantMap &entry, const QString &superPath)
{
    // An entry without a usable identifier gives no author (null).
    const auto userId = RecordValues::identifier(entry.value(kId));
    if (!userId)
        return nullptr;
    // Built without reading the author's file: the entry carries the name.
    std::shared_ptr<StoryUser> user(new StoryUser(*userId, superPath, FromEntry{}));
    user->m_name = RecordValues::text(entry, kName).value_or(QString());
    user->m_studentId = RecordValues::string(entry, kStudentId).value_or(QString());
    return user;
}

StoryDataManager *StoryUser::root() const
{
    // The manager given to setRoot, else the shared one; callers such as setWithUserName allow for
    // a null result.
    if (m_root)
        return static_cast<StoryDataManager *>(m_root.data());
    return StoryDataManager::sharedStoryDataManager().get();
}

void StoryUser::setRoot(StoryDataManager *root)
{
    m_root = root;
}

QString StoryUser::photoPath() const
{
    return basePath() + QLatin1Char('/') + photoFileName;
}

QImage StoryUser::photo() const
{
    return QImage(photoPath());
}

bool StoryUser::setWithUserName(const QString &name)
{
    // The name changes before saving because the owner's save writes the current name; on failure
    // the previous one comes back and the owner's write error is copied. With no owner the name
    // changes unsaved and the call still succeeds.
    const QString previous = std::exchange(m_name, name);
    StoryDataManager *owner = root();
    if (!owner || owner->save()) {
        Q_EMIT nameChanged();
        return true;
    }
    m_name = previous;
    setWriteError(owner->writeError());
    return false;
}

bool StoryUser::setWithPhoto(const QImage &photo)
{
    // A null picture changes nothing and counts as success.
    if (photo.isNull())
        return true;
    QString error;
    if (!QDir().mkpath(basePath()))
        error = QStringLiteral("cannot create folder %1").arg(basePath());
    else if (AtomicFile::writeImage(photoPath(), photo, "PNG", &error)) {
        Q_EMIT photoChanged();
        return true;
    }
    qCWarning(lcStore) << error;
    setWriteError(error);
    return false;
}

// Entries are dictionaries with the book's identifier; one of another kind,
// or whose identifier could not name a folder inside the author's, is not
// understood and not listed. A repeated identifier is listed once.
bool StoryUser::readEntries(const QVariant &entries)
{
    // Example: [{id:A}, 5, {id:A}, {id:B}] lists A and B and returns false because of 5; a value
    // that is not a list lists nothing.
    if (entries.typeId() != QMetaType::QVariantList)
        return false;
    const QVariantList list = entries.toList();
    QSet<QString> loaded;
    bool understood = true;
    for (const QVariant &entry : list) {
        const QVariantMap map = entry.toMap();
        const auto bookId = entry.typeId() == QMetaType::QVariantMap ? RecordValues::identifier(map.value(kId))
                                                                      : std::nullopt;
        if (!bookId) {
            qCWarning(lcStore) << "cannot understand a book entry in" << metaPath();
            understood = false;
            continue;
        }
        if (loaded.contains(*bookId))
            continue;
        loaded.insert(*bookId);
        // Each book is read from its entry, in the author's folder, and points back to this
        // author.
        auto book = StoryBook::fromDictionary(map, basePath());
        book->setUser(this);
        m_books.append(std::move(book));
    }
    return understood;
}

void StoryUser::listUnlistedFolders()
{
    // Folders found in the author's folder beyond the listed identifiers become books read from
    // their own folders, appended after the listed ones.
    const QStringList folders = ListRecovery::unlistedFolders(basePath(), ListRecovery::identifiersOf(m_books));
    for (const QString &folder : folders) {
        auto book = std::make_shared<StoryBook>(folder, basePath());
        book->setUser(this);
        m_books.append(std::move(book));
    }
}

bool StoryUser::loadBooks()
{
    // Cleared first so that a reload does not list books twice.
    m_books.clear();
    m_recovered = {};
    const ListRecovery::ListFile file = ListRecovery::read(metaPath());
    // A file without a list at all is an older author file, or the list of
    // an author that never had one: its books are looked for as for a
    // missing file, and nothing is kept aside.
    const bool listed = file.content.contains(kBooks);
    // readEntries comes first so it runs even when the file was not read whole.
    const bool whole = readEntries(file.content.value(kBooks)) && file.whole;
    if (!whole) {
        // The count of listed books, to tell whether the folder scan found more.
        const qsizetype named = m_books.size();
        listUnlistedFolders();
        // Example: an existing file read whole but with no "books" key keeps nothing aside; one
        // with a broken list, or read only in part, is kept aside.
        if (file.exists && (listed || !file.whole))
            keepFileAsideBeforeWriting();
        // Example: two listed books and a third, unlisted folder report a recovery of three books.
        if (keepsFileAsideBeforeWriting() || m_books.size() > named)
            m_recovered = {true, int(m_books.size()), {}};
    }
    // Writes the current form (and a mended list) unless the store is only read.
    const bool saved = StoreAccess::isReadOnly() || save();
    // The place the old file was kept is taken after the save attempt.
    if (m_recovered)
        m_recovered.keptAs = keptAsidePath();
    // Announced even when saving failed; the result tells whether it worked, and a read-only store
    // counts as success.
    Q_EMIT booksChanged();
    return saved;
}

std::shared_ptr<StoryBook> StoryUser::addBookWithTitle(const QString &title, int cover)
{
    auto book = std::make_shared<StoryBook>(std::nullopt, basePath());
    book->setTitle(title);
    book->setCoverColor(cover);
    book->setUser(this);
    // The book's own file first: a list never names a book without one,
    // even when the process dies in between.
    if (!book->save()) {
        setWriteError(book->writeError());
        // The new folder goes again, so a later loadBooks does not find it unlisted and add it as
        // a stray book.
        QDir(book->basePath()).removeRecursively();
        return nullptr;
    }
    if (!insertBookAtFront(book)) {
        QDir(book->basePath()).removeRecursively();
        return nullptr;
    }
    return book;
}

bool StoryUser::removeBookWithIndex(qsizetype index)
{
    // Nothing is announced when the entry could not be removed.
    if (!removeListedEntry(m_books, index))
        return false;
    Q_EMIT booksChanged();
    return true;
}

qsizetype StoryUser::indexOfBook(const StoryBook &book) const
{
    // Books are matched by folder path, not by object; -1 when not listed.
    const QString path = book.basePath();
    for (qsizetype i = 0; i < m_books.size(); ++i) {
        if (m_books[i]->basePath() == path)
            return i;
    }
    return -1;
}

bool StoryUser::insertBookAtFront(const std::shared_ptr<StoryBook> &book)
{
    // Prepended before saving because save writes m_books; on failure it is taken out again so
    // memory matches the file.
    m_books.prepend(book);
    if (save()) {
        Q_EMIT booksChanged();
        return true;
    }
    m_books.removeFirst();
    return false;
}

std::shared_ptr<StoryBook> StoryUser::listCopyOf(const StoryBook &book, StoryUser &destination, const QString &copyId)
{
    QString error;
    // The whole folder is copied under copyId; title and colour are then taken from the original
    // object, not from the copied file.
    if (!FileTree::copyFolder(book.basePath(), destination.basePath() + QLatin1Char('/') + copyId, &error)) {
        qCWarning(lcStore) << "cannot copy book:" << error;
        return nullptr;
    }
    auto copy = std::make_shared<StoryBook>(copyId, destination.basePath());
    copy->setUser(&destination);
    copy->setTitle(book.title());
    copy->setCoverColor(book.coverColor());
    if (!destination.insertBookAtFront(copy)) {
        QDir(copy->basePath()).removeRecursively();
        return nullptr;
    }
    return copy;
}

bool StoryUser::copyWithBook(const std::shared_ptr<StoryBook> &book, StoryUser *destination)
{
    if (!book || !destination)
        return false;
    // Only a listed book is copied; an unlisted one counts as success with nothing done.
    const bool toSelf = _id() == destination->_id();
    if (indexOfBook(*book) >= 0 && !listCopyOf(*book, *destination, Uuid::upper()))
        return false;
    // Reloaded from its file so this object shows the copy even when destination is another object
    // for the same author.
    if (toSelf)
        loadBooks();
    return true;
}

bool StoryUser::moveWithBook(const std::shared_ptr<StoryBook> &book, StoryUser *destination)
{
    if (!book || !destination)
        return false;
    const qsizetype index = indexOfBook(*book);
    // A book this author does not list: nothing to move, success.
    if (index < 0)
        return true;
    // A book already with the destination is not moved.
    if (book->user() && book->user()->_id() == destination->_id())
        return false;
    const QString from = book->basePath();
    const QString to = destination->basePath() + QLatin1Char('/') + book->_id();
    if (QFileInfo::exists(to)) {
        qCWarning(lcStore) << "cannot move book:" << to << "exists already";
        return false;
    }
    QString error;
    // When the folder cannot be renamed, the book is copied into the destination and then unlisted
    // here.
    if (!AtomicFile::rename(from, to, &error)) {
        qCInfo(lcStore) << "copying the book instead of renaming it:" << error;
        return copyThenRemoveBook(index, *destination);
    }
    // Unlisted here first, then listed there. If this save fails the file still lists the book, so
    // only the folder goes back; if the destination fails, this list must be written again with
    // the book reinserted.
    m_books.removeAt(index);
    const bool unlisted = save();
    QString reason = unlisted ? QString() : writeError();
    if (unlisted && !destination->insertBookAtFront(book))
        reason = destination->writeError();
    if (!reason.isEmpty()) {
        m_books.insert(index, book);
        const QString where = putBackMovedFolder(to, from, unlisted);
        setWriteError(where.isEmpty() ? reason : reason + QStringLiteral("; ") + where);
    }
    // Announced on failure too, since the book was taken out and put back.
    Q_EMIT booksChanged();
    return reason.isEmpty();
}

bool StoryUser::copyThenRemoveBook(qsizetype index, StoryUser &destination)
{
    // Listed in both for a moment rather than in neither: a process that
    // dies in between leaves a book too many, never one too few.
    if (!listCopyOf(*m_books.at(index), destination, m_books.at(index)->_id()))
        return false;
    // Once unlisted here the move is complete.
    if (removeBookWithIndex(index))
        return true;
    // The copy was put at the destination's front, so index 0 undoes it; if that fails too, both
    // authors list the book.
    const QString reason = writeError();
    if (!destination.removeBookWithIndex(0)) {
        qCWarning(lcStore) << "a failed move left the book with both authors:" << destination.writeError();
        setWriteError(reason + QStringLiteral("; the book is now with both authors"));
        return false;
    }
    setWriteError(reason);
    return false;
}

QString StoryUser::putBackMovedFolder(const QString &movedTo, const QString &original, bool relist)
{
    // Relisting is asked for only when the book was already unlisted in the file; a failed save
    // leaves the folder in no list.
    const bool listed = !relist || save();
    QString error;
    if (FileTree::moveFolder(movedTo, original, &error) && listed)
        return {};
    // Example: relisting fails but the folder moves back, giving "the book's folder <original> is
    // in no list"; a failed move names where the folder stays.
    const QString where = listed ? QStringLiteral("the book's folder stays in %1 (%2)").arg(movedTo, error)
                                 : QStringLiteral("the book's folder %1 is in no list")
                                       .arg(QFileInfo::exists(original) ? original : movedTo);
    qCWarning(lcStore) << "a failed move left" << where;
    return where;
}

std::optional<QVariantMap> StoryUser::dictionaryRepresentation() const
{
    // Only the books are written here; a null title is written as an empty string and a missing
    // colour as kDefaultCoverColor.
    QVariantList books;
    for (const auto &book : m_books) {
        books.append(QVariantMap{
            {kId, book->_id()},
            {kTitle, book->title().isNull() ? QStringLiteral("") : book->title()},
            {kColorId, qlonglong(book->coverColor().value_or(kDefaultCoverColor))}});
    }
    return QVariantMap{{kBooks, books}};
}
