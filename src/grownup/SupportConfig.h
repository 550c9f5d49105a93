#pragma once

#include "grownup/SupportTicketClient.h"

#include <QPointer>
#include <QString>
#include <QUrl>

// The support service this copy of the program files tickets with, as the
// service settings give it, and the one client that talks to it.
class SupportConfig
{
public:
    static SupportConfig &shared();

    QString supportAppId() const { return m_supportAppId; }
    QString supportClientId() const { return m_supportClientId; }
    QUrl supportUrl() const { return m_supportUrl; }

    // Reads the service settings and makes the client, with an anonymous
    // identity; without a configured service there is no client. Called once
    // at launch (tests call it again after changing the settings).
    void initialiseSupport();
    // Null when no service is configured or before initialiseSupport().
    SupportTicketClient *client() const { return m_client; }

private:
    SupportConfig() = default;
    ~SupportConfig();

    QString m_supportAppId;
    QString m_supportClientId;
    QUrl m_supportUrl;
    QPointer<SupportTicketClient> m_client;
};
