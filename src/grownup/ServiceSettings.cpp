/*
 * Reads the service addresses and identifiers from an INI file and keeps each one only if it is in
 * its form; a refused value is left empty. current and userFilePath choose the file by the same
 * rule. fromSettings does all the checking and warns about keys that are set but refused.
 */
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
    // Exactly 48 characters, each 0–9 or a–f; anything else, upper case included, gives an empty
    // string.
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{48}$"));
    return form.match(text).hasMatch() ? text : QString();
}

QString serviceClientIdFrom(const QString &text)
{
    // 18 printable non-space ASCII characters followed by 20 of 0–9 or a–f, 38 in all.
    static const QRegularExpression form(QStringLiteral("^[\\x21-\\x7e]{18}[0-9a-f]{20}$"));
    return form.match(text).hasMatch() ? text : QString();
}

} // namespace

ServiceSettings ServiceSettings::current()
{
    // With FABLEWICK_HOME set, only that one file is read. Otherwise QSettings also falls back to
    // the system-wide file for keys the user's file lacks.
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
    // Surrounding spaces are dropped. An address without a host, such as a bare word, is refused
    // before its scheme is checked.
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
    const auto text = [&settings](const char *key) { return settings.value(QLatin1String(key)).toString(); };
    ServiceSettings read;
    read.m_storePage = acceptedAddress(text("links/storePage"));
    read.m_privacyPolicy = acceptedAddress(text("links/privacyPolicy"));
    read.m_supportUrl = acceptedAddress(text("support/url"));
    read.m_supportAppId = serviceAppIdFrom(text("support/appId"));
    read.m_supportClientId = serviceClientIdFrom(text("support/clientId"));
    const std::pair<const char *, bool> accepted[] = {
        {"links/storePage", !read.m_storePage.isEmpty()},   {"links/privacyPolicy", !read.m_privacyPolicy.isEmpty()},
        {"support/url", !read.m_supportUrl.isEmpty()},      {"support/appId", !read.m_supportAppId.isEmpty()},
        {"support/clientId", !read.m_supportClientId.isEmpty()},
    };
    // Which settings were refused is said; their values are not, identifiers being private.
    for (const auto &[key, ok] : accepted) {
        // A missing key stays silent; only a key that is present but refused is warned about.
        if (!ok && settings.contains(QLatin1String(key)))
            qCWarning(lcGrownup) << "Service setting" << key << "in" << settings.fileName()
                                 << "is not in its form and is ignored";
    }
    return read;
}
