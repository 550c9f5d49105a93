/*
 * Resolves the device identifier in three tiers: the preferences, then the keychain, then a new
 * lower-case UUID. Whichever source answers, the value ends up in the preferences.
 */
#include "shell/DeviceIdentity.h"

#include "platform/Uuid.h"
#include "shell/KeychainWrapper.h"
#include "shell/Preferences.h"

namespace {
// The keychain item shares the preference's name.
const QString kDeviceIdItem = QStringLiteral("kDeviceId");
} // namespace

QString DeviceIdentity::deviceIdentifier()
{
    Preferences &preferences = Preferences::shared();
    const QString stored = preferences.deviceId();
    if (!stored.isEmpty())
        return stored;
    // An empty keychain string counts as absent, the same as no item at all.
    if (const auto kept = KeychainWrapper::keychainStringFromMatchingIdentifierWithIdentifier(kDeviceIdItem);
        kept && !kept->isEmpty()) {
        preferences.setDeviceId(*kept);
        return *kept;
    }
    const QString fresh = Uuid::lower();
    // The preferences are written before the keychain, so the next call returns at the first tier
    // without asking the keychain.
    preferences.setDeviceId(fresh);
    KeychainWrapper::createKeychainValue(fresh, kDeviceIdItem);
    return fresh;
}
