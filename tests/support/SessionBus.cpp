/*
 * Runs dbus-daemon in the foreground as a private session bus and reads the address it prints on
 * standard output. The destructor stops it by asking first and killing it if it has not exited
 * after 3 seconds.
 */
#include "support/SessionBus.h"

#include <QDeadlineTimer>

namespace fwtest {

SessionBus::~SessionBus()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(3000))
        m_daemon.kill();
    m_daemon.waitForFinished(3000);
}

QString SessionBus::start()
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted())
        return QStringLiteral("dbus-daemon did not start");
    // It prints its address once it listens.
    const QDeadlineTimer deadline(10000);
    // Polls in 100 ms steps until a whole line is buffered. It gives up after 10 s, or as soon as
    // the daemon exits, and returns the daemon's standard error.
    while (!m_daemon.canReadLine()) {
        if (deadline.hasExpired() || m_daemon.state() != QProcess::Running)
            return QStringLiteral("dbus-daemon gave no address: ") + QString::fromLocal8Bit(m_daemon.readAllStandardError());
        m_daemon.waitForReadyRead(100);
    }
    m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
    return {};
}

} // namespace fwtest
