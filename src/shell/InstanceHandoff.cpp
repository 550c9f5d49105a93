/*
 * Passes file paths from a second launch to the instance already running for the same user and
 * store. listen() opens a local server whose name comes from the user id and a hash of the store
 * folder. handOff() connects, sends a header line, each path as UTF-8 ending in NUL, then one more
 * NUL, and waits for "ok\n". The server gathers bytes per socket, aborts on an oversized message
 * or a wrong header, and answers once the message is complete. It then asks for activation and
 * emits the paths that are readable files.
 */
#include "shell/InstanceHandoff.h"

#include "platform/Logging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

namespace {
const QByteArray kHandoffHeader = QByteArrayLiteral("fablewick-open 1\n");
const QByteArray kHandoffAnswer = QByteArrayLiteral("ok\n");
// A program that connects and then says nothing is let go after this.
constexpr int kHandoffReadTimeoutMs = 5000;

// Paths end with a NUL (the one byte a path cannot hold); an empty path ends
// the message.
QStringList handoffPathsIn(const QByteArray &body)
{
    QStringList paths;
    qsizetype start = 0;
    // The loop stops at an empty path (two NULs in a row) or when no NUL is left. For example,
    // "a\0b\0\0" gives "a" (start 2), then "b" (start 4), then end 4 is not greater than start 4,
    // so the result is [a, b].
    for (qsizetype end = body.indexOf('\0'); end > start; end = body.indexOf('\0', start)) {
        paths.append(QString::fromUtf8(body.mid(start, end - start)));
        start = end + 1;
    }
    return paths;
}

bool handoffIsExistingFile(const QString &path)
{
    const QFileInfo info(path);
    // Only absolute, readable regular files are passed on. Directories and relative paths are
    // dropped.
    return info.isAbsolute() && info.isFile() && info.isReadable();
}
} // namespace

InstanceHandoff::InstanceHandoff(const QString &storeFolder, QObject *parent)
    : QObject(parent)
{
    // The absolute path of the store folder is hashed, so different spellings of one folder share
    // a server, while different stores or users get different servers.
    const QByteArray store =
        QCryptographicHash::hash(QFileInfo(storeFolder).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex();
    m_serverName = QStringLiteral("org.fablewick.Fablewick-%1-%2").arg(::getuid()).arg(QString::fromLatin1(store.left(12)));
}

InstanceHandoff::~InstanceHandoff() = default;

QByteArray InstanceHandoff::encode(const QStringList &absolutePaths)
{
    QByteArray message = kHandoffHeader;
    for (const QString &path : absolutePaths)
        message += path.toUtf8() + '\0';
    // The extra NUL marks the end. An empty list encodes as the header followed by a single NUL.
    return message + '\0';
}

std::optional<QStringList> InstanceHandoff::decode(const QByteArray &message)
{
    // The size is checked before anything else is parsed.
    if (message.size() > kMaxMessageBytes || !message.startsWith(kHandoffHeader))
        return std::nullopt;
    const QByteArray body = message.mid(kHandoffHeader.size());
    // Complete only once the empty path that ends it is there.
    if (!body.startsWith('\0') && !body.contains(QByteArrayLiteral("\0\0")))
        return std::nullopt;
    return handoffPathsIn(body);
}

bool InstanceHandoff::handOff(const QStringList &paths) const
{
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(QFileInfo(path).absoluteFilePath());
    const QByteArray message = encode(absolute);
    // The size is checked before connecting, so an oversized message is never sent.
    if (message.size() > kMaxMessageBytes) {
        qCWarning(lcShell) << "too many files to hand to the running window";
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    // Returns false when no instance answers within the timeout, which means no instance is
    // running.
    if (!socket.waitForConnected(kAnswerTimeoutMs))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(kAnswerTimeoutMs))
        return false;
    QByteArray reply;
    // Reads until at least the answer's length has arrived, or until a wait times out.
    while (reply.size() < kHandoffAnswer.size() && socket.waitForReadyRead(kAnswerTimeoutMs))
        reply += socket.readAll();
    return reply.startsWith(kHandoffAnswer);
}

bool InstanceHandoff::listen()
{
    // Deleting the previous server lets listen() be called again.
    delete m_server;
    m_server = new QLocalServer(this);
    // UserAccessOption limits the socket to the current user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Removes any leftover server with this name so that listen() can bind it.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        qCWarning(lcShell) << "cannot answer other windows:" << m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceHandoff::accept);
    return true;
}

void InstanceHandoff::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // The timer's context is the socket: if the socket is already deleted, the timer does not
        // fire. Otherwise it aborts the connection after 5 s, whether or not a message came.
        QTimer::singleShot(kHandoffReadTimeoutMs, socket, [socket] { socket->abort(); });
    }
}

void InstanceHandoff::readFrom(QLocalSocket *socket)
{
    // Partial data is kept in a dynamic property on the socket across readyRead calls.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    if (received.size() > kMaxMessageBytes) {
        qCWarning(lcShell) << "refused an oversized message from another program";
        socket->abort();
        return;
    }
    socket->setProperty("received", received);
    // Data shorter than the header is compared with the header's prefix of the same length. For
    // example, "fable" passes, while "hello" aborts at once.
    if (!received.startsWith(kHandoffHeader.left(received.size()))) {
        socket->abort();
        return;
    }
    // nullopt here means the terminating NUL has not arrived yet, so the code waits for more data.
    if (const std::optional<QStringList> paths = decode(received))
        answer(socket, *paths);
}

void InstanceHandoff::answer(QLocalSocket *socket, const QStringList &paths)
{
    // Dropping this object's connections removes the readyRead lambda, so later bytes cannot
    // trigger a second answer.
    socket->disconnect(this);
    socket->write(kHandoffAnswer);
    socket->flush();
    socket->disconnectFromServer();
    QStringList files;
    for (const QString &path : paths) {
        if (handoffIsExistingFile(path))
            files.append(path);
        else
            qCInfo(lcShell) << "ignored a path that is not a file";
    }
    // Activation is requested even when no path is a usable file.
    Q_EMIT activationRequested();
    if (!files.isEmpty())
        Q_EMIT filesArrived(files);
}
