/*
 * Keeps the store's list of authors: reads it from the root file, repairs it, and writes it back
 * when authors are added or removed. A single shared instance is created on first use and can be
 * replaced. loadUsers hands the "users" value to readEntries, which accepts either of two entry
 * forms. When that fails or the file is missing, it adds author folders the list does not name,
 * gives names to authors that have none, and keeps the old file aside. It then saves unless the
 * store is only read, and sorts by name. Adding an author writes its photo first; listUser then
 * lists it and saves the root file, removing the author's folder again if either write fails.
 */
#include "store/StoryDataManager.h"

#include "platform/Logging.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "store/ListRecovery.h"
#include "store/RecordValues.h"
#include "store/StoreAccess.h"
#include "store/StoryUser.h"

#include <QDir>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace {
const QString kUsers = QStringLiteral("users");
const QString kUserId = QStringLiteral("id");
const QString kUserName = QStringLiteral("name");

std::shared_ptr<StoryDataManager> &sharedInstance()
{
    // Function-local static shared by both accessors; after it is set to null, the next
    // sharedStoryDataManager() call creates a fresh one.
    static std::shared_ptr<StoryDataManager> instance;
    return instance;
}
} // namespace

StoryDataManager::StoryDataManager(const std::optional<QString> &objectId, const QString &superPath)
    : StoryObject(objectId, superPath)
{
}

StoryDataManager::~StoryDataManager() = default;

const std::shared_ptr<StoryDataManager> &StoryDataManager::sharedStoryDataManager()
{
    auto &instance = sharedInstance();
    if (!instance)
        instance = std::make_shared<StoryDataManager>(QStringLiteral("Data"), Paths::documentsFolder());
    return instance;
}

void StoryDataManager::setSharedStoryDataManager(std::shared_ptr<StoryDataManager> manager)
{
    sharedInstance() = std::move(manager);
}

// Entries in the current form are dictionaries, in the older form the
// authors' identifiers. An entry of the other kind, or one whose identifier
// could not name a folder inside the root, is not understood and not listed.
bool StoryDataManager::readEntries(const QVariant &entries)
{
    if (entries.typeId() != QMetaType::QVariantList)
        return false;
    const QVariantList list = entries.toList();
    // The first element decides the form: [{"id": "a"}, "b"] is read as dictionaries, so "b" is
    // not understood and the call answers false.
    const bool dictionaries = !list.isEmpty() && list.first().typeId() == QMetaType::QVariantMap;
    bool understood = true;
    for (const QVariant &entry : list) {
        std::shared_ptr<StoryUser> user;
        if (dictionaries && entry.typeId() == QMetaType::QVariantMap)
            user = StoryUser::fromDictionary(entry.toMap(), basePath());
        else if (!dictionaries)
            if (const auto userId = RecordValues::identifier(entry))
                user = std::make_shared<StoryUser>(*userId, basePath());
        // An entry that is not understood is skipped, and reading carries on with the rest.
        if (!user) {
            qCWarning(lcStore) << "cannot understand an author entry in" << metaPath();
            understood = false;
            continue;
        }
        user->setRoot(this);
        m_users.append(std::move(user));
    }
    return understood;
}

void StoryDataManager::listUnlistedFolders()
{
    const QStringList folders = ListRecovery::unlistedFolders(basePath(), ListRecovery::identifiersOf(m_users),
                                                              {StoryUser::photoFileName});
    for (const QString &folder : folders) {
        // The folder's name becomes the author's identifier.
        auto user = std::make_shared<StoryUser>(folder, basePath()); // reads a name kept in its own file
        user->setRoot(this);
        m_users.append(std::move(user));
    }
}

// An author whose name was only in the damaged list takes the name its own
// file may still hold, else a plain numbered one a grown-up can change.
int StoryDataManager::nameUnnamedUsers()
{
    QSet<QString> taken;
    // Every name counts, lower-cased, so plain names never clash with existing ones when case is
    // ignored.
    for (const auto &user : std::as_const(m_users))
        taken.insert(user->name().toLower());
    // The counter runs across all authors: with "author 1" already taken, the first unnamed author
    // becomes "Author 2" and the next "Author 3". Only authors that found no name in their own
    // file are counted.
    int number = 0;
    int renamed = 0;
    for (const auto &user : std::as_const(m_users)) {
        if (!user->name().isEmpty())
            continue;
        const auto own = PropertyList::readDictionaryFile(user->metaPath());
        QString name = own ? RecordValues::text(*own, kUserName).value_or(QString()) : QString();
        if (name.isEmpty())
            ++renamed;
        while (name.isEmpty()) {
            const QString plain = tr("Author %1").arg(++number);
            if (!taken.contains(plain.toLower()))
                name = plain;
        }
        taken.insert(name.toLower());
        user->setName(name);
    }
    return renamed;
}

