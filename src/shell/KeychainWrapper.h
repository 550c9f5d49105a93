#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Strings kept in the system keychain (the Secret Service of the user's
// session), one item per identifier under the application's bundle identifier.
//
// Keychain calls wait for the service, but never for long: all of them
// together wait at most maxTotalWaitMs in the life of the process, and once a
// call has timed out the keychain counts as unavailable and later calls fail at
// once. A missing or unusable keychain makes every call fail; none throws.
// The keychain is used only when the Secret Service has an unlocked default
// collection, so no call can make the service ask for a password.
class KeychainWrapper
{
public:
    static constexpr int maxTotalWaitMs = 2000;

    // The string stored under the identifier; nothing when there is no item or
    // its value is not valid UTF-8.
    static std::optional<QString> keychainStringFromMatchingIdentifierWithIdentifier(const QString &identifier);
    // The raw value stored under the identifier, or nothing.
    static std::optional<QByteArray> keychainDataForIdentifier(const QString &identifier);
    // Stores the value under the identifier, replacing the value of an item
    // that already exists. True when it was stored.
    static bool createKeychainValue(const QString &value, const QString &identifier);
    // Replaces the value of an existing item; false when there is none.
    static bool updateKeychainValue(const QString &value, const QString &identifier);
};
