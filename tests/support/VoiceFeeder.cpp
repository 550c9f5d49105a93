/*
 * Feeds synthesized speech into a sound server's pipe at real-time pace. spokenSentence turns text
 * into mono 16-bit samples with espeak-ng and sox. say appends those samples to a queue that
 * m_mutex shares with a background thread, which start launches. The thread writes one 20 ms chunk
 * per period, filling with zeros when the queue runs dry, and stamps sentenceStart whenever sound
 * follows silence. stop, which the destructor also runs, clears m_running and joins the thread.
 */
#include "support/VoiceFeeder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace fwtest {

namespace {
qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The samples of a mono 16-bit WAV file's "data" chunk.
QVector<qint16> wavSamples(const QByteArray &wav)
{
    // Skips the 12-byte RIFF header; each chunk after it has a 4-byte id and a little-endian
    // 4-byte size.
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        if (id == "data") {
            const QByteArray data = wav.mid(at + 8, qsizetype(size));
            // A trailing odd byte is dropped, and a size that runs past the end of the file is cut
            // short by mid.
            QVector<qint16> samples(data.size() / 2);
            for (qsizetype i = 0; i < samples.size(); ++i)
                samples[i] = qFromLittleEndian<qint16>(data.constData() + 2 * i);
            return samples;
        }
        // Odd-sized chunks carry one pad byte, so a 5-byte chunk advances by 8 + 5 + 1 = 14.
        at += 8 + qsizetype(size) + (size & 1);
    }
    return {};
}
} // namespace

VoiceFeeder::~VoiceFeeder()
{
    stop();
}

QVector<qint16> VoiceFeeder::spokenSentence(const QString &text, int rate)
{
    QTemporaryDir folder;
    const QString spoken = folder.path() + QStringLiteral("/spoken.wav");
    const QString resampled = folder.path() + QStringLiteral("/resampled.wav");
    // sox converts to the requested rate, one channel and 16 bits, which is the layout wavSamples
    // expects.
    if (QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), spoken, text}) != 0
        || QProcess::execute(QStringLiteral("sox"), {spoken, QStringLiteral("-r"), QString::number(rate),
                                                     QStringLiteral("-c"), QStringLiteral("1"),
                                                     QStringLiteral("-b"), QStringLiteral("16"), resampled})
            != 0)
        return {};
    QFile file(resampled);
    return file.open(QIODevice::ReadOnly) ? wavSamples(file.readAll()) : QVector<qint16>();
}

bool VoiceFeeder::start(const QString &pipe, int rate)
{
    if (!QFile::exists(pipe))
        return false;
    m_pipe = pipe;
    m_rate = rate;
    m_running = true;
    m_thread = QThread::create([this] { feed(); });
    m_thread->start();
    return true;
}

void VoiceFeeder::stop()
{
    if (!m_thread)
        return;
    m_running = false;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void VoiceFeeder::say(const QVector<qint16> &samples)
{
    const QMutexLocker lock(&m_mutex);
    m_queue += samples;
}

bool VoiceFeeder::isQuiet() const
{
    const QMutexLocker lock(&m_mutex);
    return m_queue.isEmpty();
}

void VoiceFeeder::feed()
{
    // Without a recording the server does not read its pipe: what does not
    // fit is dropped, as a microphone's sound is that nobody records.
    const int pipe = ::open(QFile::encodeName(m_pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (pipe < 0)
        return;
    // One chunk is 20 ms of samples: at 16000 Hz, that is 320.
    const int chunk = m_rate / 50;
    const auto period = std::chrono::milliseconds(20);
    // Sleeping until a running deadline, rather than for a fixed time, keeps the loop's own cost
    // from making the pace drift.
    auto next = std::chrono::steady_clock::now();
    bool speaking = false;
    while (m_running) {
        QVector<qint16> samples(chunk, 0);
        {
            const QMutexLocker lock(&m_mutex);
            const qsizetype spoken = std::min<qsizetype>(chunk, m_queue.size());
            // Only the step from silence to sound marks a new sentence start.
            if (spoken > 0 && !speaking)
                m_sentenceStart = steadyNow();
            speaking = spoken > 0;
            std::copy_n(m_queue.constBegin(), spoken, samples.begin());
            m_queue.remove(0, spoken);
        }
        // EAGAIN means the pipe is full; that chunk is dropped and feeding goes on.
        if (::write(pipe, samples.constData(), size_t(samples.size()) * sizeof(qint16)) < 0 && errno != EAGAIN)
            break;
        next += period;
        std::this_thread::sleep_until(next);
    }
    ::close(pipe);
}

} // namespace fwtest
