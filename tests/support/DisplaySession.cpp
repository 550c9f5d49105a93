/*
 * Runs a program under test on a private X display with its own D-Bus session bus and
 * accessibility bus, then drives and observes it from outside. start brings these up in order
 * (display, session bus, accessibility bus, program) because each later one needs the address or
 * display of the earlier one in its environment. m_environment gathers those addresses, and every
 * helper process started afterwards runs with it: xdotool, the tree script, dbus-send and the
 * screen grab. The accessibility tree is read by running a Python script whose JSON output becomes
 * AccessibleObject values, and input goes through xdotool into the same X server.
 */
#include "support/DisplaySession.h"

#include "TestPaths.h"
#include "support/ProcessEnd.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>

namespace fwtest {

namespace {
// Started by this fixed path rather than found on PATH; missingPrograms checks that the path
// exists.
const QString accessibilityBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
// The system's Python, which has the AT-SPI bindings (python3-pyatspi).
const QString systemPython = QStringLiteral("/usr/bin/python3");
const QString treeScript = QStringLiteral(FABLEWICK_TEST_SUPPORT_DIR "/atspi_tree.py");

// Missing keys give empty strings, false or zero, so an object the script describes only in part
// still converts.
AccessibleObject objectFrom(const QJsonObject &json)
{
    AccessibleObject object;
    object.role = json.value(QLatin1String("role")).toString();
    object.name = json.value(QLatin1String("name")).toString();
    object.description = json.value(QLatin1String("description")).toString();
    object.showing = json.value(QLatin1String("showing")).toBool();
    object.focused = json.value(QLatin1String("focused")).toBool();
    object.rect = QRect(json.value(QLatin1String("x")).toInt(), json.value(QLatin1String("y")).toInt(),
                        json.value(QLatin1String("w")).toInt(), json.value(QLatin1String("h")).toInt());
    object.depth = json.value(QLatin1String("depth")).toInt();
    return object;
}
} // namespace

// Ends the processes in the reverse of their start order, the program first while both buses are
// still up.
DisplaySession::~DisplaySession()
{
    endProgram();
    endProcess(m_accessibilityBus);
    endProcess(m_bus);
}

// Collects every missing tool rather than stopping at the first, joined with commas, so an empty
// string means all were found. The Python check runs the system interpreter importing the
// bindings, and any non-zero result, a failure to start included, counts as missing.
QString DisplaySession::missingPrograms()
{
    QStringList missing;
    const QString display = XvfbDisplay::missingPrograms();
    if (!display.isEmpty())
        missing.append(display);
    for (const QString &program : {QStringLiteral("xdotool"), QStringLiteral("import"), QStringLiteral("dbus-daemon"),
                                   QStringLiteral("dbus-send")}) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing.append(program);
    }
    if (!QFileInfo::exists(accessibilityBusLauncher))
        missing.append(QStringLiteral("at-spi2-core"));
    if (QProcess::execute(systemPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
        missing.append(QStringLiteral("python3-pyatspi"));
    return missing.join(QStringLiteral(", "));
}

QString DisplaySession::start(const QString &program, const QStringList &arguments, QProcessEnvironment environment,
                              QSize displaySize)
{
    if (QString problem = m_display.start(displaySize); !problem.isEmpty())
        return problem;
    // From here on m_environment is the environment of every process the session starts. DISPLAY
    // points at the private display, and the Wayland and platform choices are dropped so Qt uses
    // X11 on that display. A preset accessibility bus address is dropped so the program finds the
    // session's own bus, and Qt accessibility is forced on with no screen reader registered.
    m_environment = std::move(environment);
    m_environment.insert(QStringLiteral("DISPLAY"), m_display.name());
    m_environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    m_environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // The buses must answer before the program starts, since a program started earlier never joins
    // the accessibility bus.
    if (QString problem = startBuses(); !problem.isEmpty())
        return problem;
    m_program.setProcessEnvironment(m_environment);
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    // Xvfb on a loaded machine now and then refuses a program's first
    // connection, and the program ends at once: it is started again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_program.start(program, arguments);
        if (!m_program.waitForStarted())
            return QStringLiteral("the program did not start");
        // Waits up to 30 s for a non-empty tree, stopping early once the program has ended;
        // waitForFinished(0) lets an exit that already happened register.
        const QList<AccessibleObject> tree = objectsOnceTrue(
            [this](const QList<AccessibleObject> &objects) {
                return !objects.isEmpty() || m_program.waitForFinished(0) || m_program.state() != QProcess::Running;
            },
            30000);
        if (!tree.isEmpty())
            return {};
        // Still running with no tree after the whole wait means a restart would not help, so the
        // loop gives up. An ended program is started again once its output so far is kept in
        // m_programOutput.
        if (m_program.state() == QProcess::Running)
            break;
        programOutput();
    }
    // Reached after three attempts that ended, or after one that ran without appearing; the
    // message carries all output gathered across the attempts.
    return QStringLiteral("the program did not appear on the accessibility bus (%1): %2")
        .arg(m_program.state() == QProcess::Running ? QStringLiteral("running") : QStringLiteral("ended"),
             programOutput());
}

QString DisplaySession::startBuses()
{
    // The bus daemon prints its address, then runs until it is ended.
    m_bus.setProcessEnvironment(m_environment);
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted())
        return QStringLiteral("dbus-daemon did not start");
    // One ten-second deadline covers both waits below, the daemon's address and the accessibility
    // bus's answer.
    QDeadlineTimer deadline(10000);
    // With --print-address=1 the address arrives as one line on standard output; this polls in 100
    // ms steps until that line is whole or the daemon ends.
    while (!m_bus.canReadLine()) {
        if (deadline.hasExpired() || m_bus.state() != QProcess::Running)
            return QStringLiteral("no session bus: ") + QString::fromLocal8Bit(m_bus.readAllStandardError());
        m_bus.waitForReadyRead(100);
    }
    // The address must be in the environment before the launcher and the program start, or they
    // would not find this session bus.
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLocal8Bit(m_bus.readLine()).trimmed());
    m_accessibilityBus.setProcessEnvironment(m_environment);
    m_accessibilityBus.start(accessibilityBusLauncher, {QStringLiteral("--launch-immediately")});
    if (!m_accessibilityBus.waitForStarted())
        return QStringLiteral("the accessibility bus did not start");
    // A program started before the accessibility bus is there never joins it.
    while (!accessibilityBusAnswers()) {
        if (deadline.hasExpired() || m_accessibilityBus.state() != QProcess::Running)
            return QStringLiteral("the accessibility bus did not come up: ")
                + QString::fromLocal8Bit(m_accessibilityBus.readAllStandardError());
        QThread::msleep(50);
    }
    return {};
}

