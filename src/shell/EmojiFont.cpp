/*
 * Registers the bundled emoji font once and makes it a fallback everywhere. It is appended to font
 * family lists, and added as a substitution for every known family and for the application's
 * default font.
 */
#include "shell/EmojiFont.h"

#include "platform/Logging.h"
#include "shell/Resources.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {
const QString kEmojiFontFile = QStringLiteral("NotoColorEmoji.ttf");
} // namespace

QString EmojiFont::family()
{
    // The lambda runs only on the first call. A missing or unreadable file gives no families, and
    // the empty result is cached, so later calls do not retry.
    static const QString registered = [] {
        const QString path = Resources::folder() + QStringLiteral("/fonts/") + kEmojiFontFile;
        const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
        if (families.isEmpty())
            qCWarning(lcShell) << "No emoji font" << path;
        return families.value(0);
    }();
    return registered;
}

QFont EmojiFont::withFallback(QFont font)
{
    const QString emoji = family();
    // A font made from one family can have an empty families() list. Starting from family() keeps
    // its own face first and the emoji font after it.
    QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    if (!emoji.isEmpty() && !families.contains(emoji)) {
        families.append(emoji);
        font.setFamilies(families);
    }
    return font;
}

void EmojiFont::fallBackFrom(const QString &fontFamily)
{
    const QString emoji = family();
    // Skips the emoji family itself, which would otherwise substitute for itself, and families
    // that already have it. Repeated calls therefore add no duplicates.
    if (!emoji.isEmpty() && fontFamily != emoji && !QFont::substitutes(fontFamily).contains(emoji))
        QFont::insertSubstitution(fontFamily, emoji);
}

void EmojiFont::install()
{
    const QStringList families = QFontDatabase::families();
    for (const QString &known : families)
        fallBackFrom(known);
    // Runs after the substitutions, so the default font carries the emoji family in its list as
    // well.
    QGuiApplication::setFont(withFallback(QGuiApplication::font()));
}
