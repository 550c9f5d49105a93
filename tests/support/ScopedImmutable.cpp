/*
 * Runs chattr +i on construction and chattr -i on destruction, undoing the flag only when setting
 * it exited with status 0.
 */
#include "support/ScopedImmutable.h"

#include <QProcess>

namespace fwtest {

ScopedImmutable::ScopedImmutable(const QString &path) : m_path(path)
{
    m_flagged = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
}

ScopedImmutable::~ScopedImmutable()
{
    if (m_flagged)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
}

} // namespace fwtest
