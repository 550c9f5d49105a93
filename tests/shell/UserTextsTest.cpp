/*
 * Finds the texts users see in the C++ sources and the .ui layouts, using regular expressions
 * rather than a parser. It checks them against wording rules and against the translation files.
 * sourceTexts and layoutTexts produce UserText records located as "path:line", and offending keeps
 * those matching a case-insensitive whole-word pattern built by words. Source texts keep their C++
 * escapes while layout texts have HTML entities resolved. For that reason the translation-file
 * test unescapes only the source texts before looking them up among each .ts file's <source>
 * texts.
 */
#include "TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// A text a person can see: a translatable source text of the program or a
// translatable string of a layout.
struct UserText {
    // Always "path:line"; the translation-file test tells layouts apart by the ".ui:" inside it.
    QString where;
    QString text;
};

// An unreadable file reads as empty and so simply yields no texts.
QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString joinedLiterals(const QString &literals)
{
    // Matches one double-quoted literal whose body may hold escaped characters, and keeps the
    // escapes as written. Adjacent literals join with the gap dropped: "Hello, " "world" gives
    // Hello, world.
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QString text;
    for (const QRegularExpressionMatch &match : literal.globalMatch(literals))
        text += match.captured(1);
    return text;
}

int lineOf(const QString &source, qsizetype offset)
{
    return int(source.left(offset).count(QLatin1Char('\n'))) + 1;
}

