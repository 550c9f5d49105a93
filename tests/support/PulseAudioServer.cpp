/*
 * Runs a private PulseAudio server from a temporary folder with a null sink and a pipe source
 * loaded at startup. start checks the needed programs, launches the server with an isolated
 * environment, polls with pactl until the sink is listed, then makes the pipe the default source.
 * environment() hands the same server to child processes and serveThisProcess to this one; stop,
 * also run by the destructor, ends the server.
 */
#include "support/PulseAudioServer.h"

#include "support/ProcessEnd.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

namespace fwtest {

PulseAudioServer::PulseAudioServer() = default;

PulseAudioServer::~PulseAudioServer()
{
    stop();
}

QString PulseAudioServer::missingPrograms()
{
    QStringList missing;
    // Each program absent from PATH is collected, so the message names all of them at once.
    for (const QString &program : {QStringLiteral("pulseaudio"), QStringLiteral("pactl"), QStringLiteral("parec")}) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing.append(program);
    }
    return missing.join(QStringLiteral(", "));
}

QProcessEnvironment PulseAudioServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socketPath());
    // Clients and server share one runtime folder inside the temporary directory.
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_folder.path() + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("PULSE_SINK"), QString::fromLatin1(sinkName));
    environment.insert(QStringLiteral("PULSE_SOURCE"), QString::fromLatin1(voiceSourceName));
    return environment;
}

void PulseAudioServer::serveThisProcess() const
{
    const QProcessEnvironment served = environment();
    // Only these four variables are copied into this process's own environment, so audio clients
    // it starts afterwards find the private server.
    for (const char *name : {"PULSE_SERVER", "PULSE_RUNTIME_PATH", "PULSE_SINK", "PULSE_SOURCE"})
        qputenv(name, served.value(QLatin1String(name)).toLocal8Bit());
}

QString PulseAudioServer::start()
{
    const QString missing = missingPrograms();
    if (!missing.isEmpty())
        return QStringLiteral("not installed: ") + missing;
    QProcessEnvironment serverEnvironment = environment();
    // The server keeps its own state (cookie, device database) in the temporary folder.
    serverEnvironment.insert(QStringLiteral("HOME"), m_folder.path());
    serverEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.path() + QStringLiteral("/config"));
    serverEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path() + QStringLiteral("/runtime"));
    // Dropping the bus address keeps the server off the test's session bus.
    serverEnvironment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_server.setProcessEnvironment(serverEnvironment);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -n skips the default configuration so only the three listed modules load; no daemonizing
    // keeps QProcess tracking the server, an idle time of -1 keeps it from exiting, and anonymous
    // authentication lets clients connect without a cookie.
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                    QStringLiteral("--log-level=error"),
                    QStringLiteral("--load=module-null-sink sink_name=") + QString::fromLatin1(sinkName),
                    QStringLiteral("--load=module-pipe-source source_name=%1 file=%2 format=s16le rate=%3 channels=1")
                        .arg(QString::fromLatin1(voiceSourceName), voicePipe())
                        .arg(voiceRate),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socketPath()});
    if (!m_server.waitForStarted())
        return QStringLiteral("pulseaudio did not start");
    const QDeadlineTimer deadline(15000);
    // Polls every 50 ms for up to 15 seconds and fails early if the server process exits.
    while (!answers()) {
        if (deadline.hasExpired() || m_server.state() != QProcess::Running)
            return QStringLiteral("pulseaudio did not come up");
        QThread::msleep(50);
    }
    // pactl runs against the new server because it gets this server's environment.
    QProcess setDefault;
    setDefault.setProcessEnvironment(environment());
    setDefault.start(QStringLiteral("pactl"), {QStringLiteral("set-default-source"), QString::fromLatin1(voiceSourceName)});
    setDefault.waitForFinished(5000);
    return {};
}

bool PulseAudioServer::answers() const
{
    QProcess query;
    query.setProcessEnvironment(environment());
    query.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")});
    query.waitForFinished(5000);
    // The server answers only when pactl succeeds and the listing includes the null sink.
    return query.exitCode() == 0 && query.readAllStandardOutput().contains(sinkName);
}

void PulseAudioServer::stop()
{
    // Safe to call twice, as the destructor does after an explicit stop: a stopped server returns
    // at once.
    endProcess(m_server);
}

} // namespace fwtest
