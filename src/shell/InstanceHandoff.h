#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QLocalServer;
class QLocalSocket;

// One window per store: a program started while a window already runs on
// the same store hands it the files it was given (book packages to import)
// over a local socket and ends, and the running window comes to the front.
// The socket is named after the user, the application and the store, so
// windows on other stores (and other users) never answer. What arrives is
// checked before anyone sees it: a size-limited message of absolute paths,
// of which only existing regular files are passed on.
class InstanceHandoff : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxMessageBytes = 256 * 1024;
    static constexpr int kAnswerTimeoutMs = 3000;

    explicit InstanceHandoff(const QString &storeFolder, QObject *parent = nullptr);
    ~InstanceHandoff() override;

    const QString &serverName() const { return m_serverName; }

    // Gives the paths (made absolute here) to the window running on this
    // store; true when one took them. With no paths it only asks that window
    // to come to the front.
    bool handOff(const QStringList &paths) const;
    // Starts answering later programs. Only the store's owner (the holder of
    // its lock) calls this: a socket left by a crashed window is replaced.
    bool listen();

    // The message for those paths, and the paths a message holds (nullopt
    // for anything that is not one).
    static QByteArray encode(const QStringList &absolutePaths);
    static std::optional<QStringList> decode(const QByteArray &message);

Q_SIGNALS:
    // Another program asked for the window (with or without files).
    void activationRequested();
    // Existing files handed over, in the order given.
    void filesArrived(const QStringList &paths);

private:
    void accept();
    void readFrom(QLocalSocket *socket);
    void answer(QLocalSocket *socket, const QStringList &paths);

    QString m_serverName;
    QLocalServer *m_server = nullptr;
};
