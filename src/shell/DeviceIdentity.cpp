#include "shell/DeviceIdentity.h"

#include "platform/Uuid.h"
#include "shell/KeychainWrapper.h"
#include "shell/UserDefaults.h"

namespace {
const QString kDeviceId = QStringLiteral("kDeviceId");
}

QString DeviceIdentity::deviceIdentifier()
{
    UserDefaults &defaults = UserDefaults::standardUserDefaults();
    const QString stored = defaults.stringForKey(kDeviceId);
    if (!stored.isEmpty())
        return stored;
    if (const auto kept = KeychainWrapper::keychainStringFromMatchingIdentifierWithIdentifier(kDeviceId);
        kept && !kept->isEmpty()) {
        defaults.setObject(*kept, kDeviceId);
        return *kept;
    }
    const QString fresh = Uuid::lower();
    defaults.setObject(fresh, kDeviceId);
    KeychainWrapper::createKeychainValue(fresh, kDeviceId);
    return fresh;
}
