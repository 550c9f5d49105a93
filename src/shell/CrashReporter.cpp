#include "shell/CrashReporter.h"

#include "platform/Logging.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace {

struct FatalSignal
{
    int number;
    const char *name;
};

constexpr std::array<FatalSignal, 5> fatalSignals{{
    {SIGSEGV, "SIGSEGV (segmentation fault)"},
    {SIGBUS, "SIGBUS (bus error)"},
    {SIGILL, "SIGILL (illegal instruction)"},
    {SIGFPE, "SIGFPE (floating-point error)"},
    {SIGABRT, "SIGABRT (abort)"},
}};

constexpr int maxFrames = 64;

// The handler runs on a stack of its own, so that a stack overflow is reported too.
alignas(16) char handlerStack[64 * 1024];

// Everything the handler needs, prepared while it is still safe to allocate.
// The handler only reads these buffers.
struct PreparedReport
{
    QByteArray path;   // NUL-terminated file name of the report
    QByteArray header; // the report's opening lines
};

PreparedReport &preparedReport()
{
    static PreparedReport report;
    return report;
}

void writeAll(int fd, const char *text, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, std::strlen(text));
}

const char *signalName(int number)
{
    for (const FatalSignal &fatal : fatalSignals) {
        if (fatal.number == number)
            return fatal.name;
    }
    return "a fatal signal";
}

void writeCrashReport(int signalNumber)
{
    const PreparedReport &report = preparedReport();
    const int fd = ::open(report.path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    writeAll(fd, report.header.constData(), static_cast<size_t>(report.header.size()));
    writeText(fd, "Signal: ");
    writeText(fd, signalName(signalNumber));
    writeText(fd, "\nBacktrace:\n");
    void *frames[maxFrames];
    const int count = ::backtrace(frames, maxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    ::fsync(fd);
    ::close(fd);
}

void handleFatalSignal(int signalNumber)
{
    writeCrashReport(signalNumber);
    // The handler was reset to the default on entry (SA_RESETHAND): raising the
    // signal again lets it end the process as it would have without us.
    ::raise(signalNumber);
}

QByteArray reportHeader(const QString &userIdentifier, const QDateTime &started)
{
    QByteArray header = "Fablewick crash report\n";
    header += "Version: " + QCoreApplication::applicationVersion().toUtf8() + '\n';
    header += "Process: " + QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    header += "Started: " + started.toString(Qt::ISODate).toUtf8() + '\n';
    header += "User identifier: " + userIdentifier.toUtf8() + '\n';
    return header;
}

QString reportFileName(const QDateTime &started)
{
    return QStringLiteral("crash-%1-%2.txt")
        .arg(started.toString(QStringLiteral("yyyyMMdd-HHmmss")))
        .arg(QCoreApplication::applicationPid());
}

} // namespace

void CrashReporter::install(const QString &logsFolder, const QString &userIdentifier)
{
    if (!QDir().mkpath(logsFolder))
        qCWarning(lcShell) << "Could not create the logs folder" << logsFolder;

    // backtrace() loads its unwinder on first use; do that now, not in the handler.
    void *frame = nullptr;
    ::backtrace(&frame, 1);

    const QDateTime started = QDateTime::currentDateTimeUtc();
    PreparedReport &report = preparedReport();
    report.path = QDir(logsFolder).filePath(reportFileName(started)).toLocal8Bit();
    report.header = reportHeader(userIdentifier, started);

    stack_t stack = {};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = handleFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal &fatal : fatalSignals)
        ::sigaction(fatal.number, &action, nullptr);
}
