#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace fwtest {

// A private D-Bus session (dbus-run-session) with its own Secret Service: a
// gnome-keyring daemon whose keyrings live in a temporary home, so a test never
// touches the user's keyring. Programs see it through environment().
class SecretServiceSession
{
public:
    enum class LoginKeyring { Unlocked, Locked };

    SecretServiceSession();
    ~SecretServiceSession();
    SecretServiceSession(const SecretServiceSession &) = delete;
    SecretServiceSession &operator=(const SecretServiceSession &) = delete;

    // The programs a session needs that are not installed, or an empty string.
    static QString missingPrograms();

    // Starts the session and waits until the Secret Service answers on its bus.
    // An empty string when it runs; otherwise what went wrong.
    QString start(LoginKeyring keyring = LoginKeyring::Unlocked);
    void stop();

    // The X display the session's programs (a password prompt) would show on;
    // none unless set before start().
    void setDisplay(const QString &display) { m_display = display; }

    // The test's environment with the session's bus and temporary home.
    QProcessEnvironment environment() const;
    QString home() const { return m_home.path(); }

    // Freezes and thaws the keyring daemon: a frozen one answers nothing.
    void freezeKeyring();
    void thawKeyring();

private:
    bool serviceAnswers() const;

    QTemporaryDir m_home;
    QProcess m_session;
    QString m_busAddress;
    QString m_display;
    qint64 m_keyringPid = 0;
};

} // namespace fwtest
