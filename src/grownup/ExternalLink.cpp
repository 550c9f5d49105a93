/*
 * Both functions refuse an invalid or empty address. openBehindGate only opens from the adult
 * gate's callback, while open asks the desktop directly and logs its answer.
 */
#include "grownup/ExternalLink.h"

#include "grownup/AdultGate.h"
#include "platform/Logging.h"

#include <QDesktopServices>

void ExternalLink::openBehindGate(StoryViewController *presenter, const QUrl &address)
{
    if (!address.isValid() || address.isEmpty())
        return;
    AdultGate::guard(presenter, AdultGate::Ask::Always, [address] { open(address); });
}

bool ExternalLink::open(const QUrl &address)
{
    if (!address.isValid() || address.isEmpty())
        return false;
    const bool opened = QDesktopServices::openUrl(address);
    qCInfo(lcGrownup).noquote() << "Open " + address.toString() + ": " + (opened ? "true" : "false");
    return opened;
}
