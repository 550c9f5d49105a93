/*
 * Registers the bundled Arabic and emoji fonts on first use and makes them fallbacks for every
 * font: appended to a font's family list, and inserted as substitutions for each known family.
 * Arabic always precedes emoji, in both the lists and the substitutions.
 */
#include "shell/FallbackFonts.h"

#include "platform/Logging.h"
#include "shell/Resources.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

// The first family of the bundled font files, registered once.
QString fallbackRegister(const QStringList &files)
{
    // Every file is registered, but only the first family found is returned. For example, if the
    // Regular file yields a family, that family is returned, and the Bold file is added to the
    // database without changing the result.
    QString family;
    for (const QString &file : files) {
        const QString path = Resources::folder() + QStringLiteral("/fonts/") + file;
        const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
        if (families.isEmpty())
            qCWarning(lcShell) << "No fallback font" << path;
        else if (family.isEmpty())
            family = families.first();
    }
    return family;
}

} // namespace

QString FallbackFonts::emojiFamily()
{
    // Function-local statics register each font once. A missing file yields an empty family that
    // is cached, not retried.
    static const QString registered = fallbackRegister({QStringLiteral("NotoColorEmoji.ttf")});
    return registered;
}

QString FallbackFonts::arabicFamily()
{
    static const QString registered =
        fallbackRegister({QStringLiteral("NotoSansArabic-Regular.ttf"), QStringLiteral("NotoSansArabic-Bold.ttf")});
    return registered;
}

QStringList FallbackFonts::families()
{
    QStringList fallbacks;
    // The order here, Arabic then emoji, is the order in which fallbacks are appended and
    // substituted. Empty families from missing files are left out.
    for (const QString &family : {arabicFamily(), emojiFamily()}) {
        if (!family.isEmpty())
            fallbacks.append(family);
    }
    return fallbacks;
}

QFont FallbackFonts::withFallback(QFont font)
{
    QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    // setFamilies is called only when something was appended. Otherwise the font is returned
    // unchanged.
    bool added = false;
    for (const QString &fallback : FallbackFonts::families()) {
        if (!families.contains(fallback)) {
            families.append(fallback);
            added = true;
        }
    }
    if (added)
        font.setFamilies(families);
    return font;
}

void FallbackFonts::fallBackFrom(const QString &fontFamily)
{
    const QStringList known = QFont::substitutes(fontFamily);
    for (const QString &fallback : families()) {
        // A fallback is never substituted for itself, but the fallbacks do receive each other. For
        // example, fallBackFrom on the Arabic family adds only the emoji family.
        if (fontFamily != fallback && !known.contains(fallback))
            QFont::insertSubstitution(fontFamily, fallback);
    }
}

void FallbackFonts::install()
{
    const QStringList known = QFontDatabase::families();
    for (const QString &family : known)
        fallBackFrom(family);
    // The default font is updated after all substitutions are in place.
    QGuiApplication::setFont(withFallback(QGuiApplication::font()));
}
