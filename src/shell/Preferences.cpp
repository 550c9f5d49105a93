/*
 * Maps each named preference onto one key of a UserDefaults store. Getters read the stored value
 * or a fixed fallback, and setters write it and emit the matching change signal. The shared
 * instance has no store of its own and resolves the standard store on each access, while instances
 * made for tests keep the store they were given.
 */
#include "shell/Preferences.h"

#include "shell/UserDefaults.h"

#include <QVariant>

namespace {
const QString kSoundEffects = QStringLiteral("soundEffectSetting");
const QString kAdultGate = QStringLiteral("adultGateSetting");
const QString kOnboardingDismissed = QStringLiteral("onboardingDismissed");
const QString kSessionFont = QStringLiteral("sessionFont");
const QString kReviewCompletion = QStringLiteral("kReviewCompletion");
const QString kAppRatingStatus = QStringLiteral("kAppRatingStatus");
const QString kDeviceId = QStringLiteral("kDeviceId");
const QString kLastPictureFolder = QStringLiteral("lastPictureFolder");
const QString kLanguage = QStringLiteral("language");

// Uses the fallback only when the key holds no valid value at all; a stored false stays false.
bool boolOr(const UserDefaults &store, const QString &key, bool fallback)
{
    const QVariant value = store.objectForKey(key);
    return value.isValid() ? value.toBool() : fallback;
}
} // namespace

Preferences &Preferences::shared()
{
    // Built on first use with no store, so store() follows whatever the standard store is at each
    // call.
    static Preferences preferences;
    return preferences;
}

Preferences::Preferences(UserDefaults &store, QObject *parent) : QObject(parent), m_store(&store) {}

UserDefaults &Preferences::store() const
{
    // A null store means the shared instance: the standard store is fetched anew on each call
    // rather than captured once.
    return m_store ? *m_store : UserDefaults::standardUserDefaults();
}

void Preferences::registerLaunchDefaults()
{
    // Both launch defaults are true, matching the fallbacks that soundEffects() and adultGate()
    // use when nothing is stored.
    store().registerDefaults({{kSoundEffects, true}});
    store().registerDefaults({{kAdultGate, true}});
}

bool Preferences::soundEffects() const
{
    return boolOr(store(), kSoundEffects, true);
}

void Preferences::setSoundEffects(bool on)
{
    store().setBool(kSoundEffects, on);
    // Setters emit unconditionally, even when the stored value does not change.
    Q_EMIT soundEffectsChanged(on);
}

bool Preferences::adultGate() const
{
    return boolOr(store(), kAdultGate, true);
}

void Preferences::setAdultGate(bool on)
{
    store().setBool(kAdultGate, on);
    Q_EMIT adultGateChanged(on);
}

bool Preferences::onboardingDismissed() const
{
    return boolOr(store(), kOnboardingDismissed, false);
}

void Preferences::setOnboardingDismissed(bool dismissed)
{
    store().setBool(kOnboardingDismissed, dismissed);
    Q_EMIT onboardingDismissedChanged(dismissed);
}

std::optional<QString> Preferences::sessionFont() const
{
    const QVariant value = store().objectForKey(kSessionFont);
    // An absent key gives no value, so callers can tell a stored empty family from none stored.
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void Preferences::setSessionFont(const QString &family)
{
    store().setObject(kSessionFont, family);
    Q_EMIT sessionFontChanged(family);
}

QMap<QString, int> Preferences::reviewCompletion() const
{
    QMap<QString, int> completion;
    // A missing key converts to an empty map, giving an empty completion; a value that is not a
    // number becomes 0 through toInt().
    const QVariantMap stored = store().objectForKey(kReviewCompletion).toMap();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        completion.insert(it.key(), it.value().toInt());
    return completion;
}

void Preferences::setReviewCompletion(const QMap<QString, int> &completion)
{
    // The store keeps variants, so the counts are wrapped here and unwrapped with toInt() in
    // reviewCompletion().
    QVariantMap stored;
    for (auto it = completion.cbegin(); it != completion.cend(); ++it)
        stored.insert(it.key(), it.value());
    store().setObject(kReviewCompletion, stored);
    Q_EMIT reviewCompletionChanged();
}

bool Preferences::appRatingStatus() const
{
    return boolOr(store(), kAppRatingStatus, false);
}

void Preferences::setAppRatingStatus(bool asked)
{
    store().setBool(kAppRatingStatus, asked);
    Q_EMIT appRatingStatusChanged(asked);
}

QString Preferences::deviceId() const
{
    return store().stringForKey(kDeviceId);
}

void Preferences::setDeviceId(const QString &identifier)
{
    store().setObject(kDeviceId, identifier);
    Q_EMIT deviceIdChanged(identifier);
}

QString Preferences::lastPictureFolder() const
{
    return store().stringForKey(kLastPictureFolder);
}

void Preferences::setLastPictureFolder(const QString &folder)
{
    store().setObject(kLastPictureFolder, folder);
    Q_EMIT lastPictureFolderChanged(folder);
}

QString Preferences::language() const
{
    return store().stringForKey(kLanguage);
}

void Preferences::setLanguage(const QString &code)
{
    store().setObject(kLanguage, code);
    Q_EMIT languageChanged(code);
}
