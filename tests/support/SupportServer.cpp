/*
 * Runs support_server.py under python3 with a mode and a log path in its own temporary folder. It
 * learns the port from the first line the script prints and reads back the requests the script
 * logged. The script's standard error goes to the test's own, while standard output carries the
 * port line.
 */
#include "support/SupportServer.h"

#include "TestPaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

namespace fwtest {

SupportServer::~SupportServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString SupportServer::start(const QString &mode, const QStringList &options)
{
    const QString log = m_folder.filePath(QStringLiteral("requests.log"));
    // Only standard error is forwarded; standard output stays readable here for the port line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("python3"), QStringList{QStringLiteral(FABLEWICK_TEST_SUPPORT_DIR "/support_server.py"),
                                                           QStringLiteral("--mode"), mode, QStringLiteral("--log"), log}
                                                   + options);
    if (!m_process.waitForStarted(5000))
        return QStringLiteral("python3 did not start: ") + m_process.errorString();
    // Waits up to 5 s per read until a whole line is buffered.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(5000))
            return QStringLiteral("the support server said nothing");
    }
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("port "))
        return QStringLiteral("unexpected first line: ") + QString::fromUtf8(line);
    // Example: "port 8421" gives 8421, since mid(5) drops "port ".
    m_port = line.mid(5).toInt();
    return {};
}

QUrl SupportServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

QList<SupportServer::Request> SupportServer::requests() const
{
    QList<Request> requests;
    QFile log(m_folder.filePath(QStringLiteral("requests.log")));
    if (!log.open(QIODevice::ReadOnly))
        return requests;
    while (!log.atEnd()) {
        // The log holds one JSON object per line. A line that is not valid JSON gives an empty
        // object, and so a Request with empty fields.
        const QJsonObject entry = QJsonDocument::fromJson(log.readLine()).object();
        Request request;
        request.method = entry.value(QStringLiteral("method")).toString();
        request.path = entry.value(QStringLiteral("path")).toString();
        const QJsonObject headers = entry.value(QStringLiteral("headers")).toObject();
        for (auto it = headers.begin(); it != headers.end(); ++it)
            request.headers.insert(it.key(), it.value().toString());
        // Bodies are logged as base64 so binary data survives the JSON.
        request.body = QByteArray::fromBase64(entry.value(QStringLiteral("body")).toString().toLatin1());
        requests.append(request);
    }
    return requests;
}

int SupportServer::closedPort()
{
    // Binds a free localhost port and releases it when probe is destroyed on return, so nothing
    // here listens on the port handed back.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace fwtest
