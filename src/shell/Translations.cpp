/*
 * Chooses the language to run in and installs its translations. choose() reduces each candidate
 * tag to its base language and takes the first one that languages() lists. install() then sets
 * that locale as the default, loads the built-in file, and loads Qt's own file when one exists. It
 * also sets the layout direction. English installs nothing, since the texts are written in it.
 */
#include "shell/Translations.h"

#include "platform/Logging.h"
#include "shell/Preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kEnglish = QStringLiteral("en");

// "es-MX", "es_ES", "ar-EG" → "es", "es", "ar".
QString translationsBaseLanguage(const QString &tag)
{
    // Cuts at the first hyphen, then at the first underscore, so "es-MX" and "es_MX" reduce alike
    // before lower-casing.
    return tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

void translationsInstall(const QString &file, const QString &what)
{
    // Parented to the application, so an installed translator lives as long as it; one that fails
    // to load is deleted at once.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
        return;
    }
    qCWarning(lcShell) << "The" << what << "translation" << file << "could not be read";
    delete translator;
}

} // namespace

QList<Translations::Language> Translations::languages()
{
    return {{kEnglish, QStringLiteral("English")},
            {QStringLiteral("es"), QStringLiteral("Español")},
            {QStringLiteral("ar"), QStringLiteral("العربية")}};
}

bool Translations::isKnown(const QString &code)
{
    for (const Language &language : languages()) {
        if (language.code == code)
            return true;
    }
    return false;
}

QString Translations::choose(const QString &requested, const QString &chosen, const QStringList &preferred)
{
    // The command-line request wins over the stored preference. A candidate whose base language is
    // not listed falls through to the next one.
    for (const QString &candidate : {requested, chosen}) {
        const QString code = translationsBaseLanguage(candidate);
        if (isKnown(code))
            return code;
    }
    for (const QString &tag : preferred) {
        const QString code = translationsBaseLanguage(tag);
        if (isKnown(code))
            return code;
    }
    // Reached when neither the two candidates nor any system language is one the program has.
    return kEnglish;
}

QString Translations::translationFile(const QString &code)
{
    return QStringLiteral(":/translations/fablewick_%1.qm").arg(code);
}

QString Translations::install(const QString &requested)
{
    const QString code = choose(requested, Preferences::shared().language(), QLocale::system().uiLanguages());
    // Returns before touching the default locale or the layout direction, so an English run keeps
    // Qt's defaults.
    if (code == kEnglish)
        return code;
    QLocale::setDefault(QLocale(code));
    translationsInstall(translationFile(code), QStringLiteral("program's"));
    // Qt's base translation for the same code, looked up in Qt's install folder. A missing file is
    // skipped with no warning, unlike the program's own file.
    const QString qtFile = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(code);
    if (QFile::exists(qtFile))
        translationsInstall(qtFile, QStringLiteral("Qt"));
    // The translation says which way its language is written.
    QGuiApplication::setLayoutDirection(QLocale(code).textDirection());
    return code;
}
