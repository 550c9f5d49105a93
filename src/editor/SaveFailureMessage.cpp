/*
 * Turns a store's write error text into a parent's message by matching its end against the
 * system's wording for a few error numbers. Anything else falls back to quoting the reason after
 * the last ": ".
 */
#include "editor/SaveFailureMessage.h"

#include <cerrno>
#include <cstring>

namespace {
// The system's reason as the store's writer phrased it, by error number.
bool saysError(const QString &writeError, int error)
{
    // The match holds only when the writer used strerror's wording in the current locale; any
    // other wording falls through to the general message.
    return writeError.endsWith(QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}
} // namespace

QString SaveFailureMessage::forWriteError(const QString &writeError)
{
    const QString next = tr("Your drawing stays on the screen, and your last change will be saved again.");
    if (saysError(writeError, ENOSPC) || saysError(writeError, EDQUOT))
        return tr("The device is full. Free some space; your last stroke will be saved again.");
    if (saysError(writeError, EFBIG))
        return tr("This device does not allow a file as large as this page.") + QLatin1Char(' ') + next;
    if (saysError(writeError, EACCES) || saysError(writeError, EPERM) || saysError(writeError, EROFS))
        return tr("Fablewick may not write to its folder on this device; a grown-up can check it.")
            + QLatin1Char(' ') + next;
    // section with −1 keeps the text after the last separator, so "cannot write /p: Input/output
    // error" gives "Input/output error" and leaves the path out.
    const QString reason = writeError.section(QStringLiteral(": "), -1);
    return tr("The device could not store the page (%1).").arg(reason) + QLatin1Char(' ') + next;
}
