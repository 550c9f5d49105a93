/*
 * Gives an outside writer a temporary path to write to, then puts the finished file in place. The
 * constructor makes the empty temporary file through AtomicFile::createTemporaryFor, commit()
 * syncs it by name and renames it onto the target, and the destructor deletes it unless commit
 * succeeded.
 */
#include "platform/AtomicFileOutput.h"

#include "platform/AtomicFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {
// The file's bytes on the disk; the system's reason when they are not.
QString syncFile(const QString &path)
{
    // The writer has already closed its own handle, so the file is opened again by name just to
    // fsync it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // The reason is taken before close, which could change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return reason;
    }
    ::close(fd);
    return {};
}
} // namespace

AtomicFileOutput::AtomicFileOutput(const QString &target) : m_target(target)
{
    m_temporary = AtomicFile::createTemporaryFor(target, &m_error);
}

AtomicFileOutput::~AtomicFileOutput()
{
    // A failed commit leaves m_committed false, so its temporary file is removed here as well.
    if (!m_committed && !m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

bool AtomicFileOutput::commit()
{
    if (m_temporary.isEmpty())
        return false;
    if (const QString reason = syncFile(m_temporary); !reason.isEmpty()) {
        m_error = QStringLiteral("cannot write %1: %2").arg(m_target, reason);
        return false;
    }
    m_committed = AtomicFile::rename(m_temporary, m_target, &m_error);
    return m_committed;
}

QString AtomicFileOutput::aboutTarget(const QString &message) const
{
    // "cannot open /d/.a.mp4.saving-Ab12Cd" becomes "cannot open /d/a.mp4".
    return m_temporary.isEmpty() ? message : QString(message).replace(m_temporary, m_target);
}