// Asks the session bus for the accessibility bus's address; only a zero exit with a reply naming a
// unix socket counts as an answer.
bool DisplaySession::accessibilityBusAnswers() const
{
    QProcess query;
    query.setProcessEnvironment(m_environment);
    query.start(QStringLiteral("dbus-send"), {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                              QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                              QStringLiteral("org.a11y.Bus.GetAddress")});
    query.waitForFinished(5000);
    return query.exitCode() == 0 && query.readAllStandardOutput().contains("unix:");
}

void DisplaySession::endProgram()
{
    endProcess(m_program);
}

// Output is accumulated in m_programOutput, so each call returns everything printed since start,
// standard error included through the merged channels. While the program runs this waits up to 100
// ms for more; once it has ended it only takes what is left.
QString DisplaySession::programOutput()
{
    if (m_program.state() == QProcess::Running)
        m_program.waitForReadyRead(100);
    else
        m_program.waitForFinished(0);
    m_programOutput += QString::fromLocal8Bit(m_program.readAll());
    return m_programOutput;
}

// A script run that takes longer than 20 s or exits non-zero yields an empty list, and so does
// output that is not a JSON array; the process is killed and reaped before returning.
QList<AccessibleObject> DisplaySession::objects() const
{
    QProcess query;
    query.setProcessEnvironment(m_environment);
    query.start(systemPython, {treeScript, QStringLiteral("fablewick")});
    if (!query.waitForFinished(20000) || query.exitCode() != 0) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    QList<AccessibleObject> found;
    const QJsonArray list = QJsonDocument::fromJson(query.readAllStandardOutput()).array();
    for (const QJsonValue &value : list)
        found.append(objectFrom(value.toObject()));
    return found;
}

// Reads at least once and then every 100 ms. The tree returned after the deadline may not satisfy
// the condition, so callers must check it themselves.
QList<AccessibleObject>
DisplaySession::objectsOnceTrue(const std::function<bool(const QList<AccessibleObject> &)> &condition,
                                int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QList<AccessibleObject> tree = objects();
    while (!condition(tree) && !deadline.hasExpired()) {
        QThread::msleep(100);
        tree = objects();
    }
    return tree;
}

// Waits up to 10 s for xdotool to end and returns without reporting how it went.
void DisplaySession::xdotool(const QStringList &arguments) const
{
    QProcess input;
    input.setProcessEnvironment(m_environment);
    input.start(QStringLiteral("xdotool"), arguments);
    input.waitForFinished(10000);
}

// Moves the pointer and presses button 1 in one xdotool call.
void DisplaySession::click(QPoint position) const
{
    xdotool({QStringLiteral("mousemove"), QString::number(position.x()), QString::number(position.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

// Identifies the object to the script by its name and its on-screen position; true only when the
// script ends within 20 s with exit code zero.
bool DisplaySession::pressOverAccessibilityBus(const AccessibleObject &object) const
{
    QProcess press;
    press.setProcessEnvironment(m_environment);
    press.start(systemPython, {treeScript, QStringLiteral("fablewick"), QStringLiteral("--press"), object.name,
                               QString::number(object.rect.x()), QString::number(object.rect.y())});
    return press.waitForFinished(20000) && press.exitCode() == 0;
}

// All moves go into one xdotool call so the button stays down between them, with 20 ms pauses so
// the program sees each move. A single point gives a press and release in place.
void DisplaySession::drag(const QList<QPoint> &points) const
{
    if (points.isEmpty())
        return;
    QStringList arguments{QStringLiteral("mousemove"), QString::number(points.first().x()),
                          QString::number(points.first().y()), QStringLiteral("mousedown"), QStringLiteral("1")};
    for (const QPoint &point : points.mid(1))
        arguments << QStringLiteral("mousemove") << QString::number(point.x()) << QString::number(point.y())
                  << QStringLiteral("sleep") << QStringLiteral("0.02");
    arguments << QStringLiteral("mouseup") << QStringLiteral("1");
    xdotool(arguments);
}

void DisplaySession::key(const QString &keys) const
{
    xdotool({QStringLiteral("key"), keys});
}

void DisplaySession::type(const QString &text) const
{
    xdotool({QStringLiteral("type"), text});
}

// The capture tool writes the root window as PNG to standard output; a failed capture gives a null
// image.
QImage DisplaySession::grab() const
{
    QProcess capture;
    capture.setProcessEnvironment(m_environment);
    capture.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    capture.waitForFinished(20000);
    return QImage::fromData(capture.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

} // namespace fwtest
