/*
 * Runs a private Xvfb server on a free display number and lists the windows shown on it through
 * xwininfo. start claims a number and records it in m_name, which namedWindows then passes to
 * xwininfo. The destructor ends the server process.
 */
#include "support/XvfbDisplay.h"

#include "support/ProcessEnd.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace fwtest {

namespace {
// Display numbers are tried in order from first to last, both included.
constexpr int kFirstDisplay = 90;
constexpr int kLastDisplay = 140;

QString socketOf(int display)
{
    return QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
}
} // namespace

XvfbDisplay::~XvfbDisplay()
{
    endProcess(m_server);
}

QString XvfbDisplay::missingPrograms()
{
    QStringList missing;
    for (const QString &program : {QStringLiteral("Xvfb"), QStringLiteral("xwininfo")}) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing.append(program);
    }
    return missing.join(QStringLiteral(", "));
}

QString XvfbDisplay::start(QSize size)
{
    const QString missing = missingPrograms();
    if (!missing.isEmpty())
        return QStringLiteral("not installed: ") + missing;
    for (int display = kFirstDisplay; display <= kLastDisplay; ++display) {
        // A socket or lock file means another server already holds that number.
        if (QFileInfo::exists(socketOf(display)) || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
            continue;
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                                                QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server.waitForStarted())
            return QStringLiteral("Xvfb did not start");
        // The server counts as ready once its socket appears; this waits at most 10 s, polling
        // every 20 ms.
        const QDeadlineTimer deadline(10000);
        while (m_server.state() == QProcess::Running && !QFileInfo::exists(socketOf(display)) && !deadline.hasExpired())
            QThread::msleep(20);
        if (m_server.state() == QProcess::Running && QFileInfo::exists(socketOf(display))) {
            m_name = QStringLiteral(":%1").arg(display);
            return {};
        }
        // Another server took that number meanwhile: the next one.
        m_server.kill();
        // Waiting collects the killed process before m_server is started again.
        m_server.waitForFinished();
    }
    // Reached when every number in the range is busy or its server exited early.
    return QStringLiteral("no free display number");
}

QStringList XvfbDisplay::namedWindows() const
{
    QProcess query;
    query.start(QStringLiteral("xwininfo"), {QStringLiteral("-display"), m_name, QStringLiteral("-root"),
                                             QStringLiteral("-tree")});
    // Waits at most 5 s; whatever output has arrived by then is parsed.
    query.waitForFinished(5000);
    // Lines such as:  0x200001 "gcr-prompter": ("gcr-prompter" "Gcr-prompter")  10x10+10+10  +10+10
    static const QRegularExpression namedWindow(QStringLiteral("^\\s+0x[0-9a-f]+ \"(.*)\":"));
    QStringList names;
    const QStringList lines = QString::fromLocal8Bit(query.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Only indented lines with a quoted name after the window id match, and the quoted text is
        // captured.
        if (const auto match = namedWindow.match(line); match.hasMatch())
            names.append(match.captured(1));
    }
    return names;
}

} // namespace fwtest
