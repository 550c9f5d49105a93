/*
 * Preferences held in an INI QSettings file over an in-memory map of registered defaults. A read
 * looks in the file first and falls back to the map. Every write or removal is synced to disk at
 * once. A process-wide instance is made on the first standardUserDefaults() call and again after
 * each reset.
 */
#include "shell/UserDefaults.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

std::unique_ptr<UserDefaults> &standardInstance()
{
    // A function-local static, so it exists from the first call. Holding a unique_ptr lets reset
    // drop the instance and the next call make a fresh one.
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}

} // namespace

UserDefaults &UserDefaults::standardUserDefaults()
{
    std::unique_ptr<UserDefaults> &instance = standardInstance();
    if (!instance)
        instance = std::make_unique<UserDefaults>(standardFilePath());
    return *instance;
}

void UserDefaults::resetStandardUserDefaults()
{
    standardInstance().reset();
}

QString UserDefaults::standardFilePath()
{
    const QString home = qEnvironmentVariable("FABLEWICK_HOME");
    // FABLEWICK_HOME, when set and not empty, wins over the platform's configuration folder.
    if (!home.isEmpty())
        return QDir::cleanPath(home + QStringLiteral("/Preferences/Fablewick.conf"));
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Falls back to ~/.config when Qt reports no generic configuration location.
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/Fablewick/Fablewick.conf"));
}

UserDefaults::UserDefaults(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

UserDefaults::~UserDefaults() = default;

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    // A key registered again takes the later value. Only the map changes; the file is untouched.
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_registeredDefaults.insert(it.key(), it.value());
}

QVariant UserDefaults::objectForKey(const QString &key) const
{
    const QVariant stored = m_settings->value(key);
    // A key absent from the file gives an invalid value and falls to the registered default. A key
    // in neither place yields an invalid QVariant.
    return stored.isValid() ? stored : m_registeredDefaults.value(key);
}

bool UserDefaults::boolForKey(const QString &key) const
{
    return objectForKey(key).toBool();
}

QString UserDefaults::stringForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    // A value that cannot become a string, including an invalid one, gives an empty QString.
    return value.canConvert<QString>() ? value.toString() : QString();
}

void UserDefaults::setObject(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    // Syncing on every change puts the value in the file before the call returns, rather than at
    // QSettings' own time.
    m_settings->sync();
}

void UserDefaults::setBool(const QString &key, bool value)
{
    setObject(key, value);
}

void UserDefaults::removeObjectForKey(const QString &key)
{
    m_settings->remove(key);
    m_settings->sync();
}

QString UserDefaults::filePath() const
{
    return m_settings->fileName();
}
