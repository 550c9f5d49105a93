#pragma once

#include "support/XvfbDisplay.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <functional>

namespace fwtest {

// One object of a program's accessibility tree, as a screen reader sees it.
struct AccessibleObject {
    QString role;
    QString name;
    QString description;
    bool showing = false;
    bool focused = false;
    QRect rect; // on the display
    int depth = 0;
};

// The real program on a private X display, as a person sees and uses it: its
// own Xvfb, D-Bus session and accessibility bus; input through the X server
// (xdotool), the whole display grabbed as pixels, the accessibility tree read
// over AT-SPI.
class DisplaySession
{
public:
    DisplaySession() = default;
    ~DisplaySession();
    DisplaySession(const DisplaySession &) = delete;
    DisplaySession &operator=(const DisplaySession &) = delete;

    // The programs a session needs that are not installed, or an empty string.
    static QString missingPrograms();

    // Starts the display (`displaySize` pixels), the buses and the program, and
    // waits until the program is on the accessibility bus. An empty string when
    // it runs; otherwise what went wrong.
    QString start(const QString &program, const QStringList &arguments, QProcessEnvironment environment,
                  QSize displaySize);
    // Ends the program (the buses and the display stay until destruction).
    void endProgram();
    QString programOutput();

    // The program's accessible objects, top-level windows first, every level
    // in tree order; empty when the tree could not be read.
    QList<AccessibleObject> objects() const;
    // Reads the tree until `condition` holds on it, for at most `timeoutMs`;
    // the last tree read.
    QList<AccessibleObject> objectsOnceTrue(const std::function<bool(const QList<AccessibleObject> &)> &condition,
                                            int timeoutMs = 10000) const;

    void click(QPoint position) const;
    // Presses the object as switch access does, over the accessibility bus:
    // for controls that no pointer reaches.
    bool pressOverAccessibilityBus(const AccessibleObject &object) const;
    // A mouse drag through the points, button held from the first to the last.
    void drag(const QList<QPoint> &points) const;
    void key(const QString &keys) const;
    void type(const QString &text) const;

    // The whole display as a person sees it.
    QImage grab() const;

private:
    void xdotool(const QStringList &arguments) const;
    QString startBuses();
    bool accessibilityBusAnswers() const;

    XvfbDisplay m_display;
    QProcess m_bus;
    QProcess m_accessibilityBus;
    QProcess m_program;
    QProcessEnvironment m_environment;
    QString m_programOutput;
};

} // namespace fwtest
