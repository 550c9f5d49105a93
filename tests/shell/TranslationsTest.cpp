/*
 * Checks how Translations::choose picks a language, then checks the translation sources under
 * FABLEWICK_SOURCE_DIR and their compiled forms. translationMessages flattens each .ts file's XML
 * into Message records. The second test scans those records for texts still untranslated and for
 * translations whose placeholders differ from the source. The third test loads each non-English
 * language's compiled file through QTranslator and expects one known text to come back changed.
 * The tests only read files, and each test builds what it needs.
 */
#include "shell/Translations.h"

#include "TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// One <message> of a .ts file, tagged with the <name> of the context it sits in.
struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    QString type;             // "", "unfinished", "obsolete", "vanished"
};

// Returns an empty list when the file cannot be opened, which the placeholder test turns into a
// failure. Each <message> start resets the record but keeps the context. A <translation> appends a
// copy of the record to the list at once, so later <numerusform> children must be added to that
// stored copy.
QList<Message> translationMessages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            message = Message{context, {}, {}, {}};
        else if (name == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            // Read before the element's text is consumed; an absent attribute gives an empty type,
            // which the tests read as finished.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // readNext moves to the first child token. Only non-blank text counts as a single
            // translation. Blank text, such as the whitespace before <numerusform> children, falls
            // to the else branch and leaves translations empty.
            if (xml.readNext() == QXmlStreamReader::Characters && !xml.text().trimmed().isEmpty()) {
                message.translations.append(xml.text().toString());
                messages.append(message);
            } else {
                // Plural forms come as <numerusform> children, or the translation is empty.
                messages.append(message);
            }
        } else if (name == QLatin1String("numerusform") && !messages.isEmpty()) {
            // Goes through messages.last() because the local message was copied into the list when
            // its <translation> began.
            messages.last().translations.append(xml.readElementText());
        }
    }
    return messages;
}

// Collects %1, %12 or %n as a set, so order and repeats do not count: "%1 of %2, %1" gives {"%1",
// "%2"}. The greedy \d+ keeps "%12" whole rather than matching "%1".
QSet<QString> translationPlaceholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

QString translationsFolder()
{
    return QStringLiteral(FABLEWICK_SOURCE_DIR "/resources/translations");
}

} // namespace

// The cases trace the order. A requested "ar" wins over everything. An empty request falls to the
// chosen "es". With neither, the first supported preferred locale wins, so "de-DE, es-MX" gives
// "es". The underscore form "ar_SA" is accepted too. No match, an empty list, or "C" with a chosen
// "de" ends at "en".
TEST(TranslationsTest, TheLanguageIsTheOneAskedForThenChosenThenPreferredThenEnglish)
{
    struct Case {
        const char *requested;
        const char *chosen;
        QStringList preferred;
        const char *expected;
    };
    const Case cases[] = {
        {"ar", "es", {QStringLiteral("en-US")}, "ar"},
        {"", "es", {QStringLiteral("ar-EG")}, "es"},
        {"", "", {QStringLiteral("de-DE"), QStringLiteral("es-MX")}, "es"},
        {"", "", {QStringLiteral("ar_SA")}, "ar"},
        {"", "", {QStringLiteral("de-DE"), QStringLiteral("fr")}, "en"},
        {"", "", {}, "en"},
        {"", "de", {QStringLiteral("C")}, "en"},
    };
    // The streamed inputs name the failing case, since a plain loop reports no index.
    for (const Case &c : cases)
        EXPECT_EQ(Translations::choose(QString::fromLatin1(c.requested), QString::fromLatin1(c.chosen), c.preferred),
                  QString::fromLatin1(c.expected))
            << c.requested << " " << c.chosen << " " << c.preferred.join(QLatin1Char(',')).toStdString();
}

TEST(TranslationsTest, EveryLanguageTranslatesEveryTextKeepingItsPlaceholders)
{
    // Two or more files are required, so a wrong folder or a single leftover file fails here
    // instead of passing with nothing checked.
    const QStringList files = QDir(translationsFolder()).entryList({QStringLiteral("fablewick_*.ts")});
    ASSERT_GE(files.size(), 2);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QList<Message> messages = translationMessages(translationsFolder() + QLatin1Char('/') + name);
        ASSERT_FALSE(messages.isEmpty());
        int unfinished = 0;
        for (const Message &message : messages) {
            // Obsolete and vanished entries no longer belong to the code, so their state does not
            // matter.
            if (message.type == QLatin1String("obsolete") || message.type == QLatin1String("vanished"))
                continue;
            // Each untranslated text is reported by name and also counted, so the final count
            // check fails even if these reports are missed.
            if (message.type == QLatin1String("unfinished") || message.translations.isEmpty()) {
                ++unfinished;
                ADD_FAILURE() << "untranslated in " << message.context.toStdString() << ": "
                              << message.source.toStdString();
                continue;
            }
            // With plural forms every form is compared, so each one must keep the source's
            // placeholders.
            for (const QString &translation : message.translations)
                EXPECT_EQ(translationPlaceholders(translation), translationPlaceholders(message.source))
                    << message.context.toStdString() << ": " << message.source.toStdString() << " -> "
                    << translation.toStdString();
        }
        EXPECT_EQ(unfinished, 0);
    }
}

TEST(TranslationsTest, TheBuiltInTranslationsLoadAndTranslate)
{
    // English is skipped because its texts are the sources themselves, and the "Done" check below
    // would fail on them.
    for (const Translations::Language &language : Translations::languages()) {
        if (language.code == QLatin1String("en"))
            continue;
        SCOPED_TRACE(language.code.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(Translations::translationFile(language.code)));
        // QTranslator::translate returns an empty string when it has no entry, so the empty check
        // proves the entry exists and the next check proves it was translated.
        const QString done = translator.translate("GrownUpViewControllerNew", "Done");
        EXPECT_FALSE(done.isEmpty());
        EXPECT_NE(done, QStringLiteral("Done"));
    }
}
