/*
 * Starts a private session bus with a keyring daemon serving the secrets interface, in a temporary
 * home. start runs dbus-run-session over a shell that prints the bus address and its own process
 * id before turning into the daemon, reads both lines, then polls the bus until the secrets name
 * has an owner. environment() points children at that home and bus; the stored pid lets stop end
 * the daemon and lets freezeKeyring and thawKeyring pause and resume it.
 */
#include "support/SecretServiceSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

#include <signal.h>

namespace fwtest {

namespace {
const QString secretServiceName = QStringLiteral("org.freedesktop.secrets");
// The daemon's password for the temporary login keyring it creates.
const QByteArray testKeyringPassword = "fablewick-test";
} // namespace

SecretServiceSession::SecretServiceSession() = default;

SecretServiceSession::~SecretServiceSession()
{
    stop();
}

QString SecretServiceSession::missingPrograms()
{
    QStringList missing;
    for (const QString &program : {QStringLiteral("dbus-run-session"), QStringLiteral("dbus-send"),
                                   QStringLiteral("gnome-keyring-daemon")}) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing.append(program);
    }
    return missing.join(QStringLiteral(", "));
}

QProcessEnvironment SecretServiceSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Every XDG folder lives under the temporary home, so no keyring of the real user is seen or
    // changed.
    const QString home = m_home.path();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!m_display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), m_display);
    // Before start the address is removed, so dbus-run-session creates a new bus instead of
    // joining the caller's.
    if (!m_busAddress.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    else
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return environment;
}

QString SecretServiceSession::start(LoginKeyring keyring)
{
    const QString missing = missingPrograms();
    if (!missing.isEmpty())
        return QStringLiteral("not installed: ") + missing;
    QDir(m_home.path()).mkpath(QStringLiteral("run"));
    // The runtime folder is made owner-only, as the XDG base directory rules require of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(m_home.path() + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                      | QFileDevice::ExeOwner);

    // The shell reports the bus and its own process id, then becomes the daemon.
    const QString script = QStringLiteral(
        "echo \"$DBUS_SESSION_BUS_ADDRESS\"; echo $$; exec gnome-keyring-daemon --foreground --components=secrets \"$@\"");
    // "--" ends dbus-run-session's options; the trailing "sh" becomes $0, so an appended
    // "--unlock" reaches the daemon through "$@".
    QStringList arguments{QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh")};
    if (keyring == LoginKeyring::Unlocked)
        arguments.append(QStringLiteral("--unlock"));
    m_session.setProcessEnvironment(environment());
    m_session.start(QStringLiteral("dbus-run-session"), arguments);
    if (!m_session.waitForStarted())
        return QStringLiteral("dbus-run-session did not start");
    if (keyring == LoginKeyring::Unlocked)
        m_session.write(testKeyringPassword);
    m_session.closeWriteChannel();

    QDeadlineTimer deadline(15000);
    // The first line read is the bus address and the second the pid; echo $$ prints the shell's
    // pid, which exec hands on to the daemon.
    while (m_busAddress.isEmpty() || m_keyringPid == 0) {
        if (m_session.canReadLine()) {
            const QString line = QString::fromLocal8Bit(m_session.readLine()).trimmed();
            if (m_busAddress.isEmpty())
                m_busAddress = line;
            else
                m_keyringPid = line.toLongLong();
            continue;
        }
        // A 15-second deadline covers both waits, and failures carry the session's stderr.
        if (deadline.hasExpired() || m_session.state() != QProcess::Running)
            return QStringLiteral("no session bus: ") + QString::fromLocal8Bit(m_session.readAllStandardError());
        m_session.waitForReadyRead(100);
    }
    // Having a bus is not enough: the daemon must also own the secrets name before clients can use
    // it.
    while (!serviceAnswers()) {
        if (deadline.hasExpired() || m_session.state() != QProcess::Running)
            return QStringLiteral("the keyring daemon did not come up: ")
                + QString::fromLocal8Bit(m_session.readAllStandardError());
        QThread::msleep(50);
    }
    return {};
}

bool SecretServiceSession::serviceAnswers() const
{
    QProcess query;
    // The query goes to the private bus by address, since this process's own environment still
    // names another bus or none.
    query.start(QStringLiteral("dbus-send"),
                {QStringLiteral("--bus=") + m_busAddress, QStringLiteral("--print-reply"),
                 QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                 QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:") + secretServiceName});
    query.waitForFinished(5000);
    return query.readAllStandardOutput().contains("boolean true");
}

void SecretServiceSession::stop()
{
    if (m_session.state() == QProcess::NotRunning)
        return;
    // A daemon stopped by freezeKeyring does not act on SIGTERM until continued, so SIGCONT is
    // sent first.
    if (m_keyringPid > 0) {
        ::kill(static_cast<pid_t>(m_keyringPid), SIGCONT);
        ::kill(static_cast<pid_t>(m_keyringPid), SIGTERM);
    }
    // The daemon's exit should end dbus-run-session; if it has not after five seconds, the session
    // itself is killed.
    if (!m_session.waitForFinished(5000)) {
        m_session.kill();
        m_session.waitForFinished();
    }
}

void SecretServiceSession::freezeKeyring()
{
    if (m_keyringPid > 0)
        ::kill(static_cast<pid_t>(m_keyringPid), SIGSTOP);
}

void SecretServiceSession::thawKeyring()
{
    if (m_keyringPid > 0)
        ::kill(static_cast<pid_t>(m_keyringPid), SIGCONT);
}

} // namespace fwtest
