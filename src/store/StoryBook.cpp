/*
 * Loads a book's file into its title, cover colour and pages, mending the file when it is damaged,
 * and saves page changes through the book's own save(). Both constructors run commonInitMethod,
 * which reads through readFileFields; that hands a file not read whole, or one whose "pages" holds
 * anything but identifiers, to recoverFile, which rebuilds the file and notes what it did in
 * m_recovered. Each page operation changes m_pages first, then saves, puts the list back when the
 * save fails, and emits its signal only after a save that worked. Title and colour changes are
 * saved by the author's save() instead, and count as saved when the book has no author.
 */
#include "store/StoryBook.h"

#include "platform/Logging.h"
#include "platform/PropertyList.h"
#include "store/BookPackage.h"
#include "store/CoverColor.h"
#include "store/ListRecovery.h"
#include "store/RecordValues.h"
#include "store/StoreAccess.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace {
const QString kBookTitle = QStringLiteral("title");
const QString kCover = QStringLiteral("cover");
const QString kPages = QStringLiteral("pages");
const QString kBookId = QStringLiteral("id");
const QString kListedColorId = QStringLiteral("colorId");

// A cover colour is an integer; a real number there reads as none.
std::optional<int> coverIn(const QVariantMap &map, const QString &key)
{
    const QVariant cover = map.value(key);
    // For example, a cover stored as the real number 3.0 reads as none here, so recoverFile falls
    // back to the listing's "colorId" and then to the default colour.
    return cover.typeId() == QMetaType::Double ? std::nullopt : RecordValues::integer(cover);
}

// Whether "pages" lists only identifiers that can name a page folder.
bool pageListIsWhole(const QVariantMap &file)
{
    const QVariant pages = file.value(kPages);
    // A "pages" value that is not a list sends the file to be mended; an empty list passes, since
    // all_of holds on no elements.
    if (pages.typeId() != QMetaType::QVariantList)
        return false;
    const QVariantList list = pages.toList();
    return std::all_of(list.begin(), list.end(),
                       [](const QVariant &value) { return RecordValues::identifier(value).has_value(); });
}
} // namespace

StoryBook::StoryBook(const std::optional<QString> &objectId, const QString &superPath)
    : StoryObject(objectId, superPath)
{
    commonInitMethod();
}

StoryBook::StoryBook(const QString &objectId, const QString &superPath, const QVariantMap &listing)
    : StoryObject(objectId, superPath), m_listing(listing)
{
    commonInitMethod();
}

StoryBook::~StoryBook() = default;

std::shared_ptr<StoryBook> StoryBook::fromDictionary(const QVariantMap &entry, const QString &superPath)
{
    const auto bookId = RecordValues::identifier(entry.value(kBookId));
    if (!bookId) {
        qCWarning(lcStore) << "skipping book entry without a usable id in" << superPath;
        return nullptr;
    }
    // The constructor that takes a listing is private, so make_shared cannot reach it and the
    // object is built with new.
    return std::shared_ptr<StoryBook>(new StoryBook(*bookId, superPath, entry));
}

StoryUser *StoryBook::user() const
{
    // m_user is a QPointer, so this answers null once the author object is destroyed; the cast
    // relies on setUser storing only a StoryUser.
    return static_cast<StoryUser *>(m_user.data());
}

void StoryBook::setUser(StoryUser *user)
{
    m_user = user;
}

std::optional<QVariantMap> StoryBook::readFileFields()
{
    // Cleared on every read so that recoveredList() and listedPageIdentifiers() describe only the
    // latest load.
    m_recovered = {};
    m_mendedFile.reset();
    ListRecovery::ListFile file = ListRecovery::read(metaPath());
    if (!file.exists)
        return std::nullopt;
    if (!file.whole || !pageListIsWhole(file.content)) {
        file.content = recoverFile(file.content);
        // Only a read-only program keeps the mended content, because only then is it left
        // unwritten on disk.
        if (StoreAccess::isReadOnly())
            m_mendedFile = file.content;
    }
    // A missing title stays a null string; dictionaryRepresentation writes it as "".
    m_title = RecordValues::text(file.content, kBookTitle).value_or(QString());
    m_coverColor = coverIn(file.content, kCover);
    return file.content;
}

