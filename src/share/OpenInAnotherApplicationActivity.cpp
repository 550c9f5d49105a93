/*
 * Opens the prepared file in another application, by way of the XDG desktop portal's OpenURI
 * chooser or else the desktop's default handler. performActivity checks that the file exists, then
 * tries the portal; when it cannot be asked (no session bus, or the file will not open)
 * QDesktopServices opens the file's URL. The portal request's object path is built from the bus's
 * unique name and a random token, and its Response signal is subscribed to before the OpenFile
 * call goes out. An error reply to the call removes the subscription and falls back to the
 * desktop; a response maps to finish, which drops any second ending.
 */
#include "share/OpenInAnotherApplicationActivity.h"

#include "share/ShareActivityType.h"
#include "share/ShareIcon.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The portal's answers to a request.
constexpr uint kPortalChosen = 0;
// Any other response code counts as a failure with a message.
constexpr uint kPortalCancelled = 1;
} // namespace

QString OpenInAnotherApplicationActivity::activityType() const
{
    return ShareActivityType::openInAnotherApplication;
}

QString OpenInAnotherApplicationActivity::activityTitle() const
{
    return tr("Open in another application");
}

QIcon OpenInAnotherApplicationActivity::activityImage() const
{
    return ShareIcon::named(QStringLiteral("open_in"));
}

void OpenInAnotherApplicationActivity::performActivity(QWidget *)
{
    // A file gone since preparing ends the activity with a reason and asks no one.
    if (!QFileInfo::exists(preparedPath())) {
        finish(false, tr("The file to open is missing."));
        return;
    }
    if (!askPortal())
        openWithDesktop();
}

void OpenInAnotherApplicationActivity::openWithDesktop()
{
    // Success here only means a handler was started for the file, not that it opened it.
    if (QDesktopServices::openUrl(preparedItem().item()))
        finish(true);
    else
        finish(false, tr("No application on this computer could open the file."));
}

// The portal answers the call with a request and, once the user has chosen
// in its dialog, the request answers with Response. The request's path is
// known from our token beforehand, so the answer is listened for before the
// call goes out.
bool OpenInAnotherApplicationActivity::askPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QFile file(preparedPath());
    if (!bus.isConnected() || !file.open(QIODevice::ReadOnly))
        return false;
    // A fresh token each time gives each request its own object path.
    const QString token = QStringLiteral("fablewick") + QUuid::createUuid().toString(QUuid::Id128);
    // The unique name, for example ":1.42", becomes "1_42": the leading colon is cut and dots
    // become underscores, as the portal's request paths use.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_requestPath = kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    // Subscribed before the call so that a quick Response cannot be missed.
    listenToRequest(true);

    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                       QStringLiteral("org.freedesktop.portal.OpenURI"),
                                                       QStringLiteral("OpenFile"));
    // "ask" asks the portal to show its chooser, and "handle_token" makes the request's path the
    // one built above.
    const QVariantMap options{{QStringLiteral("ask"), true}, {QStringLiteral("handle_token"), token}};
    // The empty string is the parent window; the file goes as a descriptor, which
    // QDBusUnixFileDescriptor duplicates, so the QFile closing at return does not close what is
    // sent.
    call << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(file.handle())) << options;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        // A successful reply only means the request was made; the outcome comes later with
        // Response.
        if (!watcher->isError())
            return;
        // No portal, or one without the chooser: the desktop's own choice.
        listenToRequest(false);
        openWithDesktop();
    });
    return true;
}

void OpenInAnotherApplicationActivity::listenToRequest(bool listen)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString interface = QStringLiteral("org.freedesktop.portal.Request");
    const QString signal = QStringLiteral("Response");
    // The old-style slot's signature must match the Response signal's arguments, an unsigned code
    // and a map of results.
    if (listen)
        bus.connect(kPortalService, m_requestPath, interface, signal, this, SLOT(portalResponded(uint,QVariantMap)));
    else
        bus.disconnect(kPortalService, m_requestPath, interface, signal, this, SLOT(portalResponded(uint,QVariantMap)));
}

void OpenInAnotherApplicationActivity::portalResponded(uint response, const QVariantMap &)
{
    // 0 means the user chose an application, 1 that the dialog was cancelled, which ends the
    // activity without a reason.
    if (response == kPortalChosen)
        finish(true);
    else if (response == kPortalCancelled)
        finish(false);
    else
        finish(false, tr("The file could not be opened in another application."));
}