bool StoryDataManager::loadUsers()
{
    m_users.clear();
    m_recovered = {};
    // The guard emits usersChanged on every return, the early ones included.
    const auto announce = qScopeGuard([this] { Q_EMIT usersChanged(); });
    const ListRecovery::ListFile file = ListRecovery::read(metaPath());
    // A missing file gives no "users" list, so whole is false then as well.
    const bool whole = readEntries(file.content.value(kUsers)) && file.whole;
    if (!whole || !file.exists) {
        listUnlistedFolders();
        // A fresh install has no root file and nothing to find.
        if (!file.exists && m_users.isEmpty())
            return true;
        const int renamed = nameUnnamedUsers();
        if (file.exists)
            keepFileAsideBeforeWriting();
        m_recovered = {true, int(m_users.size()), {}, renamed};
    } else if (m_users.isEmpty()) {
        return true;
    }
    // Writes the current form (and a mended list) unless the store is only
    // read; a mended list is then shown as found and written by the next
    // program that changes the store.
    const bool saved = StoreAccess::isReadOnly() || save();
    if (m_recovered)
        m_recovered.keptAs = keptAsidePath();
    // Sorting follows the save, so the file keeps the order it was read in; the stable sort keeps
    // authors whose names differ only by case in that order.
    std::stable_sort(m_users.begin(), m_users.end(), [](const auto &a, const auto &b) {
        return a->name().compare(b->name(), Qt::CaseInsensitive) < 0;
    });
    return saved;
}

std::shared_ptr<StoryUser> StoryDataManager::createUser(const QString &name, const QImage &photo)
{
    // No identifier makes a new author; when the photo cannot be written, its folder is removed.
    auto user = std::make_shared<StoryUser>(std::nullopt, basePath());
    user->setRoot(this);
    user->setName(name);
    if (!user->setWithPhoto(photo)) {
        setWriteError(user->writeError());
        QDir(user->basePath()).removeRecursively();
        return nullptr;
    }
    return user;
}

std::shared_ptr<StoryUser> StoryDataManager::listUser(std::shared_ptr<StoryUser> user, qsizetype index)
{
    if (!user)
        return nullptr;
    // The index is not checked here; both callers keep it between 0 and the count.
    m_users.insert(index, user);
    if (save()) {
        Q_EMIT usersChanged();
        return user;
    }
    m_users.removeAt(index);
    QDir(user->basePath()).removeRecursively();
    return nullptr;
}

std::shared_ptr<StoryUser> StoryDataManager::addUserWithAName(const QString &name, const QImage &photo)
{
    const QString key = name.toLower();
    const auto sameName = std::find_if(m_users.begin(), m_users.end(),
                                       [&](const auto &other) { return other->name().toLower() == key; });
    // A new author goes before the first one with the same name, ignoring case, or at the end when
    // there is none: adding "bo" to [Ann, Bo] lists it at index 1.
    return listUser(createUser(name, photo), sameName - m_users.begin());
}

std::shared_ptr<StoryUser> StoryDataManager::insertUserWithAName(const QString &name, const QImage &photo,
                                                                 qsizetype index)
{
    // An index out of range is pulled to the nearest end: 9 with two authors becomes 2.
    return listUser(createUser(name, photo), std::clamp<qsizetype>(index, 0, m_users.size()));
}

bool StoryDataManager::removeUserAtIndexWithAIndex(qsizetype index)
{
    if (!removeListedEntry(m_users, index))
        return false;
    Q_EMIT usersChanged();
    return true;
}

std::optional<QVariantMap> StoryDataManager::dictionaryRepresentation() const
{
    QVariantList users;
    for (const auto &user : m_users) {
        // A null name is written as "".
        users.append(QVariantMap{{kUserId, user->_id()},
                                 {kUserName, user->name().isNull() ? QStringLiteral("") : user->name()}});
    }
    return QVariantMap{{kUsers, users}};
}
