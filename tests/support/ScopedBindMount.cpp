/*
 * Bind-mounts a folder onto itself in the constructor, recording errno's message on failure, and
 * detaches the mount on destruction only when it succeeded.
 */
#include "support/ScopedBindMount.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

namespace fwtest {

ScopedBindMount::ScopedBindMount(const QString &folder) : m_folder(QFile::encodeName(folder))
{
    m_mounted = ::mount(m_folder.constData(), m_folder.constData(), nullptr, MS_BIND, nullptr) == 0;
    if (!m_mounted)
        m_whyNot = QString::fromLocal8Bit(std::strerror(errno));
}

ScopedBindMount::~ScopedBindMount()
{
    if (m_mounted)
        ::umount2(m_folder.constData(), MNT_DETACH);
}

} // namespace fwtest
