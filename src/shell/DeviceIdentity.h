#pragma once

#include <QString>

// The identifier of this device: made once, kept in the preferences
// ("kDeviceId") and in the keychain, so that it outlives a loss of the
// preferences as long as the keychain keeps it.
class DeviceIdentity
{
public:
    // The stored identifier; else the keychain's, copied into the preferences;
    // else a fresh lower-case UUID stored in both. Waits for the keychain only
    // when the preferences do not hold one, and never longer than the keychain's
    // bound; a launch asks once its window has been shown, so the keychain never
    // delays the first frame.
    static QString deviceIdentifier();
};
