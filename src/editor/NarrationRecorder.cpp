/*
 * Runs the microphone capture on a thread of its own and carries each result back to the recorder.
 * The recorder creates the thread, a context object living in it and the shared Capture on first
 * use. It then posts every step (open, startTake, finishTake, close) as a lambda to that context,
 * so the work happens in the capture thread. Capture writes incoming 16-bit mono samples to the
 * meter and the file writer. It reports back through a queued call on the application object. Each
 * take also starts a single-shot timer, and a take that hears nothing within failureDelayMs counts
 * as failed.
 */
#include "editor/NarrationRecorder.h"

#include "export/NarrationFileWriter.h"
#include "platform/Logging.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QMediaDevices>
#include <QThread>

#include <chrono>
#include <functional>

namespace {

qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The PulseAudio (or PipeWire) server's local socket, when the environment
// names one; an empty string for a server reached over the network.
QString soundServerSocket()
{
    // Only the first word of PULSE_SERVER counts, since the variable may list several servers
    // separated by spaces. "unix:/run/x" gives "/run/x" and a bare absolute path is taken as it
    // stands. Anything else, such as a "tcp:" address, counts as remote and gives an empty string.
    const QString named = qEnvironmentVariable("PULSE_SERVER").section(QLatin1Char(' '), 0, 0);
    if (!named.isEmpty()) {
        if (named.startsWith(QLatin1String("unix:")))
            return named.mid(5);
        return named.startsWith(QLatin1Char('/')) ? named : QString();
    }
    const QString runtime = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/native");
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse/native");
}

// Separates "no microphone" from "no sound server" once no inputs are listed. A remote server is
// assumed to answer, while a local socket must accept within 300 ms. That wait blocks only the
// capture thread.
bool soundServerAnswers()
{
    const QString socket = soundServerSocket();
    if (socket.isEmpty())
        return true;
    QLocalSocket probe;
    probe.connectToServer(socket);
    return probe.waitForConnected(300);
}

QAudioFormat narrationFormat()
{
    QAudioFormat format;
    format.setSampleRate(NarrationFileWriter::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

// What the capture thread holds: the open microphone and the take's file.
// Touched in that thread only.
struct NarrationRecorder::Capture {
    using Report = std::function<void(NarrationRecorder &)>;

    std::shared_ptr<LevelMeter> meter;
    std::shared_ptr<std::atomic<qint64>> firstSampleTime;
    std::function<void(const Report &)> report;
    std::unique_ptr<QAudioSource> source;
    QIODevice *device = nullptr;
    // A failure found by a warmUp open, kept here until the next startTake reports it.
    QString problem;
    std::unique_ptr<NarrationFileWriter> writer;
    QString path;
    bool heard = false;

    // A microphone already opened by warmUp is kept, so a take can begin at once.
    void open()
    {
        if (source)
            return;
        problem = openProblem();
    }

    QString openProblem()
    {
        QAudioDevice input = QMediaDevices::defaultAudioInput();
        if (input.isNull()) {
            const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
            if (inputs.isEmpty()) {
                return soundServerAnswers()
                    ? NarrationRecorder::tr("No microphone was found. Plug one in and try again.")
                    : NarrationRecorder::tr("The sound system of this computer is not running, so nothing can be recorded.");
            }
            input = inputs.first();
        }
        if (!input.isFormatSupported(narrationFormat()))
            return NarrationRecorder::tr("Your device doesn't support your setting");
        source = std::make_unique<QAudioSource>(input, narrationFormat());
        // About 50 ms of sound at a time: the take starts soon after it is asked for.
        source->setBufferSize(NarrationFileWriter::sampleRate / 20 * int(sizeof(qint16)));
        device = source->start();
        if (!device || source->error() != QAudio::NoError) {
            qCWarning(lcEditor) << "cannot open the microphone:" << source->error();
            source.reset();
            device = nullptr;
            return NarrationRecorder::tr("The microphone is busy: another program may be using it.");
        }
        QObject::connect(device, &QIODevice::readyRead, device, [this] { readAvailable(); });
        return {};
    }

    void readAvailable()
    {
        if (!device)
            return;
        // Bytes arriving while no writer exists, as after warmUp, are read and dropped so they
        // never reach a later take.
        const QByteArray bytes = device->readAll();
        if (!writer || bytes.size() < qsizetype(sizeof(qint16)))
            return;
        const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
        // An odd trailing byte is lost: a 4801-byte batch gives 2400 samples.
        const qsizetype count = bytes.size() / qsizetype(sizeof(qint16));
        if (!heard) {
            heard = true;
            firstSampleTime->store(steadyNow());
            report([](NarrationRecorder &recorder) { Q_EMIT recorder.started(); });
        }
        meter->add(samples, count);
        writer->write(samples, count);
    }

    void startTake(const QString &takePath)
    {
        open();
        // The failure is reported once and cleared, and source stays null, so the next take tries
        // to open afresh.
        if (!problem.isEmpty()) {
            report([reason = problem](NarrationRecorder &recorder) { recorder.reportFailure(reason); });
            problem.clear();
            return;
        }
        // Only what is heard from now on belongs to the take.
        device->readAll();
        path = takePath;
        heard = false;
        writer = std::make_unique<NarrationFileWriter>();
        if (!writer->open(path)) {
            writer.reset();
            QFile::remove(path);
            close();
            report([](NarrationRecorder &recorder) {
                recorder.reportFailure(NarrationRecorder::tr("The recording cannot be saved on this device."));
            });
        }
    }

    // Drains the device first, so the take keeps its last samples, and reads seconds before
    // finish(). With no writer, as after a failed start, the take has an empty path, zero seconds
    // and written false. The microphone is closed either way, so the next take reopens it.
    NarrationTake finishTake()
    {
        NarrationTake take;
        if (writer) {
            readAvailable();
            take.path = path;
            take.seconds = writer->secondsWritten();
            take.written = writer->finish();
            writer.reset();
        }
        close();
        return take;
    }

    void close()
    {
        if (source)
            source->stop();
        source.reset();
        device = nullptr;
        problem.clear();
    }
};

// On timeout the take is first stopped, so finished() still follows later with whatever the file
// holds. failed() is emitted at once.
NarrationRecorder::NarrationRecorder(QObject *parent)
    : QObject(parent)
{
    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(failureDelayMs);
    connect(&m_answerTimer, &QTimer::timeout, this, [this] {
        stop();
        reportFailure(tr("The microphone does not answer: another program may be using it."));
    });
    // The first samples of a take stop the timer, so only a microphone silent for failureDelayMs
    // fails.
    connect(this, &NarrationRecorder::started, &m_answerTimer, &QTimer::stop);
}

// The close is posted before quit(), so the capture thread closes the microphone before its event
// loop ends. If the thread has not stopped within two seconds, it and the context are left
// undeleted.
NarrationRecorder::~NarrationRecorder()
{
    if (!m_thread)
        return;
    QMetaObject::invokeMethod(m_context, [capture = m_capture] { capture->close(); });
    m_thread->quit();
    // A sound server that hangs keeps the thread; the process's end takes it.
    if (!m_thread->wait(QDeadlineTimer(2000))) {
        qCWarning(lcEditor) << "The microphone thread did not stop";
        return;
    }
    delete m_context;
    delete m_thread;
}

// Creates the thread, its context and the Capture on the first call only. The report function
// holds a QPointer, so a Report that arrives after the recorder is destroyed is dropped.
QObject *NarrationRecorder::captureContext()
{
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("Narration capture"));
        m_context = new QObject;
        m_context->moveToThread(m_thread);
        m_capture = std::make_shared<Capture>();
        m_capture->meter = m_meter;
        m_capture->firstSampleTime = m_firstSampleTime;
        m_capture->report = [self = QPointer<NarrationRecorder>(this)](const Capture::Report &report) {
            QMetaObject::invokeMethod(
                qApp, [self, report] { if (self) report(*self); }, Qt::QueuedConnection);
        };
        m_thread->start();
    }
    return m_context;
}

void NarrationRecorder::warmUp()
{
    QObject *context = captureContext();
    QMetaObject::invokeMethod(context, [capture = m_capture] { capture->open(); });
}

void NarrationRecorder::coolDown()
{
    if (m_recording || !m_thread)
        return;
    QMetaObject::invokeMethod(m_context, [capture = m_capture] { capture->close(); });
}

// The meter and the first-sample time are reset here, before the take is posted, so no reading
// carries over from the last take.
void NarrationRecorder::start(const QString &path)
{
    if (m_recording)
        return;
    m_recording = true;
    m_meter->reset();
    m_firstSampleTime->store(0);
    m_answerTimer.start();
    QObject *context = captureContext();
    QMetaObject::invokeMethod(context, [capture = m_capture, path] { capture->startTake(path); });
}

void NarrationRecorder::stop()
{
    if (!m_recording)
        return;
    m_recording = false;
    m_answerTimer.stop();
    QMetaObject::invokeMethod(m_context, [capture = m_capture] {
        const NarrationTake take = capture->finishTake();
        capture->report([take](NarrationRecorder &recorder) { Q_EMIT recorder.finished(take); });
    });
}

// Polls in 5 ms steps instead of running an event loop, so no queued signal is delivered
// meanwhile. result and done are shared so the posted lambda can still write them after a timeout,
// which returns nullopt. This path emits no finished().
std::optional<NarrationTake> NarrationRecorder::stopAndWait(int timeoutMs)
{
    if (!m_recording)
        return std::nullopt;
    m_recording = false;
    m_answerTimer.stop();
    auto result = std::make_shared<std::optional<NarrationTake>>();
    auto done = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(m_context, [capture = m_capture, result, done] {
        *result = capture->finishTake();
        done->store(true);
    });
    const QDeadlineTimer deadline(timeoutMs);
    while (!done->load() && !deadline.hasExpired())
        QThread::msleep(5);
    return done->load() ? *result : std::nullopt;
}

// Reached from the answer timer and from Capture through report. It leaves the recorder not
// recording, so a new start() is accepted.
void NarrationRecorder::reportFailure(const QString &reason)
{
    m_recording = false;
    m_answerTimer.stop();
    Q_EMIT failed(reason);
}
