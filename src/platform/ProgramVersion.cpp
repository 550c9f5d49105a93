/*
 * Returns the version text the build defines as FABLEWICK_VERSION, as a QString.
 */
#include "platform/ProgramVersion.h"

namespace ProgramVersion {

QString text()
{
    return QStringLiteral(FABLEWICK_VERSION);
}

} // namespace ProgramVersion