// tr("..."), QT_TR_NOOP("..."), QT_TRANSLATE_NOOP("Context", "...") and
// translate("Context", "..."), adjacent literals joined.
QList<UserText> sourceTexts(const QString &folder)
{
    // Matches tr( or QT_TR_NOOP( directly, or QT_TRANSLATE_NOOP( and translate( after a first
    // quoted context and a comma. It then captures one or more adjacent literals as group 1. The
    // leading \b keeps calls like attr(" out, and calls whose argument is not a literal are not
    // matched at all.
    static const QRegularExpression calls(QStringLiteral(
        R"re(\b(?:(?:tr|QT_TR_NOOP)\s*\(|(?:QT_TRANSLATE_NOOP|translate)\s*\(\s*"[^"]*"\s*,)\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re"));
    QList<UserText> texts;
    QDirIterator files(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString source = contents(path);
        for (const QRegularExpressionMatch &match : calls.globalMatch(source))
            texts.append({path + QLatin1Char(':') + QString::number(lineOf(source, match.capturedStart())),
                          joinedLiterals(match.captured(1))});
    }
    return texts;
}

QList<UserText> layoutTexts(const QString &folder)
{
    // Takes <string> elements without notr="true" inside their opening tag; the lookahead stops at
    // the first '>', so attributes of later tags do not count. Text holding '<' is not matched.
    static const QRegularExpression strings(QStringLiteral(R"re(<string(?![^>]*notr="true")[^>]*>([^<]*)</string>)re"));
    QList<UserText> texts;
    QDirIterator files(folder, {QStringLiteral("*.ui")}, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString layout = contents(path);
        for (const QRegularExpressionMatch &match : strings.globalMatch(layout))
            texts.append({path + QLatin1Char(':') + QString::number(lineOf(layout, match.capturedStart())),
                          QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText()});
    }
    return texts;
}

QString sourceFolder(const char *relative)
{
    // Joins onto the source root from TestPaths.h, so the tests read the checked-out tree, not the
    // build output.
    return QStringLiteral(FABLEWICK_SOURCE_DIR "/") + QLatin1String(relative);
}

// The texts matching the pattern (whole words, any case), one per line.
QString offending(const QList<UserText> &texts, const QRegularExpression &pattern)
{
    QString found;
    for (const UserText &text : texts) {
        if (text.text.contains(pattern))
            found += text.where + QStringLiteral(": ") + text.text + QLatin1Char('\n');
    }
    return found;
}

// Wraps the alternatives in word boundaries with case ignored. Thus words("story|stories") matches
// "Story" but not "history", and the spelling list cannot hit British forms such as "colour".
QRegularExpression words(const QString &alternatives)
{
    return QRegularExpression(QStringLiteral(R"re(\b(?:%1)\b)re").arg(alternatives),
                              QRegularExpression::CaseInsensitiveOption);
}

TEST(UserTextsTest, TheTextsAreFound)
{
    const QList<UserText> texts = sourceTexts(sourceFolder("src")) + layoutTexts(sourceFolder("resources/layouts"));
    // A floor of 200 guards against a pattern or folder change that silently finds almost nothing.
    EXPECT_GT(texts.size(), 200);
    const auto has = [&texts](const QString &wanted) {
        return std::any_of(texts.begin(), texts.end(), [&wanted](const UserText &text) { return text.text == wanted; });
    };
    // One sample of each kind the scanners must find: a tr text, a no-op marked text with a
    // placeholder, and a layout string.
    EXPECT_TRUE(has(QStringLiteral("Grown-up check!"))) << "a source text";
    EXPECT_TRUE(has(QStringLiteral("Colour %1"))) << "a text marked for later translation";
    EXPECT_TRUE(has(QStringLiteral("Pick an Author"))) << "a layout's text";
}

TEST(UserTextsTest, EveryTextUsesBritishSpelling)
{
    const QRegularExpression american = words(QStringLiteral(
        "colors?|colored|coloring|colorful|grays?|grayed|center|centers|centered|favorites?|favorited|"
        "behaviors?|honors?|neighbors?|labeled|labeling|canceled|canceling|traveled|traveling|catalog|"
        "organiz(?:e|ed|es|ing)|recogniz(?:e|ed|es|ing)|customiz(?:e|ed|es|ing)|realiz(?:e|ed|es|ing)|"
        "personaliz(?:e|ed|es|ing)|finaliz(?:e|ed|es|ing)|synchroniz(?:e|ed|es|ing)|memoriz(?:e|ed|es|ing)|"
        "apologiz(?:e|ed|es|ing)|analyz(?:e|ed|es|ing)|theaters?"));
    const QList<UserText> texts = sourceTexts(sourceFolder("src")) + layoutTexts(sourceFolder("resources/layouts"));
    const QString found = offending(texts, american);
    EXPECT_TRUE(found.isEmpty()) << "American spellings:\n" << found.toStdString();
}

// The screens call a book a book; "story" stays a word of the store's own
// messages.
TEST(UserTextsTest, TheScreensCallABookABook)
{
    // Only the screen folders and layouts are scanned, so texts elsewhere under src, such as the
    // store's own messages, may still say "story".
    QList<UserText> texts = layoutTexts(sourceFolder("resources/layouts"));
    for (const char *screens : {"src/library", "src/grownup", "src/editor", "src/canvas", "src/shell"})
        texts += sourceTexts(sourceFolder(screens));
    const QString found = offending(texts, words(QStringLiteral("story|stories")));
    EXPECT_TRUE(found.isEmpty()) << "another word for a book:\n" << found.toStdString();
}

} // namespace

namespace {

// A C++ literal's text as the program has it: the usual escapes undone.
QString userTextUnescaped(const QString &literal)
{
    QString text;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        // A backslash that ends the literal has nothing to escape and is kept as it is.
        if (literal[i] != QLatin1Char('\\') || i + 1 == literal.size()) {
            text += literal[i];
            continue;
        }
        const QChar next = literal[++i];
        text += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : next;
    }
    return text;
}

// Collects every <source> text whatever its context or translation state. An unreadable file gives
// an empty set, and then every text is reported missing.
QSet<QString> translatedSources(const QString &path)
{
    QSet<QString> sources;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source"))
            sources.insert(xml.readElementText());
    }
    return sources;
}

} // namespace

// A text added to the code without tools/update-translations would show in
// English whatever the language: each language's file knows every text.
TEST(UserTextsTest, EveryTextIsInEveryTranslationFile)
{
    const QList<UserText> texts = sourceTexts(sourceFolder("src")) + layoutTexts(sourceFolder("resources/layouts"));
    const QDir folder(sourceFolder("resources/translations"));
    const QStringList files = folder.entryList({QStringLiteral("fablewick_*.ts")});
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        const QSet<QString> known = translatedSources(folder.filePath(name));
        QString missing;
        for (const UserText &text : texts) {
            // Layout texts were already decoded by layoutTexts, so only source texts need their
            // C++ escapes undone.
            const bool layout = text.where.contains(QLatin1String(".ui:"));
            const QString wanted = layout ? text.text : userTextUnescaped(text.text);
            // Empty texts such as tr("") are skipped, since they cannot be looked up meaningfully.
            if (!wanted.isEmpty() && !known.contains(wanted))
                missing += text.where + QStringLiteral(": ") + wanted + QLatin1Char('\n');
        }
        EXPECT_TRUE(missing.isEmpty()) << name.toStdString() << " lacks (run tools/update-translations):\n"
                                       << missing.toStdString();
    }
}
