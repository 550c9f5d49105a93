#include "store/StoreSweeper.h"

#include "platform/AtomicFile.h"
#include "platform/Logging.h"
#include "platform/PropertyList.h"
#include "platform/Uuid.h"
#include "store/RecordValues.h"
#include "store/StoryObject.h"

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

QStringList foldersIn(const QString &folder, const QString &prefix)
{
    return QDir(folder).entryList({prefix + QLatin1Char('*')},
                                  QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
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
// nothing has taken its name; otherwise it goes.
template<typename Keep>
void restoreOrRemove(const QString &folder, const QString &prefix, Keep keep)
{
    for (const QString &name : foldersIn(folder, prefix)) {
        const QString id = name.mid(prefix.size());
        const QString aside = folder + QLatin1Char('/') + name;
        const QString original = folder + QLatin1Char('/') + id;
        if (RecordValues::identifier(id) && !QFileInfo::exists(original) && keep(id))
            restoreFolder(aside, original);
        else
            removeFolder(aside);
    }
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
        } else if (type == DT_REG && name.startsWith('.') && AtomicFile::isTemporaryName(QFile::decodeName(name))) {
            qCInfo(lcStore) << "removing an unfinished write:" << QFile::decodeName(path);
            ::unlink(path.constData());
        }
    }
    ::closedir(listing);
}

std::optional<QString> authorId(const QVariant &entry)
{
    return RecordValues::identifier(entry.typeId() == QMetaType::QVariantMap ? entry.toMap().value(QStringLiteral("id"))
                                                                            : entry);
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

QString StoreSweeper::removalFolder(const QString &rootFolder, const QString &authorId)
{
    return rootFolder + QLatin1Char('/') + kRemovalPrefix + authorId;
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
    restoreOrRemoveAuthorFolders();
    const QStringList authors = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &author : authors)
        sweepAuthorFolder(m_root + QLatin1Char('/') + author);
    QFile marker(m_root + QLatin1Char('/') + inUseMarker);
    if (marker.exists())
        removeTemporaryFiles();
    m_marked = marker.open(QIODevice::WriteOnly);
}

void StoreSweeper::sweepAuthorFolder(const QString &authorFolder)
{
    // A swap that stopped between its two renames left the book's name
    // free: the previous folder, whole and listed, goes back.
    restoreOrRemove(authorFolder, kReplacedPrefix, [](const QString &) { return true; });
    for (const QString &name : foldersIn(authorFolder, kImportPrefix))
        removeFolder(authorFolder + QLatin1Char('/') + name);
}

void StoreSweeper::restoreOrRemoveAuthorFolders() const
{
    // With a root list that cannot be read, nobody knows whether the author
    // was still listed: the folder goes back rather than being lost.
    const auto listed = listedAuthors();
    restoreOrRemove(m_root, kRemovalPrefix, [&listed](const QString &id) { return !listed || listed->contains(id); });
}

void StoreSweeper::removeTemporaryFiles() const
{
    removeTemporaryFilesUnder(QFile::encodeName(m_root));
}

std::optional<QSet<QString>> StoreSweeper::listedAuthors() const
{
    const QString rootFile = m_root + QLatin1Char('/') + StoryObject::globalMetaPath;
    QSet<QString> ids;
    if (!QFileInfo::exists(rootFile))
        return ids;
    const auto file = PropertyList::readDictionaryFile(rootFile);
    if (!file)
        return std::nullopt;
    const QVariantList users = file->value(QStringLiteral("users")).toList();
    for (const QVariant &entry : users) {
        if (const auto id = authorId(entry))
            ids.insert(*id);
    }
    return ids;
}
