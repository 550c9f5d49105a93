/*
 * Scope guards that make writes fail for the tests: one lowers the process's file-size limit, the
 * other mounts a small tmpfs and can fill it.
 */
#include "support/FileLimits.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

namespace fwtest {

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes)
{
    // SIGXFSZ is ignored before the limit is lowered, so no write between the two can end the
    // process. Only the soft limit changes; the hard limit is kept.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limit = m_previous;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    // Restores the limit before the handler, the reverse of construction.
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}

ScopedTmpfs::ScopedTmpfs(qint64 bytes)
{
    const QByteArray options = "size=" + QByteArray::number(bytes);
    // The size option caps the tmpfs in bytes; on failure the reason from errno is kept for
    // whyNot.
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    if (!m_mounted)
        m_whyNot = QStringLiteral("cannot mount a tmpfs (needs root): %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

ScopedTmpfs::~ScopedTmpfs()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

void ScopedTmpfs::fill() const
{
    QFile filler(m_dir.filePath(QStringLiteral("filler")));
    // Unbuffered, so each write reaches the file system and the first short write shows that it is
    // full.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    // The last partial block as well, byte by byte.
    while (filler.write("f", 1) == 1) {
    }
}

} // namespace fwtest
