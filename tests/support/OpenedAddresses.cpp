/*
 * Registers this object as the desktop's handler for http and https addresses while it lives, so
 * each one the program opens lands in opened.
 */
#include "support/OpenedAddresses.h"

#include <QDesktopServices>

namespace fwtest {

OpenedAddresses::OpenedAddresses()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
}

// Unsetting both schemes keeps QDesktopServices from calling a destroyed object.
OpenedAddresses::~OpenedAddresses()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

} // namespace fwtest
