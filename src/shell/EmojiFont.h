#pragma once

#include <QFont>
#include <QString>

// The bundled colour emoji font and the one rule that every font falls back
// to it, so a name such as "Zoë 🦄" shows its emoji in labels, fields,
// buttons, pictures made from text and exports alike, whichever font draws it.
class EmojiFont
{
public:
    // The emoji font's family, registered on first use; empty when its file
    // is missing.
    static QString family();
    // The font with the emoji family after its own.
    static QFont withFallback(QFont font);
    // Every family known now (the bundled ones registered so far and the
    // system's) and the application's default font fall back to the emoji
    // font. Called once the application object exists.
    static void install();
    // The same for a family registered later.
    static void fallBackFrom(const QString &family);
};
