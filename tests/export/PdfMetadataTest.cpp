/*
 * Exports books as PDF and checks that the document information holds the book's title, its author
 * and a creator string built from the program version. Each value is read back two ways: through
 * the pdfinfo command-line tool and through QPdfDocument. The cases include a title with unpaired
 * brackets and a backslash, and one with text that is not ASCII, so a string that is wrongly
 * escaped or encoded fails to round-trip. The fixture supplies makeBook and the temporary store
 * that the export writes into.
 */
#include "export/BookExport.h"
#include "platform/ProgramVersion.h"
#include "store/StoryBook.h"
#include "support/ExportFixtures.h"

#include <QPdfDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// One entry of the document information as pdfinfo prints it.
QString pdfinfoEntry(const QString &path, const QString &name)
{
    // Asking pdfinfo for UTF-8 lets fromUtf8 decode the non-ASCII titles, so they compare equal to
    // the QString cases.
    const QString info = QString::fromUtf8(
        fwtest::runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path}));
    // Multiline mode anchors ^ and $ at each line of pdfinfo's output. The name goes into the
    // pattern unescaped, so it must be a plain word such as Title. When an entry is missing,
    // captured(1) is empty and the comparison fails.
    const QRegularExpression entry(QStringLiteral("^%1: *(.*)$").arg(name), QRegularExpression::MultilineOption);
    return entry.match(info).captured(1);
}

class PdfMetadata : public fwtest::ExportStore
{
};

TEST_F(PdfMetadata, PdfBookCarriesTitleAuthorAndMaker)
{
    struct Case {
        QString author;
        QString title;
    };
    const Case cases[] = {
        {QStringLiteral("Ann"), QStringLiteral("My Trip")},
        // Unpaired brackets and a backslash in a plain string, then text that is not ASCII.
        {QStringLiteral("Mia"), QStringLiteral("Rain :) (sun \\")},
        {QStringLiteral("Zoë"), QStringLiteral("( ) \\ é العربية 😀")},
    };
    const QString maker = QStringLiteral("Fablewick ") + ProgramVersion::text();
    for (const Case &c : cases) {
        // Failures are labelled with the case's title, because the same checks run for every case.
        SCOPED_TRACE(c.title.toStdString());
        auto book = makeBook(c.author, c.title, {std::nullopt});
        const ExportResult result = BookExport::exportBookAsPDF(*book);
        ASSERT_TRUE(result.succeeded) << qPrintable(result.reason);

        EXPECT_EQ(pdfinfoEntry(result.path, QStringLiteral("Title")), c.title);
        EXPECT_EQ(pdfinfoEntry(result.path, QStringLiteral("Author")), c.author);
        EXPECT_EQ(pdfinfoEntry(result.path, QStringLiteral("Creator")), maker);
        // pdfinfo's output is read as text, so the page count is compared as the string "2".
        EXPECT_EQ(pdfinfoEntry(result.path, QStringLiteral("Pages")), QStringLiteral("2"));

        QPdfDocument document;
        ASSERT_EQ(document.load(result.path), QPdfDocument::Error::None);
        EXPECT_EQ(document.metaData(QPdfDocument::MetaDataField::Title).toString(), c.title);
        EXPECT_EQ(document.metaData(QPdfDocument::MetaDataField::Author).toString(), c.author);
        EXPECT_EQ(document.metaData(QPdfDocument::MetaDataField::Creator).toString(), maker);
        EXPECT_EQ(document.pageCount(), 2);
    }
}

} // namespace
