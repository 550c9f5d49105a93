#include "store/StoreSweeper.h"

#include "platform/AtomicFile.h"
#include "platform/Logging.h"
#include "platform/PropertyList.h"
#include "platform/Uuid.h"
#include "store/RecordValues.h"
#include "store/StoryObject.h"
#include "store/StoryPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kImportPrefix = QStringLiteral(".import-");
const QString kReplacedPrefix = QStringLiteral(".replaced-");
const QString kRemovalPrefix = QStringLiteral(".removing-");

const QString kRootListKey = QStringLiteral("users");
const QString kAuthorListKey = QStringLiteral("books");
const QString kBookListKey = QStringLiteral("pages");

// The sub-folders, hidden ones among them, of a folder.
QStringList subfolders(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
}

QStringList named(const QStringList &names, const QString &prefix)
{
    QStringList found;
    for (const QString &name : names) {
        if (name.startsWith(prefix))
            found.append(name);
    }
    return found;
}

// The folders of listed objects; the hidden ones are the store's own work.
QStringList plainNames(const QStringList &names)
{
    QStringList found;
    for (const QString &name : names) {
        if (!name.startsWith(QLatin1Char('.')))
            found.append(name);
    }
    return found;
}

void removeFolder(const QString &path)
{
    qCInfo(lcStore) << "removing what an interrupted change left:" << path;
    if (!QDir(path).removeRecursively())
        qCWarning(lcStore) << "cannot remove" << path;
}

// Puts a folder moved aside back under its own name.
void restoreFolder(const QString &aside, const QString &original)
{
    qCInfo(lcStore) << "putting back" << original << "from an interrupted change";
    QString error;
    if (!AtomicFile::rename(aside, original, &error))
        qCWarning(lcStore) << error;
}

// A folder moved aside as <prefix><name> goes back when keep says so and
// nothing has taken its name; otherwise it goes. Answers whether any went back.
template<typename Keep>
bool restoreOrRemove(const QString &folder, const QStringList &asideNames, const QString &prefix, Keep keep)
{
    bool restored = false;
    for (const QString &name : asideNames) {
        const QString id = name.mid(prefix.size());
        const QString aside = folder + QLatin1Char('/') + name;
        const QString original = folder + QLatin1Char('/') + id;
        if (RecordValues::identifier(id) && !QFileInfo::exists(original) && keep(id)) {
            restoreFolder(aside, original);
            restored = true;
        } else {
            removeFolder(aside);
        }
    }
    return restored;
}

// A file that a write or a recording stopped by the end of the program left.
bool isUnfinishedWrite(const QString &name)
{
    return (name.startsWith(QLatin1Char('.')) && AtomicFile::isTemporaryName(name)) || StoryPage::isTakeName(name);
}

// Walks the tree by the entry types the folder listing gives, without a
// look at every file: a large store has tens of thousands of them.
void removeTemporaryFilesUnder(const QByteArray &folder)
{
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = folder + '/' + name;
        unsigned char type = entry->d_type;
        struct stat info {};
        if (type == DT_UNKNOWN && ::lstat(path.constData(), &info) == 0)
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        if (type == DT_DIR) {
            removeTemporaryFilesUnder(path);
        } else if (type == DT_REG && isUnfinishedWrite(QFile::decodeName(name))) {
            qCInfo(lcStore) << "removing an unfinished write:" << QFile::decodeName(path);
            ::unlink(path.constData());
        }
    }
    ::closedir(listing);
}

// An entry of a list: an identifier, or a dictionary with one.
std::optional<QString> entryId(const QVariant &entry)
{
    return RecordValues::identifier(entry.typeId() == QMetaType::QVariantMap ? entry.toMap().value(QStringLiteral("id"))
                                                                            : entry);
}

// The entries that the owner's list names; nothing when the owner's file is
// missing or cannot be read.
std::optional<QSet<QString>> listedEntries(const QString &ownerFolder, const QString &listKey)
{
    const auto file = PropertyList::readDictionaryFile(ownerFolder + QLatin1Char('/') + StoryObject::globalMetaPath);
    if (!file)
        return std::nullopt;
    QSet<QString> ids;
    const QVariantList entries = file->value(listKey).toList();
    for (const QVariant &entry : entries) {
        if (const auto id = entryId(entry))
            ids.insert(*id);
    }
    return ids;
}

// Entries whose removal stopped half way go back while their owner still
// lists them, and go when the list without them was saved. When nobody can
// tell, the folder goes back rather than being lost. Answers whether any
// went back.
bool restoreOrRemoveRemovals(const QString &ownerFolder, const QStringList &names, const QString &listKey)
{
    const QStringList removals = named(names, kRemovalPrefix);
    if (removals.isEmpty())
        return false;
    const auto listed = listedEntries(ownerFolder, listKey);
    return restoreOrRemove(ownerFolder, removals, kRemovalPrefix,
                           [&listed](const QString &id) { return !listed || listed->contains(id); });
}
} // namespace

StoreSweeper::StoreSweeper(const QString &rootFolder) : m_root(rootFolder)
{
}

QString StoreSweeper::importFolder(const QString &authorFolder)
{
    return authorFolder + QLatin1Char('/') + kImportPrefix + Uuid::upper();
}

QString StoreSweeper::replacedFolder(const QString &authorFolder, const QString &bookId)
{
    return authorFolder + QLatin1Char('/') + kReplacedPrefix + bookId;
}

QString StoreSweeper::removalFolder(const QString &ownerFolder, const QString &entryId)
{
    return ownerFolder + QLatin1Char('/') + kRemovalPrefix + entryId;
}

StoreSweeper::~StoreSweeper()
{
    if (m_marked)
        QFile::remove(m_root + QLatin1Char('/') + inUseMarker);
}

void StoreSweeper::sweep()
{
    if (!QFileInfo(m_root).isDir())
        return;
    QStringList authors = subfolders(m_root);
    if (restoreOrRemoveRemovals(m_root, authors, kRootListKey))
        authors = subfolders(m_root);
    for (const QString &author : plainNames(authors))
        sweepAuthorFolder(m_root + QLatin1Char('/') + author);
    QFile marker(m_root + QLatin1Char('/') + inUseMarker);
    if (marker.exists())
        removeTemporaryFiles();
    m_marked = marker.open(QIODevice::WriteOnly);
}

void StoreSweeper::sweepAuthorFolder(const QString &authorFolder)
{
    QStringList books = subfolders(authorFolder);
    // A swap that stopped between its two renames left the book's name
    // free: the previous folder, whole and listed, goes back.
    bool restored = restoreOrRemove(authorFolder, named(books, kReplacedPrefix), kReplacedPrefix,
                                    [](const QString &) { return true; });
    for (const QString &name : named(books, kImportPrefix))
        removeFolder(authorFolder + QLatin1Char('/') + name);
    restored = restoreOrRemoveRemovals(authorFolder, books, kAuthorListKey) || restored;
    if (restored)
        books = subfolders(authorFolder);
    for (const QString &book : plainNames(books)) {
        const QString bookFolder = authorFolder + QLatin1Char('/') + book;
        restoreOrRemoveRemovals(bookFolder, subfolders(bookFolder), kBookListKey);
    }
}

void StoreSweeper::removeTemporaryFiles() const
{
    removeTemporaryFilesUnder(QFile::encodeName(m_root));
}
