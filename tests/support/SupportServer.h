#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace fwtest {

// A stand-in support service on 127.0.0.1 (support_server.py, run with the
// python3 on the PATH) that answers as its mode says and records what it got.
class SupportServer
{
public:
    struct Request {
        QString method;
        QString path;
        QMap<QString, QString> headers; // names in lower case
        QByteArray body;
    };

    SupportServer() = default;
    ~SupportServer();
    SupportServer(const SupportServer &) = delete;
    SupportServer &operator=(const SupportServer &) = delete;

    // Starts the server in that mode ("ok", "upload-fails", "create-fails",
    // "create-refused", "create-garbled", "slow", "hang-up", "redirect");
    // empty when it listens, else what went wrong.
    QString start(const QString &mode, const QStringList &options = {});
    QUrl url() const;
    int port() const { return m_port; }
    // Every request received so far, in order.
    QList<Request> requests() const;

    // A port on 127.0.0.1 on which nothing listens.
    static int closedPort();

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

} // namespace fwtest