QVariantMap StoryBook::recoverFile(const QVariantMap &readable)
{
    QVariantList identifiers;
    QSet<QString> listed;
    const QVariantList named = readable.value(kPages).toList();
    for (const QVariant &value : named) {
        // Duplicates keep only their first place: "pages" of ["a", "b", "a"] gives ["a", "b"].
        if (const auto pageId = RecordValues::identifier(value); pageId && !listed.contains(*pageId)) {
            listed.insert(*pageId);
            identifiers.append(*pageId);
        }
    }
    // Folders on disk that the list does not name are appended after the listed pages.
    const QStringList folders = ListRecovery::unlistedFolders(basePath(), listed);
    for (const QString &folder : folders)
        identifiers.append(folder);
    // The title comes from the book's file, else from its entry in the author's list, else it is
    // empty.
    const QString title = RecordValues::text(readable, kBookTitle)
                              .value_or(RecordValues::text(m_listing, kBookTitle).value_or(QStringLiteral("")));
    // The colour comes from the file's "cover", else from the listing's "colorId", else
    // kDefaultCoverColor.
    const int cover = coverIn(readable, kCover).value_or(coverIn(m_listing, kListedColorId).value_or(kDefaultCoverColor));
    const QVariantMap content{{kBookTitle, title}, {kCover, qlonglong(cover)}, {kPages, identifiers}};
    keepFileAsideBeforeWriting();
    // A reader leaves the mending to the next program that changes the store.
    if (!StoreAccess::isReadOnly())
        writeFile(PropertyList::toXml(content));
    // Records that the file was mended, how many pages it now lists and where the old file was
    // kept.
    m_recovered = {true, int(identifiers.size()), keptAsidePath()};
    return content;
}

// The page identifiers of the file, when "pages" is a list of strings; names
// that could leave the book's folder are dropped.
QStringList StoryBook::pageIdentifiers(const QVariantMap &file) const
{
    const QVariant pages = file.value(kPages);
    // When any element is not a string the whole list reads as empty, while an unusable string is
    // only skipped.
    if (pages.typeId() != QMetaType::QVariantList)
        return {};
    QStringList identifiers;
    const QVariantList list = pages.toList();
    for (const QVariant &value : list) {
        if (value.typeId() != QMetaType::QString)
            return {};
        if (const auto pageId = RecordValues::identifier(value))
            identifiers.append(*pageId);
        else
            qCWarning(lcStore) << "skipping unusable page id in" << metaPath();
    }
    return identifiers;
}

std::shared_ptr<StoryPage> StoryBook::makePage(const std::optional<QString> &pageId)
{
    // A page with no identifier is built the same way that addPageWithTitle builds a new page.
    auto page = std::make_shared<StoryPage>(pageId, basePath());
    page->setBook(this);
    return page;
}

void StoryBook::commonInitMethod()
{
    m_pages.clear();
    const auto file = readFileFields();
    // A missing book file leaves m_pages empty and emits no pagesReset.
    if (!file)
        return;
    const QStringList identifiers = pageIdentifiers(*file);
    // The light load builds a single page: the first listed one, or, when the list is empty, a
    // page without an identifier.
    m_pages.append(makePage(identifiers.isEmpty() ? std::nullopt
                                                  : std::optional<QString>(identifiers.first())));
    Q_EMIT pagesReset();
}

void StoryBook::loadPages()
{
    m_pages.clear();
    const auto file = readFileFields();
    if (!file)
        return;
    const QStringList identifiers = pageIdentifiers(*file);
    for (const QString &pageId : identifiers)
        m_pages.append(makePage(pageId));
    Q_EMIT pagesReset();
}

