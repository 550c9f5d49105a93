#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class QSettings;

// The application's preferences: values the user or the application stored,
// kept in one settings file, over defaults registered in memory at launch.
// A stored value always wins over a registered default, and registering a
// default never writes the file.
//
// The file is $FABLEWICK_HOME/Preferences/Fablewick.conf when FABLEWICK_HOME is
// set, otherwise the per-user settings file of the "Fablewick" application.
// Every change is written to the file at once.
class UserDefaults
{
public:
    // The preferences of the running application, opened on first use.
    static UserDefaults &standardUserDefaults();
    // Forgets the standard preferences (registered defaults included), so the
    // next standardUserDefaults() opens the file again as a fresh launch would.
    static void resetStandardUserDefaults();
    // Where the standard preferences are kept, as decided by the environment.
    static QString standardFilePath();

    // Preferences kept in the given settings file.
    explicit UserDefaults(const QString &filePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;

    void registerDefaults(const QVariantMap &defaults);

    // The stored value, else the registered default, else an invalid QVariant.
    QVariant objectForKey(const QString &key) const;
    bool boolForKey(const QString &key) const;
    QString stringForKey(const QString &key) const;

    void setObject(const QString &key, const QVariant &value);
    void setBool(const QString &key, bool value);
    void removeObjectForKey(const QString &key);

    QString filePath() const;

private:
    std::unique_ptr<QSettings> m_settings;
    QVariantMap m_registeredDefaults;
};
