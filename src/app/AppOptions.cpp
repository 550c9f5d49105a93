/*
 * Reads the program's arguments in one pass from left to right. A missing value, an unknown device
 * or language, or an unknown "--" option stops the pass with a message in error and no result. A
 * repeated option keeps its last value, and files keep their order.
 */
#include "app/AppOptions.h"

#include "platform/DeviceProfile.h"
#include "shell/Translations.h"

namespace {

QStringList languageCodes()
{
    // The codes of the installed translations, in their listed order; the unknown-language message
    // shows the same list.
    QStringList codes;
    for (const Translations::Language &language : Translations::languages())
        codes.append(language.code);
    return codes;
}

bool knownLanguage(const QString &code)
{
    // The list is built anew on each call. The match is exact and case-sensitive, so a code that
    // differs from a listed one only in case is refused.
    return languageCodes().contains(code);
}

} // namespace

std::optional<AppOptions> AppOptions::parse(const QStringList &arguments, QString &error)
{
    AppOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const bool takesValue = argument == QLatin1String("--device") || argument == QLatin1String("--screen")
                                || argument == QLatin1String("--data") || argument == QLatin1String("--lang");
        // Checked before the option is handled, so with "--data" as the last argument the pass
        // fails instead of reading past the end.
        if (takesValue && i + 1 >= arguments.size()) {
            error = QStringLiteral("%1 needs a value").arg(argument);
            return std::nullopt;
        }
        // --open-book needs two more arguments. For {"--open-book", "Ann"}, i is 0 and 0 + 2 >= 2,
        // so the pass fails.
        if (argument == QLatin1String("--open-book") && i + 2 >= arguments.size()) {
            error = QStringLiteral("--open-book needs an author and a book");
            return std::nullopt;
        }
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--fullscreen")) {
            options.fullScreen = true;
        } else if (argument == QLatin1String("--exit-after-first-frame")) {
            options.exitAfterFirstFrame = true;
        } else if (argument == QLatin1String("--device") || argument == QLatin1String("--screen")) {
            // --device and --screen fill the same field, so whichever comes last wins. The same
            // check accepts a named device and a WxH@S screen.
            options.deviceName = arguments[++i];
            if (!DeviceProfile::fromName(options.deviceName)) {
                error = QStringLiteral("unknown device \"%1\" (tablet, phone, phone-small or WxH@S)")
                            .arg(options.deviceName);
                return std::nullopt;
            }
        } else if (argument == QLatin1String("--open-book")) {
            // The two values are taken as they stand, even when they start with "--", because the
            // count was checked above.
            options.openBookAuthor = arguments[++i];
            options.openBookTitle = arguments[++i];
        } else if (argument == QLatin1String("--data")) {
            options.dataFolder = arguments[++i];
        } else if (argument == QLatin1String("--lang")) {
            options.language = arguments[++i];
            if (!knownLanguage(options.language)) {
                error = QStringLiteral("unknown language \"%1\" (%2)").arg(options.language, languageCodes().join(QStringLiteral(", ")));
                return std::nullopt;
            }
        } else if (argument.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option %1 (see --help)").arg(argument);
            return std::nullopt;
        } else {
            // Anything that is not recognised and does not start with "--" becomes a file; a
            // single-dash word other than -h, such as "-x", lands here.
            options.files.append(argument);
        }
    }
    return options;
}

QString AppOptions::usage()
{
    // This text is kept by hand; an option added to parse needs its own line here.
    return QStringLiteral(
        "Usage: fablewick [OPTIONS] [FILE...]\n"
        "\n"
        "Fablewick, the story-book maker.\n"
        "\n"
        "Options:\n"
        "  --device NAME        tablet (1024 x 768, the default), phone (667 x 375) or\n"
        "                       phone-small (568 x 320): the screen and layouts shown\n"
        "  --screen WxH@S       a custom screen in points at S pixels per point\n"
        "  --fullscreen         start full screen (F11 switches)\n"
        "  --data DIR           keep the stories in DIR instead of the documents folder\n"
        "  --lang CODE          run in that language this once: en, es or ar (otherwise\n"
        "                       the one chosen in the grown-ups' settings, else the\n"
        "                       system's)\n"
        "  --open-book AUTHOR BOOK\n"
        "                       open the page editor on that book (names or identifiers,\n"
        "                       as fablewick-cli takes them)\n"
        "  --exit-after-first-frame\n"
        "                       quit once the home screen has painted (start-up timing)\n"
        "  -h, --help           show this help\n"
        "\n"
        "The window needs a display; without one, run it with QT_QPA_PLATFORM=offscreen\n"
        "or under xvfb-run (xvfb-run scripts/run).\n");
}
