#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Files tickets with the makers' support service over its REST interface,
// JSON both ways, below the service's address {url}:
//
//     POST {url}/api/v2/uploads.json?filename=<name>
//          Content-Type: <the file's type>        body: the file's bytes
//          -> 201 {"upload":{"token":"…","attachment":{…}}}
//     POST {url}/api/v2/requests.json
//          Content-Type: application/json
//          {"request":{"requester":{"name":…,"email":…},"subject":…,
//                      "comment":{"body":…,"uploads":["<token>",…]}}}
//          -> 201 {"request":{"id":…}}
//
// Every call carries the service's identifiers as "X-Application-Id" and
// "X-Client-Id" and "User-Agent: Fablewick/<version>", gives up after the
// timeout, and follows a redirect only within the same scheme, host and port.
// Any answer but a 2xx status with the JSON above is a failure. Only status
// codes and kinds of failure are logged: never the identifiers, the
// requester, the texts or the tokens.
class SupportTicketClient : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeout{20000};

    enum class Failure {
        None,
        Offline,      // no network, or the service's host is unknown
        Refused,      // the service's address refused the connection
        TimedOut,     // no complete answer within the timeout
        ServerFailed, // an error status, an unexpected answer or a dropped connection
    };

    struct Identity {
        QString name;
        QString email;
    };

    struct Ticket {
        QString subject;
        QString description;
        QStringList uploadTokens;
    };

    struct Answer {
        Failure failure = Failure::None;
        int httpStatus = 0; // 0 when no answer came
        QString uploadToken;
        QJsonObject attachment;
        QString requestId;

        bool succeeded() const { return failure == Failure::None; }
    };
    using Completion = std::function<void(const Answer &)>;

    SupportTicketClient(const QUrl &serviceUrl, const QString &appId, const QString &clientId,
                        QObject *parent = nullptr);
    ~SupportTicketClient() override;

    // Who files the next tickets; anonymous (no name, no e-mail) at first.
    void setIdentity(const Identity &identity) { m_identity = identity; }
    Identity identity() const { return m_identity; }

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    std::chrono::milliseconds timeout() const { return m_timeout; }
    QUrl serviceUrl() const { return m_serviceUrl; }

    // The completion runs on the main thread unless `context` has gone by then.
    void uploadAttachment(const QByteArray &data, const QString &fileName, const QString &contentType,
                          QObject *context, const Completion &done);
    void createRequest(const Ticket &ticket, QObject *context, const Completion &done);

    static QString failureName(Failure failure);

private:
    using Reader = std::function<bool(const QJsonObject &body, Answer &answer)>;

    QNetworkRequest requestFor(const QString &endpoint, const QString &fileName) const;
    void finishWhenAnswered(QNetworkReply *reply, const char *call, const Reader &read, QObject *context,
                            const Completion &done);
    static Answer answerOf(QNetworkReply *reply, const Reader &read);
    static Failure failureOf(int networkError);

    QNetworkAccessManager *m_network = nullptr;
    QUrl m_serviceUrl;
    QByteArray m_appId;
    QByteArray m_clientId;
    Identity m_identity;
    std::chrono::milliseconds m_timeout = defaultTimeout;
};
