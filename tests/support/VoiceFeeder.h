#pragma once

#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>

namespace fwtest {

// Speaks into a pipe source of a test's sound server as a person would into
// a microphone: sound at its own pace, 20 ms at a time, silence between the
// sentences it is given.
class VoiceFeeder
{
public:
    ~VoiceFeeder();

    // A sentence spoken by espeak-ng as mono samples at rate; empty when it
    // cannot be made.
    static QVector<qint16> spokenSentence(const QString &text, int rate);

    bool start(const QString &pipe, int rate);
    void stop();
    // The samples are spoken next, after what is being spoken.
    void say(const QVector<qint16> &samples);
    // Whether everything given has been spoken.
    bool isQuiet() const;
    // When the last sentence began, in nanoseconds of the steady clock.
    qint64 sentenceStart() const { return m_sentenceStart.load(); }

private:
    void feed();

    QString m_pipe;
    int m_rate = 0;
    QThread *m_thread = nullptr;
    mutable QMutex m_mutex;
    QVector<qint16> m_queue;
    std::atomic<bool> m_running = false;
    std::atomic<qint64> m_sentenceStart = 0;
};

} // namespace fwtest
