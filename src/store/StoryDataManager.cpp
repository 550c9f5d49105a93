#include "store/StoryDataManager.h"

#include "platform/Logging.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "store/RecordValues.h"
#include "store/StoryUser.h"

#include <QDir>
#include <QScopeGuard>

#include <algorithm>

namespace {
const QString kUsers = QStringLiteral("users");
const QString kUserId = QStringLiteral("id");
const QString kUserName = QStringLiteral("name");

std::shared_ptr<StoryDataManager> &sharedInstance()
{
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
// authors' identifiers; an entry of the other kind, or one whose identifier
// could not name a folder inside the root, is skipped.
StoryDataManager::UserList StoryDataManager::usersFromEntries(const QVariantList &entries)
{
    const bool dictionaries = entries.first().typeId() == QMetaType::QVariantMap;
    UserList users;
    for (const QVariant &entry : entries) {
        std::shared_ptr<StoryUser> user;
        if (dictionaries && entry.typeId() == QMetaType::QVariantMap)
            user = StoryUser::fromDictionary(entry.toMap(), basePath());
        else if (!dictionaries)
            if (const auto userId = RecordValues::identifier(entry))
                user = std::make_shared<StoryUser>(*userId, basePath());
        if (!user) {
            qCWarning(lcStore) << "skipping author entry without a usable id in" << metaPath();
            continue;
        }
        user->setRoot(this);
        users.append(std::move(user));
    }
    return users;
}

bool StoryDataManager::loadUsers()
{
    m_users.clear();
    const auto announce = qScopeGuard([this] { Q_EMIT usersChanged(); });
    const auto file = PropertyList::readDictionaryFile(metaPath());
    if (!file)
        return true;
    const QVariant entries = file->value(kUsers);
    if (entries.typeId() != QMetaType::QVariantList || entries.toList().isEmpty())
        return true;
    m_users = usersFromEntries(entries.toList());
    const bool saved = save();
    std::stable_sort(m_users.begin(), m_users.end(), [](const auto &a, const auto &b) {
        return a->name().compare(b->name(), Qt::CaseInsensitive) < 0;
    });
    return saved;
}

std::shared_ptr<StoryUser> StoryDataManager::createUser(const QString &name, const QImage &photo)
{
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
    return listUser(createUser(name, photo), sameName - m_users.begin());
}

std::shared_ptr<StoryUser> StoryDataManager::insertUserWithAName(const QString &name, const QImage &photo,
                                                                 qsizetype index)
{
    return listUser(createUser(name, photo), std::clamp<qsizetype>(index, 0, m_users.size()));
}

bool StoryDataManager::removeUserAtIndexWithAIndex(qsizetype index)
{
    if (index < 0 || index >= m_users.size())
        return false;
    // The list first: a root file that cannot be written keeps the author whole.
    const auto user = m_users.takeAt(index);
    if (!save()) {
        m_users.insert(index, user);
        return false;
    }
    user->deleteFileLocally();
    Q_EMIT usersChanged();
    return true;
}

std::optional<QVariantMap> StoryDataManager::dictionaryRepresentation() const
{
    QVariantList users;
    for (const auto &user : m_users) {
        users.append(QVariantMap{{kUserId, user->_id()},
                                 {kUserName, user->name().isNull() ? QStringLiteral("") : user->name()}});
    }
    return QVariantMap{{kUsers, users}};
}
