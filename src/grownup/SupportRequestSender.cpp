/*
 * Sends a support request through a SupportTicketClient in one or two calls: when there is a
 * picture it is uploaded first, and the upload's answer leads into createTicket. m_sending is set
 * when a send is accepted and cleared only in createTicket's paths. It stays set until the ticket
 * call answers or the client is found gone, and finished is emitted at that point.
 */
#include "grownup/SupportRequestSender.h"

SupportRequestSender::SupportRequestSender(QObject *parent) : QObject(parent)
{
}

bool SupportRequestSender::send(SupportTicketClient *client, const SupportRequestContent &content)
{
    // m_sending rejects a second send that starts before the first one's ticket has answered.
    if (m_sending || !client)
        return false;
    m_client = client;
    m_sending = true;
    // The identity goes onto the client before either call, because createRequest reads it when it
    // builds the request body.
    m_client->setIdentity({content.name, content.email});
    if (!content.hasPicture()) {
        createTicket(content, {}, false);
        return true;
    }
    // The lambda captures the content by value, so the ticket is built from the request as it was
    // when sending began.
    m_client->uploadAttachment(content.pictureJpeg(), SupportRequestContent::newPictureFileName(),
                               QStringLiteral("image/jpeg"), this,
                               [this, content](const SupportTicketClient::Answer &answer) {
                                   if (answer.succeeded())
                                       createTicket(content, {answer.uploadToken}, false);
                                   else
                                       createTicket(content, {}, true);
                               });
    return true;
}

void SupportRequestSender::createTicket(const SupportRequestContent &content, const QStringList &uploadTokens,
                                        bool pictureLost)
{
    // m_client is a QPointer, so if the client was destroyed during the upload, the request ends
    // as ServerFailed and the busy flag is cleared.
    if (!m_client) {
        m_sending = false;
        Q_EMIT finished({SupportTicketClient::Failure::ServerFailed, pictureLost});
        return;
    }
    const SupportTicketClient::Ticket ticket{content.ticketSubject(), content.ticketDescription(), uploadTokens};
    m_client->createRequest(ticket, this, [this, pictureLost](const SupportTicketClient::Answer &answer) {
        m_sending = false;
        Q_EMIT finished({answer.failure, pictureLost});
    });
}
