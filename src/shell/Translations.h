#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The program's languages: English, in which its texts are written, and the
// translations built into it. At start the language is chosen, its
// translation and Qt's own (for the desktop's dialogs) are installed, and an
// Arabic program lays its screens out right to left.
class Translations
{
public:
    struct Language {
        QString code;       // "en", "es", "ar"
        QString nativeName; // the language's name in itself
    };
    static QList<Language> languages();

    // The language to run in: `requested` (the command line) when it is one
    // we have, else the grown-ups' `chosen` one, else the first of the
    // system's preferred languages we have, else English.
    static QString choose(const QString &requested, const QString &chosen, const QStringList &preferred);

    // Chooses (with the preference and the system's languages) and installs
    // the language; returns its code. Call before the first screen is made.
    static QString install(const QString &requested);

    // The built-in translation file of a language (":/translations/…").
    static QString translationFile(const QString &code);

private:
    static bool isKnown(const QString &code);
};
