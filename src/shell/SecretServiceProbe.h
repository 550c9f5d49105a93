#pragma once

// Asks the session's Secret Service, without touching any item, whether its
// default collection exists and is unlocked. Only then can the keychain be
// read and written without the service asking the user for a password: with
// no default collection it would ask to create a keyring, with a locked one to
// unlock it, and a child must never see either prompt.
class SecretServiceProbe
{
public:
    // False when there is no session bus or Secret Service, no default
    // collection, a locked one, or no answer within timeoutMs.
    static bool defaultCollectionUnlocked(int timeoutMs);
};
