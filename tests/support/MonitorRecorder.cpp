/*
 * Records what a PulseAudio source plays by running parec and decoding its raw 16-bit mono output
 * into m_samples, then answers questions about timing and pitch. start must succeed before
 * stopAfter collects for a fixed time and ends the recorder. The analysis methods split the
 * samples into windows of windowSamples each, counted as hundredths of a second. A window sounds
 * when its root mean square amplitude passes soundThreshold.
 */
#include "support/MonitorRecorder.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <cmath>

namespace fwtest {

namespace {
// Root mean square amplitude above which a window counts as sound; a null
// sink's monitor is exactly zero while nothing plays.
constexpr double soundThreshold = 300.0;
} // namespace

MonitorRecorder::~MonitorRecorder()
{
    if (m_parec.state() != QProcess::NotRunning) {
        m_parec.kill();
        m_parec.waitForFinished();
    }
}

bool MonitorRecorder::start(const QProcessEnvironment &environment, const QString &source)
{
    m_parec.setProcessEnvironment(environment);
    m_parec.start(QStringLiteral("parec"),
                  {QStringLiteral("--device=") + source, QStringLiteral("--format=s16le"),
                   QStringLiteral("--rate=%1").arg(sampleRate), QStringLiteral("--channels=1"),
                   QStringLiteral("--latency-msec=10"), QStringLiteral("--raw")});
    if (!m_parec.waitForStarted())
        return false;
    // Samples of a silent null sink arrive in blocks of up to two seconds;
    // recording has begun as soon as the server lists the stream.
    const QDeadlineTimer deadline(10000);
    // Keeps collecting while it waits, so the samples that arrive meanwhile are kept.
    while (!serverListsARecording(environment)) {
        if (deadline.hasExpired() || m_parec.state() != QProcess::Running)
            return false;
        collect(20);
    }
    return true;
}

// Any line in pactl's short list of source outputs counts, whichever stream it belongs to.
bool MonitorRecorder::serverListsARecording(const QProcessEnvironment &environment)
{
    QProcess query;
    query.setProcessEnvironment(environment);
    query.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                          QStringLiteral("source-outputs")});
    query.waitForFinished(5000);
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

void MonitorRecorder::collect(int waitMs)
{
    // Waits only when nothing is buffered. An odd trailing byte stays in m_pending for the next
    // call: from 5 bytes two samples are decoded and one byte is kept.
    if (m_parec.bytesAvailable() == 0)
        m_parec.waitForReadyRead(waitMs);
    m_pending += m_parec.readAllStandardOutput();
    const qsizetype whole = m_pending.size() / 2;
    for (qsizetype i = 0; i < whole; ++i)
        m_samples.append(qFromLittleEndian<qint16>(m_pending.constData() + 2 * i));
    m_pending.remove(0, whole * 2);
}

void MonitorRecorder::stopAfter(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        collect(10);
    // Terminated rather than killed; a last collect without waiting then takes whatever arrived
    // before it ended.
    m_parec.terminate();
    m_parec.waitForFinished(5000);
    collect(0);
}

bool MonitorRecorder::windowSounds(int window) const
{
    double sum = 0;
    for (int i = window * windowSamples; i < (window + 1) * windowSamples; ++i)
        sum += double(m_samples[i]) * m_samples[i];
    // A window held at ±400 has a root mean square of 400 and sounds, while exact silence gives 0.
    return std::sqrt(sum / windowSamples) > soundThreshold;
}

double MonitorRecorder::soundingSeconds(double fromSecond) const
{
    int sounding = 0;
    // Windows are hundredths of a second: from 1.5 s the count starts at window 150, and 37
    // sounding windows give 0.37.
    for (int window = int(fromSecond * 100); window < windowCount(); ++window)
        sounding += windowSounds(window) ? 1 : 0;
    return sounding / 100.0;
}

double MonitorRecorder::firstSound() const
{
    for (int window = 0; window < windowCount(); ++window) {
        // Gives the first sounding window's start time, while lastSound gives the last one's end
        // time; both return -1 when nothing sounded.
        if (windowSounds(window))
            return window / 100.0;
    }
    return -1;
}

double MonitorRecorder::lastSound() const
{
    for (int window = windowCount() - 1; window >= 0; --window) {
        if (windowSounds(window))
            return (window + 1) / 100.0;
    }
    return -1;
}

double MonitorRecorder::pitch(double fromSecond, double toSecond) const
{
    // Both bounds are clamped to the samples, and the end never comes before the start. A sine
    // crosses zero twice a cycle: 440 crossings over 0.5 s give 440 / 2 / 0.5 = 440 Hz, and an
    // empty range gives 0.
    const qsizetype from = qBound<qsizetype>(0, qsizetype(fromSecond * sampleRate), m_samples.size());
    const qsizetype to = qBound<qsizetype>(from, qsizetype(toSecond * sampleRate), m_samples.size());
    int crossings = 0;
    for (qsizetype i = from + 1; i < to; ++i)
        crossings += (m_samples[i - 1] < 0) != (m_samples[i] < 0) ? 1 : 0;
    return to > from ? crossings / 2.0 / (double(to - from) / sampleRate) : 0;
}

} // namespace fwtest
