#pragma once

#include <QString>
#include <QUrl>

class QSettings;

// The addresses and identifiers this copy of the program talks to, kept as
// settings a distributor or a school sets, never as values in the code:
//
//     [links]
//     storePage=https://…        page for rating the program
//     privacyPolicy=https://…    the privacy statement
//     [support]
//     url=https://…              the support service
//     appId=…                    48 lowercase hexadecimal characters
//     clientId=…                 38 characters ending in 20 lowercase hexadecimal digits
//
// The file is $FABLEWICK_HOME/Preferences/services.ini when FABLEWICK_HOME is
// set; otherwise the user's Fablewick/services.ini in the configuration folder,
// over the system's (/etc/xdg/Fablewick/services.ini). An address must be
// https (http only to this machine); anything else, or a malformed identifier,
// reads as not configured, and what is not configured is not offered.
class ServiceSettings
{
public:
    // The settings as the files hold them now.
    static ServiceSettings current();
    // Settings read from one file only (tests and tools).
    static ServiceSettings fromFile(const QString &filePath);
    static QString userFilePath();

    // Empty when not configured.
    QUrl storePage() const { return m_storePage; }
    QUrl privacyPolicy() const { return m_privacyPolicy; }
    QUrl supportUrl() const { return m_supportUrl; }
    QString supportAppId() const { return m_supportAppId; }
    QString supportClientId() const { return m_supportClientId; }

    // The support service needs its address and both identifiers.
    bool hasSupportService() const;

    // The address as a setting may give it: https, or http to this machine.
    static QUrl acceptedAddress(const QString &text);

private:
    static ServiceSettings fromSettings(QSettings &settings);

    QUrl m_storePage;
    QUrl m_privacyPolicy;
    QUrl m_supportUrl;
    QString m_supportAppId;
    QString m_supportClientId;
};
