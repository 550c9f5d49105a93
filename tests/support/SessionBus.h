#pragma once

#include <QProcess>
#include <QString>

namespace fwtest {

// A private D-Bus session bus for a test, ended with the object.
class SessionBus
{
public:
    SessionBus() = default;
    ~SessionBus();
    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;

    // Starts the bus daemon; an empty string when it runs, else why not.
    QString start();
    // The bus's address for DBUS_SESSION_BUS_ADDRESS, once started.
    const QString &address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace fwtest
