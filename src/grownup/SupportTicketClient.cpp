/*
 * Speaks to the support service's REST interface through a QNetworkAccessManager that it owns.
 * Each public call builds its request with requestFor and posts it. It then hands the reply to
 * finishWhenAnswered together with a Reader that pulls that endpoint's fields out of the JSON
 * body. When the reply finishes, answerOf turns the status, the network error and the body into an
 * Answer. The completion then runs only if its context object still exists.
 */
#include "grownup/SupportTicketClient.h"

#include "platform/Logging.h"
#include "platform/ProgramVersion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrlQuery>

SupportTicketClient::SupportTicketClient(const QUrl &serviceUrl, const QString &appId, const QString &clientId,
                                         QObject *parent)
    : QObject(parent),
      m_network(new QNetworkAccessManager(this)),
      m_serviceUrl(serviceUrl.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash)),
      m_appId(appId.toUtf8()),
      m_clientId(clientId.toUtf8())
{
}

SupportTicketClient::~SupportTicketClient() = default;

QString SupportTicketClient::failureName(Failure failure)
{
    switch (failure) {
    case Failure::None: return QStringLiteral("none");
    case Failure::Offline: return QStringLiteral("offline");
    case Failure::Refused: return QStringLiteral("refused");
    case Failure::TimedOut: return QStringLiteral("timed out");
    case Failure::ServerFailed: return QStringLiteral("server failed");
    }
    // This is reached only by a value outside the enumeration, which gets an empty name.
    return {};
}

QNetworkRequest SupportTicketClient::requestFor(const QString &endpoint, const QString &fileName) const
{
    QUrl url = m_serviceUrl;
    // For a service address without a path this gives "/api/v2/uploads.json"; with "/base" it
    // gives "/base/api/v2/uploads.json".
    url.setPath(url.path() + QStringLiteral("/api/v2/") + endpoint);
    // Only uploads pass a file name; createRequest passes an empty one, so its URL has no query.
    if (!fileName.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("filename"), fileName);
        url.setQuery(query);
    }
    QNetworkRequest request(url);
    request.setRawHeader("X-Application-Id", m_appId);
    request.setRawHeader("X-Client-Id", m_clientId);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Fablewick/") + ProgramVersion::text());
    request.setTransferTimeout(int(m_timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

void SupportTicketClient::uploadAttachment(const QByteArray &data, const QString &fileName,
                                           const QString &contentType, QObject *context, const Completion &done)
{
    QNetworkRequest request = requestFor(QStringLiteral("uploads.json"), fileName);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // An upload is usable only with a non-empty token; a missing "attachment" just leaves an empty
    // object.
    const Reader read = [](const QJsonObject &body, Answer &answer) {
        const QJsonObject upload = body.value(QStringLiteral("upload")).toObject();
        answer.uploadToken = upload.value(QStringLiteral("token")).toString();
        answer.attachment = upload.value(QStringLiteral("attachment")).toObject();
        return !answer.uploadToken.isEmpty();
    };
    finishWhenAnswered(m_network->post(request, data), "upload", read, context, done);
}

void SupportTicketClient::createRequest(const Ticket &ticket, QObject *context, const Completion &done)
{
    QNetworkRequest request = requestFor(QStringLiteral("requests.json"), QString());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // The requester is whatever identity is set when createRequest runs, not when the ticket was
    // built.
    const QJsonObject requester{{QStringLiteral("name"), m_identity.name}, {QStringLiteral("email"), m_identity.email}};
    const QJsonObject comment{{QStringLiteral("body"), ticket.description},
                              {QStringLiteral("uploads"), QJsonArray::fromStringList(ticket.uploadTokens)}};
    const QJsonObject body{{QStringLiteral("request"),
                            QJsonObject{{QStringLiteral("requester"), requester},
                                        {QStringLiteral("subject"), ticket.subject},
                                        {QStringLiteral("comment"), comment}}}};
    const Reader read = [](const QJsonObject &answerBody, Answer &answer) {
        const QJsonValue id = answerBody.value(QStringLiteral("request")).toObject().value(QStringLiteral("id"));
        // A numeric id such as 12345 becomes "12345" and a string id is kept as it is; a missing
        // id gives an empty string and so a failure.
        answer.requestId = id.isDouble() ? QString::number(id.toInteger()) : id.toString();
        return !answer.requestId.isEmpty();
    };
    finishWhenAnswered(m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)), "request", read,
                       context, done);
}

void SupportTicketClient::finishWhenAnswered(QNetworkReply *reply, const char *call, const Reader &read,
                                             QObject *context, const Completion &done)
{
    // The QPointer lets the lambda tell whether the context has been destroyed by the time the
    // reply finishes, and skip the completion if it has.
    QPointer<QObject> guard = context;
    connect(reply, &QNetworkReply::finished, this, [reply, call, read, guard, done] {
        // deleteLater keeps the reply alive until this handler has read its status, error and
        // body.
        reply->deleteLater();
        const Answer answer = answerOf(reply, read);
        if (answer.succeeded())
            qCInfo(lcGrownup) << "Support" << call << "answered" << answer.httpStatus;
        else
            qCWarning(lcGrownup) << "Support" << call << "failed:" << failureName(answer.failure) << "status"
                                 << answer.httpStatus << "network error" << int(reply->error());
        if (guard && done)
            done(answer);
    });
}

SupportTicketClient::Answer SupportTicketClient::answerOf(QNetworkReply *reply, const Reader &read)
{
    Answer answer;
    answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means no HTTP answer arrived; a reply with no error and no status is still treated
    // as ServerFailed.
    if (answer.httpStatus == 0) {
        answer.failure = reply->error() == QNetworkReply::NoError ? Failure::ServerFailed : failureOf(reply->error());
        return answer;
    }
    // Any status outside 2xx, such as 404 or 422, is ServerFailed, and its body is not read.
    if (answer.httpStatus < 200 || answer.httpStatus >= 300) {
        answer.failure = Failure::ServerFailed;
        return answer;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    // Broken JSON, a body that is not an object, or a Reader that rejects the body all give
    // ServerFailed, even if the Reader has already filled some fields.
    if (parseError.error != QJsonParseError::NoError || !document.isObject() || !read(document.object(), answer))
        answer.failure = Failure::ServerFailed;
    return answer;
}

SupportTicketClient::Failure SupportTicketClient::failureOf(int networkError)
{
    switch (QNetworkReply::NetworkError(networkError)) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return Failure::Offline;
    case QNetworkReply::ConnectionRefusedError:
        return Failure::Refused;
    // The transfer timeout ends a call by cancelling it; nothing else cancels one.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return Failure::TimedOut;
    // Any other error, such as the remote host closing the connection, is ServerFailed.
    default:
        return Failure::ServerFailed;
    }
}
