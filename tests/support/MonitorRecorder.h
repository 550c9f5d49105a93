#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QVector>

namespace fwtest {

// Records a PulseAudio source (a sink's monitor) with parec as mono 16-bit
// samples, and tells where in the recording there was sound and at what pitch.
class MonitorRecorder
{
public:
    static constexpr int sampleRate = 16000;

    MonitorRecorder() = default;
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder &) = delete;
    MonitorRecorder &operator=(const MonitorRecorder &) = delete;

    // Starts recording and waits until the server records for it.
    bool start(const QProcessEnvironment &environment, const QString &source);
    // Takes in what has been recorded so far, waiting up to waitMs for more.
    void collect(int waitMs = 50);
    // Records for the given time more, then stops.
    void stopAfter(int ms);

    const QVector<qint16> &samples() const { return m_samples; }
    double seconds() const { return double(m_samples.size()) / sampleRate; }

    // The time in seconds the recording held sound (10 ms windows louder than
    // the threshold), and the first and last such window; -1 without sound.
    double soundingSeconds(double fromSecond = 0) const;
    double firstSound() const;
    double lastSound() const;
    // The pitch in Hz of the recording between two times, from its zero crossings.
    double pitch(double fromSecond, double toSecond) const;

private:
    static bool serverListsARecording(const QProcessEnvironment &environment);
    static constexpr int windowSamples = sampleRate / 100;
    bool windowSounds(int window) const;
    int windowCount() const { return int(m_samples.size() / windowSamples); }

    QProcess m_parec;
    QByteArray m_pending;
    QVector<qint16> m_samples;
};

} // namespace fwtest
