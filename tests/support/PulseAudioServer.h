#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace fwtest {

// A private PulseAudio server whose only sink is a null sink: what programs play
// into it can be recorded from its monitor source and nothing reaches a
// loudspeaker. Its default source, the microphone programs record from, is a
// pipe: what a test writes into voicePipe() (16-bit mono samples at voiceRate)
// is what they hear, and nothing when the test writes nothing. Its socket and
// runtime files live in a temporary folder.
class PulseAudioServer
{
public:
    static constexpr const char *sinkName = "fablewick_test";
    static constexpr const char *voiceSourceName = "fablewick_voice";
    static constexpr int voiceRate = 22050;

    PulseAudioServer();
    ~PulseAudioServer();
    PulseAudioServer(const PulseAudioServer &) = delete;
    PulseAudioServer &operator=(const PulseAudioServer &) = delete;

    // The programs a server and its recorder need that are not installed, or
    // an empty string.
    static QString missingPrograms();

    // Starts the server and waits until it answers. An empty string when it
    // runs; otherwise what went wrong.
    QString start();
    void stop();

    // The test's environment with this server as the sound server.
    QProcessEnvironment environment() const;
    QString monitorSource() const { return QString::fromLatin1(sinkName) + QStringLiteral(".monitor"); }
    QString voicePipe() const { return m_folder.path() + QStringLiteral("/voice.fifo"); }
    // Makes this process a client of the server, as environment() does for a child.
    void serveThisProcess() const;

private:
    bool answers() const;
    QString socketPath() const { return m_folder.path() + QStringLiteral("/native"); }

    QTemporaryDir m_folder;
    QProcess m_server;
};

} // namespace fwtest
