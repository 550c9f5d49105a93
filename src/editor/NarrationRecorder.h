#pragma once

#include "editor/LevelMeter.h"
#include "editor/NarrationTake.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

class QThread;

// Records the microphone into an MPEG-4 AAC file, mono at 24 kHz, and meters
// what it hears. The microphone and the encoder work on a thread of their
// own, so that a sound server that is slow, busy or gone never holds up the
// window: every answer comes back as a signal, and a microphone that has not
// answered within failureDelay counts as failed.
class NarrationRecorder : public QObject
{
    Q_OBJECT
public:
    static constexpr int failureDelayMs = 1500;

    explicit NarrationRecorder(QObject *parent = nullptr);
    ~NarrationRecorder() override;

    // Opens the microphone ahead of a take, so that a take starts with the
    // first sound after start(); what it hears until then is dropped. A
    // failure is kept for start() to report.
    void warmUp();
    // Closes a microphone that was warmed up for a take that did not come.
    void coolDown();
    // Records into path (a new file); started() or failed() follows.
    void start(const QString &path);
    // Ends the take; finished() follows with the file as it was left.
    void stop();
    // Ends the take and waits at most timeoutMs for the file to be closed.
    std::optional<NarrationTake> stopAndWait(int timeoutMs);

    bool isRecording() const { return m_recording; }
    LevelMeter &meter() { return *m_meter; }
    // When the running take's first samples arrived, in nanoseconds of the
    // steady clock; 0 until they have.
    qint64 firstSampleTime() const { return m_firstSampleTime->load(); }

Q_SIGNALS:
    void started();
    // A sentence for the child's grown-up: no microphone, a busy one, no
    // sound server, or a file that cannot be written.
    void failed(const QString &reason);
    void finished(const NarrationTake &take);

private:
    struct Capture;

    QObject *captureContext();
    void reportFailure(const QString &reason);

    QThread *m_thread = nullptr;
    QObject *m_context = nullptr; // lives in m_thread
    std::shared_ptr<Capture> m_capture;
    std::shared_ptr<LevelMeter> m_meter = std::make_shared<LevelMeter>();
    std::shared_ptr<std::atomic<qint64>> m_firstSampleTime = std::make_shared<std::atomic<qint64>>(0);
    QTimer m_answerTimer;
    bool m_recording = false;
};
