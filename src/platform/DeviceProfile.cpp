/*
 * Keeps one process-wide device profile, which starts as the tablet preset. It builds profiles
 * from preset names or from custom "WxH" and "WxH@S" screen texts, which a regular expression
 * parses. fromArguments scans the argument pairs and passes each value to fromName. current and
 * setCurrent read and replace the single static profile, which is created on first use.
 */
#include "platform/DeviceProfile.h"

#include <QRegularExpression>

namespace {
DeviceProfile &currentProfile()
{
    // A function-local static is created on the first call, so current() always returns a
    // constructed profile.
    static DeviceProfile profile = DeviceProfile::tablet();
    return profile;
}

std::optional<DeviceProfile> parseCustomScreen(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d{2,5})\s*[xX]\s*(\d{2,5})\s*(?:@\s*(\d(?:\.\d+)?))?\s*$)"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const qreal width = match.captured(1).toDouble();
    const qreal height = match.captured(2).toDouble();
    const qreal scale = match.captured(3).isEmpty() ? 1.0 : match.captured(3).toDouble();
    // The pattern lets "0" or "0.0" through as a scale, so a zero scale is turned away here.
    if (scale <= 0)
        return std::nullopt;
    // The idiom follows the width alone: "1024x768" is a tablet and "1023x768" is a phone.
    const auto idiom = width >= 1024 ? DeviceProfile::Idiom::Tablet : DeviceProfile::Idiom::Phone;
    return DeviceProfile(idiom, QSizeF(width, height), scale);
}
} // namespace

DeviceProfile::DeviceProfile(Idiom idiom, QSizeF screenSize, qreal scale)
    : m_idiom(idiom), m_screenSize(screenSize), m_scale(scale)
{
}

DeviceProfile DeviceProfile::tablet()
{
    return {Idiom::Tablet, QSizeF(1024, 768), 2};
}

DeviceProfile DeviceProfile::phone()
{
    return {Idiom::Phone, QSizeF(667, 375), 2};
}

DeviceProfile DeviceProfile::phoneSmall()
{
    return {Idiom::Phone, QSizeF(568, 320), 2};
}

std::optional<DeviceProfile> DeviceProfile::fromName(const QString &name)
{
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("tablet"))
        return tablet();
    if (key == QLatin1String("phone"))
        return phone();
    if (key == QLatin1String("phone-small"))
        return phoneSmall();
    // Preset names are matched trimmed and case-insensitively, so " Phone " matches. The custom
    // form gets the untrimmed text, since its pattern allows surrounding spaces.
    return parseCustomScreen(name);
}

std::optional<DeviceProfile> DeviceProfile::fromArguments(const QStringList &args)
{
    std::optional<DeviceProfile> chosen;
    // The bound i + 1 < size keeps the value after a flag in range, so a flag in last place is
    // ignored. A later flag overrides an earlier one, and a value that does not parse resets
    // chosen to nothing.
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--device") || args[i] == QLatin1String("--screen"))
            chosen = fromName(args[i + 1]);
    }
    return chosen;
}

const DeviceProfile &DeviceProfile::current()
{
    return currentProfile();
}

void DeviceProfile::setCurrent(const DeviceProfile &profile)
{
    currentProfile() = profile;
}
