/*
 * Holds the support settings read at launch and the one ticket client made from them. A service
 * that is not fully configured leaves no client.
 */
#include "grownup/SupportConfig.h"

#include "grownup/ServiceSettings.h"
#include "grownup/SupportTicketClient.h"

#include <QCoreApplication>

SupportConfig &SupportConfig::shared()
{
    static SupportConfig config;
    return config;
}

SupportConfig::~SupportConfig() = default;

void SupportConfig::initialiseSupport()
{
    const ServiceSettings settings = ServiceSettings::current();
    m_supportAppId = settings.supportAppId();
    m_supportClientId = settings.supportClientId();
    m_supportUrl = settings.supportUrl();
    // Any earlier client is deleted first, so calling this again leaves at most one.
    delete m_client;
    m_client = nullptr;
    if (!settings.hasSupportService())
        return;
    // Owned by the application object, so it goes while Qt's network stack still stands.
    m_client = new SupportTicketClient(m_supportUrl, m_supportAppId, m_supportClientId, QCoreApplication::instance());
    m_client->setIdentity({});
}
