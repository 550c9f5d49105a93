#include "grownup/ServiceSettings.h"

#include "platform/Logging.h"

#include <QDir>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSettings>

namespace {

const QString kServicesFileName = QStringLiteral("services");

bool serviceIsLoopback(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString serviceAppIdFrom(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{48}$"));
    return form.match(text).hasMatch() ? text : QString();
}

QString serviceClientIdFrom(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[\\x21-\\x7e]{18}[0-9a-f]{20}$"));
    return form.match(text).hasMatch() ? text : QString();
}

} // namespace

ServiceSettings ServiceSettings::current()
{
    const QString home = qEnvironmentVariable("FABLEWICK_HOME");
    if (!home.isEmpty())
        return fromFile(userFilePath());
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fablewick"), kServicesFileName);
    return fromSettings(settings);
}

ServiceSettings ServiceSettings::fromFile(const QString &filePath)
{
    QSettings settings(filePath, QSettings::IniFormat);
    return fromSettings(settings);
}

QString ServiceSettings::userFilePath()
{
    const QString home = qEnvironmentVariable("FABLEWICK_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home + QStringLiteral("/Preferences/services.ini"));
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fablewick"), kServicesFileName);
    return settings.fileName();
}

bool ServiceSettings::hasSupportService() const
{
    return m_supportUrl.isValid() && !m_supportAppId.isEmpty() && !m_supportClientId.isEmpty();
}

QUrl ServiceSettings::acceptedAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && serviceIsLoopback(url)))
        return url;
    return {};
}

ServiceSettings ServiceSettings::fromSettings(QSettings &settings)
{
    ServiceSettings read;
    read.m_storePage = acceptedAddress(settings.value(QStringLiteral("links/storePage")).toString());
    read.m_privacyPolicy = acceptedAddress(settings.value(QStringLiteral("links/privacyPolicy")).toString());
    read.m_supportUrl = acceptedAddress(settings.value(QStringLiteral("support/url")).toString());
    read.m_supportAppId = serviceAppIdFrom(settings.value(QStringLiteral("support/appId")).toString());
    read.m_supportClientId = serviceClientIdFrom(settings.value(QStringLiteral("support/clientId")).toString());
    // Which settings were refused is said; their values are not, identifiers being private.
    for (const char *key : {"links/storePage", "links/privacyPolicy", "support/url", "support/appId", "support/clientId"}) {
        const QString name = QString::fromLatin1(key);
        if (settings.contains(name) && !read.isAccepted(name))
            qCWarning(lcGrownup) << "Service setting" << name << "in" << settings.fileName() << "is not in its form and is ignored";
    }
    return read;
}

bool ServiceSettings::isAccepted(const QString &key) const
{
    if (key == QLatin1String("links/storePage"))
        return !m_storePage.isEmpty();
    if (key == QLatin1String("links/privacyPolicy"))
        return !m_privacyPolicy.isEmpty();
    if (key == QLatin1String("support/url"))
        return !m_supportUrl.isEmpty();
    if (key == QLatin1String("support/appId"))
        return !m_supportAppId.isEmpty();
    return !m_supportClientId.isEmpty();
}
