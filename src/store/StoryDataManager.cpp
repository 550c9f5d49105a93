#include "store/StoryDataManager.h"

#include "platform/Logging.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "store/RecordValues.h"
#include "store/StoryUser.h"

#include <QScopeGuard>

#include <algorithm>

namespace {
const QString kUsers = QStringLiteral("users");
const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");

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

void StoryDataManager::loadUsers()
{
    m_users.clear();
    const auto announce = qScopeGuard([this] { Q_EMIT usersChanged(); });
    const auto file = PropertyList::readDictionaryFile(metaPath());
    if (!file)
        return;
    const QVariant entries = file->value(kUsers);
    if (entries.typeId() != QMetaType::QVariantList || entries.toList().isEmpty())
        return;
    m_users = usersFromEntries(entries.toList());
    save();
    std::stable_sort(m_users.begin(), m_users.end(), [](const auto &a, const auto &b) {
        return a->name().compare(b->name(), Qt::CaseInsensitive) < 0;
    });
}

std::shared_ptr<StoryUser> StoryDataManager::createUser(const QString &name, const QImage &photo)
{
    auto user = std::make_shared<StoryUser>(std::nullopt, basePath());
    user->setRoot(this);
    user->setName(name);
    user->setWithPhoto(photo);
    return user;
}

std::shared_ptr<StoryUser> StoryDataManager::addUserWithAName(const QString &name, const QImage &photo)
{
    auto user = createUser(name, photo);
    const QString key = name.toLower();
    const auto sameName = std::find_if(m_users.begin(), m_users.end(),
                                       [&](const auto &other) { return other->name().toLower() == key; });
    m_users.insert(sameName - m_users.begin(), user);
    save();
    Q_EMIT usersChanged();
    return user;
}

std::shared_ptr<StoryUser> StoryDataManager::insertUserWithAName(const QString &name, const QImage &photo,
                                                                 qsizetype index)
{
    auto user = createUser(name, photo);
    m_users.insert(std::clamp<qsizetype>(index, 0, m_users.size()), user);
    save();
    Q_EMIT usersChanged();
    return user;
}

bool StoryDataManager::removeUserAtIndexWithAIndex(qsizetype index)
{
    if (index < 0 || index >= m_users.size())
        return false;
    m_users[index]->deleteFileLocally();
    m_users.removeAt(index);
    save();
    Q_EMIT usersChanged();
    return true;
}

std::optional<QVariantMap> StoryDataManager::dictionaryRepresentation() const
{
    QVariantList users;
    for (const auto &user : m_users) {
        users.append(QVariantMap{{kId, user->_id()},
                                 {kName, user->name().isNull() ? QStringLiteral("") : user->name()}});
    }
    return QVariantMap{{kUsers, users}};
}
