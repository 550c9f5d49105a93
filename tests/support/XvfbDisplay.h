#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

namespace fwtest {

// A private X display (Xvfb) for a test: what programs started with it in
// their environment show appears there, as it would on a person's screen.
class XvfbDisplay
{
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    // The programs a display needs that are not installed, or an empty string.
    static QString missingPrograms();

    // Starts the server, `size` pixels wide and high, on the first free
    // display number. An empty string when it runs; otherwise what went wrong.
    QString start(QSize size = QSize(1024, 768));
    // ":N" once started.
    const QString &name() const { return m_name; }

    // The names of the windows on the display, every level of the tree.
    QStringList namedWindows() const;

private:
    QProcess m_server;
    QString m_name;
};

} // namespace fwtest
