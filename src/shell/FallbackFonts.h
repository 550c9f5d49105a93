#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The bundled fonts every font falls back to for the characters it lacks: the
// Arabic face (the house fonts are Latin only) and the colour emoji font, so
// a name such as "Zoë 🦄" or "مريم" shows whole in labels, fields, buttons,
// pictures made from text and exports alike, whichever font draws it.
class FallbackFonts
{
public:
    // The emoji font's family, registered on first use; empty when its file
    // is missing.
    static QString emojiFamily();
    // The Arabic family (regular and bold), registered on first use; empty
    // when its files are missing.
    static QString arabicFamily();
    // The font with the fallback families after its own.
    static QFont withFallback(QFont font);
    // Every family known now (the bundled ones registered so far and the
    // system's) and the application's default font fall back to the bundled
    // fallbacks. Called once the application object exists.
    static void install();
    // The same for a family registered later.
    static void fallBackFrom(const QString &family);

private:
    static QStringList families();
};
