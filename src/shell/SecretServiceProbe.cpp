/*
 * Checks over D-Bus whether the Secret Service has an unlocked default collection, using two
 * read-only calls. ReadAlias resolves the "default" alias to a collection path, then a Properties
 * Get reads that collection's Locked flag. Both calls share one clock, so timeoutMs bounds the
 * whole probe rather than each call.
 */
#include "shell/SecretServiceProbe.h"

#include "platform/Logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>

namespace {
const QString kService = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kCollectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

QDBusMessage callWithin(const QDBusMessage &call, const QElapsedTimer &clock, int timeoutMs)
{
    // Each call gets only the time not yet spent. With 500 ms allowed and 320 ms gone, the second
    // call may block for 180 ms; with nothing left, a timeout error is returned without calling.
    const qint64 left = timeoutMs - clock.elapsed();
    if (left <= 0)
        return QDBusMessage::createError(QDBusError::Timeout, QStringLiteral("no time left"));
    return QDBusConnection::sessionBus().call(call, QDBus::Block, int(left));
}

// The path of the default collection, or nothing ("/" means no such alias).
QString defaultCollectionPath(const QElapsedTimer &clock, int timeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kServicePath, kServiceInterface,
                                                       QStringLiteral("ReadAlias"));
    call << QStringLiteral("default");
    const QDBusMessage reply = callWithin(call, clock, timeoutMs);
    // An error, a timeout or an empty reply all mean no collection.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QString path = reply.arguments().first().value<QDBusObjectPath>().path();
    return path == QStringLiteral("/") ? QString() : path;
}

bool collectionUnlocked(const QString &path, const QElapsedTimer &clock, int timeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, kPropertiesInterface, QStringLiteral("Get"));
    call << kCollectionInterface << QStringLiteral("Locked");
    const QDBusMessage reply = callWithin(call, clock, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const QVariant locked = reply.arguments().first().value<QDBusVariant>().variant();
    // Only an explicit Locked value of false counts as unlocked; a missing or non-boolean value is
    // treated as locked.
    return locked.typeId() == QMetaType::Bool && !locked.toBool();
}
} // namespace

bool SecretServiceProbe::defaultCollectionUnlocked(int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus there is no service to ask.
    if (!bus.isConnected())
        return false;
    QElapsedTimer clock;
    clock.start();
    const QString path = defaultCollectionPath(clock, timeoutMs);
    // The lock check is skipped when no default collection was found.
    const bool unlocked = !path.isEmpty() && collectionUnlocked(path, clock, timeoutMs);
    if (!unlocked)
        qCInfo(lcShell) << "No unlocked default keyring; the device identifier stays in the preferences";
    return unlocked;
}
