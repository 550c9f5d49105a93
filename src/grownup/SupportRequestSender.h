#pragma once

#include "grownup/SupportRequestContent.h"
#include "grownup/SupportTicketClient.h"

#include <QObject>
#include <QPointer>

// Files one support request: the picture's upload first, when there is a
// picture, then the ticket. A picture that fails to upload does not stop the
// ticket, which then goes without it.
class SupportRequestSender : public QObject
{
    Q_OBJECT
public:
    struct Outcome {
        SupportTicketClient::Failure failure = SupportTicketClient::Failure::None;
        // A picture was added but could not be sent with the ticket.
        bool pictureLost = false;

        bool succeeded() const { return failure == SupportTicketClient::Failure::None; }
    };

    explicit SupportRequestSender(QObject *parent = nullptr);

    // Starts sending through the client; false, with nothing sent, while a
    // request is still on its way.
    bool send(SupportTicketClient *client, const SupportRequestContent &content);
    bool isSending() const { return m_sending; }

Q_SIGNALS:
    void finished(const SupportRequestSender::Outcome &outcome);

private:
    void createTicket(const SupportRequestContent &content, const QStringList &uploadTokens, bool pictureLost);

    QPointer<SupportTicketClient> m_client;
    bool m_sending = false;
};