std::shared_ptr<StoryPage> StoryBook::addPageWithTitle(const QString &title)
{
    auto page = makePage(std::nullopt);
    page->setPageTitle(title); // saves the page
    // The page saved itself while taking its title; when that failed, its error becomes the book's
    // and its file is deleted again, so the page is never listed.
    if (!page->writeError().isEmpty()) {
        setWriteError(page->writeError());
        page->deleteFileLocally();
        return nullptr;
    }
    m_pages.append(page);
    // When the book's file cannot be saved, the page leaves the list and its file is deleted, so
    // the file and the list agree again.
    if (!save()) {
        m_pages.removeLast();
        page->deleteFileLocally();
        return nullptr;
    }
    Q_EMIT pagesInserted(int(m_pages.size() - 1), int(m_pages.size() - 1));
    return page;
}

bool StoryBook::addPageWithPage(const std::shared_ptr<StoryPage> &page, qsizetype index)
{
    // index may equal the count, which appends the page.
    if (index < 0 || index > m_pages.size() || !page)
        return false;
    m_pages.insert(index, page);
    if (!save()) {
        m_pages.removeAt(index);
        return false;
    }
    Q_EMIT pagesInserted(int(index), int(index));
    return true;
}

bool StoryBook::removePageAtIndex(qsizetype index)
{
    if (!removeListedEntry(m_pages, index))
        return false;
    Q_EMIT pagesRemoved(int(index), int(index));
    return true;
}

bool StoryBook::movePageFromIndex(qsizetype from, qsizetype to)
{
    // Unlike insertion, to must name an existing place; a move onto itself answers true without a
    // save.
    if (from < 0 || from >= m_pages.size() || to < 0 || to >= m_pages.size())
        return false;
    if (from == to)
        return true;
    m_pages.move(from, to);
    if (!save()) {
        // Moving back undoes the move: [A, B, C] moved 0→2 is [B, C, A], and 2→0 gives [A, B, C]
        // again.
        m_pages.move(to, from);
        return false;
    }
    Q_EMIT pageMoved(int(from), int(to));
    return true;
}

bool StoryBook::saveAuthor()
{
    StoryUser *owner = user();
    if (!owner || owner->save())
        return true;
    setWriteError(owner->writeError());
    return false;
}

bool StoryBook::setBookTitleWithTitle(const QString &title)
{
    // The old title is kept so that a failed author save can restore it; titleChanged fires only
    // after a save that worked.
    const QString previous = std::exchange(m_title, title);
    if (saveAuthor()) {
        Q_EMIT titleChanged();
        return true;
    }
    m_title = previous;
    return false;
}

bool StoryBook::setBookCoverWithCover(int color)
{
    const auto previous = std::exchange(m_coverColor, color);
    if (saveAuthor()) {
        Q_EMIT coverChanged();
        return true;
    }
    m_coverColor = previous;
    return false;
}

QStringList StoryBook::listedPageIdentifiers() const
{
    // Prefers the mended content of a read-only program over the damaged file on disk.
    const auto file = m_mendedFile ? m_mendedFile : PropertyList::readDictionaryFile(metaPath());
    return file ? pageIdentifiers(*file) : QStringList();
}

std::optional<QString> StoryBook::exportBookAsFablewick()
{
    return BookPackage::exportBook(*this);
}

QImage StoryBook::coverImage() const
{
    if (m_pages.isEmpty())
        return {};
    return m_pages.first()->coverImage();
}

std::optional<QVariantMap> StoryBook::dictionaryRepresentation() const
{
    QVariantList pages;
    for (const auto &page : m_pages)
        pages.append(page->_id());
    return QVariantMap{{kBookTitle, m_title.isNull() ? QStringLiteral("") : m_title},
                       {kCover, qlonglong(m_coverColor.value_or(kDefaultCoverColor))},
                       {kPages, pages}};
}
