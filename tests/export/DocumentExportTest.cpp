/*
 * Checks the PDF and picture-archive exports of a book by running each export and then reading the
 * file back with external tools: pdfinfo and pdfimages for PDFs, unzip for archives. run starts a
 * tool, expects a zero exit status and returns its standard output. probePdf condenses the two PDF
 * tools' listings into a PdfFacts. The tests expect one more output page than the book has, which
 * is the back page. Books, the temporary folder and the device profile come from
 * fwtest::ExportStore and related helpers.
 */
#include "export/BookExport.h"
#include "export/ExportRules.h"
#include "store/StoryBook.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "support/ExportFixtures.h"
#include "support/PictureFiles.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Waits up to 60 seconds. A nonzero exit status fails the current test without stopping it and
// prints the tool name and its error output. The standard output is still returned, so later
// checks can report what was read.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(program) << " " << qPrintable(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// "Pages" and "Page size" as pdfinfo reads them, and the encodings of the
// embedded pictures as pdfimages lists them.
struct PdfFacts {
    int pages = 0;
    QStringList pageSizes;
    QStringList pictureEncodings;
};

PdfFacts probePdf(const QString &path)
{
    PdfFacts facts;
    // The -f 1 -l 999 range makes pdfinfo print a size line for each page up to 999, and the
    // second pattern collects these in page order. The first pattern takes the total from the
    // "Pages:" line, and toInt gives 0 if that line is missing.
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("999"), path});
    facts.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    auto sizes = QRegularExpression(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+ x [\\d.]+) pts")).globalMatch(info);
    while (sizes.hasNext())
        facts.pageSizes << sizes.next().captured(1);
    const QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split('\n');
    // The first two rows of the listing are its heading and a rule, so they are skipped.
    // simplified() collapses runs of blanks so that a split on single spaces yields columns. Rows
    // with fewer than nine columns, such as the trailing empty one, are ignored. The third (type)
    // and ninth (encoding) columns then give entries like "image/jpeg".
    for (const QString &row : rows.mid(2)) {
        const QStringList columns = row.simplified().split(' ');
        if (columns.size() > 8)
            facts.pictureEncodings << columns[2] + QLatin1Char('/') + columns[8];
    }
    return facts;
}

class DocumentExport : public fwtest::ExportStore
{
protected:
    // Lists plain files only, sorted by name, so comparisons with a fixed list do not depend on
    // directory order.
    static QStringList filesIn(const QString &folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }
};

TEST_F(DocumentExport, PdfHasOneJpegPagePerBookPageAndTheBackPage)
{
    // Each case pairs a device profile with a page count and the page size pdfinfo should report
    // in points. A book of zero pages still yields the back page.
    struct Case {
        DeviceProfile device;
        int pages;
        QString pageSize;
    };
    const Case cases[] = {
        {DeviceProfile::tablet(), 3, QStringLiteral("1920 x 1080")},
        {DeviceProfile::tablet(), 0, QStringLiteral("1920 x 1080")},
        {DeviceProfile::phone(), 1, QStringLiteral("1280 x 720")},
    };
    for (const Case &c : cases) {
        fwtest::ScopedDevice device(c.device);
        auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("My Trip"), QList<std::optional<double>>(c.pages));
        QList<std::pair<int, int>> progress;
        // The callback records every (done, total) report, so the last one can be checked. For
        // three pages it must be (4, 4).
        const QString path = BookExport::exportBookAsPDF(*book, [&](int done, int total) {
            progress.append({done, total});
        }).path;
        // The file name joins the owner's name and the title with an underscore and keeps the
        // space inside the title.
        EXPECT_EQ(path, ExportRules::workingFolder(QStringLiteral("pdf")) + QStringLiteral("/Ann_My Trip.pdf"));
        const PdfFacts pdf = probePdf(path);
        EXPECT_EQ(pdf.pages, c.pages + 1);
        EXPECT_EQ(pdf.pageSizes, QStringList(c.pages + 1, c.pageSize));
        // A mask or a non-JPEG picture would appear as an extra or different row. An exact list of
        // pages + 1 "image/jpeg" entries therefore rules both out.
        EXPECT_EQ(pdf.pictureEncodings, QStringList(c.pages + 1, QStringLiteral("image/jpeg")))
            << "one opaque JPEG per page, no masks";
        EXPECT_EQ(progress.back(), std::make_pair(c.pages + 1, c.pages + 1));
    }
}

TEST_F(DocumentExport, ExportingAgainLeavesOnePdf)
{
    // A second book's export, and a repeated export of it, must leave only that book's file. The
    // working folder keeps no earlier PDF and no duplicate.
    auto first = makeBook(QStringLiteral("Ann"), QStringLiteral("First"), {std::nullopt});
    BookExport::exportBookAsPDF(*first);
    auto second = makeBook(QStringLiteral("Bo"), QStringLiteral("Second"), {std::nullopt});
    BookExport::exportBookAsPDF(*second);
    BookExport::exportBookAsPDF(*second);
    EXPECT_EQ(filesIn(ExportRules::workingFolder(QStringLiteral("pdf"))), QStringList({"Bo_Second.pdf"}));
}

TEST_F(DocumentExport, PictureSequenceArchiveHoldsOneJpegPerPageAndTheBackPage)
{
    struct Case {
        int pages;
        QStringList entries;
    };
    const Case cases[] = {
        {3, {"Trip_1.jpg", "Trip_2.jpg", "Trip_3.jpg", "last.jpg"}},
        {0, {"last.jpg"}},
    };
    for (const Case &c : cases) {
        auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Trip"), QList<std::optional<double>>(c.pages));
        const QString path = BookExport::createZip(*book).path;
        // Unlike the PDF, the archive lands in the fixture's temporary folder rather than in a
        // working folder.
        EXPECT_EQ(path, temporary() + QStringLiteral("/Ann_Trip.zip"));
        // -Z1 lists bare entry names, one per line. Sorting makes the check independent of the
        // order inside the archive. Pages are named after the title with a 1-based number, and the
        // back page is last.jpg.
        QStringList names = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path}).split('\n', Qt::SkipEmptyParts);
        names.sort();
        EXPECT_EQ(names, c.entries);

        QTemporaryDir unpacked;
        run(QStringLiteral("unzip"), {QStringLiteral("-q"), path, QStringLiteral("-d"), unpacked.path()});
        for (const QString &name : c.entries) {
            // Every entry, the back page included, must decode as a 1920 x 1080 JPEG.
            const QImage picture(unpacked.filePath(name), "JPEG");
            EXPECT_EQ(picture.size(), QSize(1920, 1080)) << qPrintable(name);
        }
    }
}

TEST_F(DocumentExport, ExportingAgainReplacesTheArchiveAndItsPictures)
{
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Trip"), {std::nullopt, std::nullopt});
    BookExport::createZip(*book);
    // With the second page dropped before the re-export, a leftover Trip_2.jpg would show up in
    // the archive or in the working folder if either were not cleared.
    book->removePageAtIndex(1);
    const QString path = BookExport::createZip(*book).path;
    const QStringList names = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(names, QStringList({"Trip_1.jpg", "last.jpg"}));
    EXPECT_EQ(filesIn(ExportRules::workingFolder(QStringLiteral("zip"))), QStringList({"Trip_1.jpg", "last.jpg"}));
    // Only the one archive may remain in the temporary folder after the second export.
    EXPECT_EQ(QDir(temporary()).entryList({QStringLiteral("*.zip")}, QDir::Files), QStringList({"Ann_Trip.zip"}));
}

TEST_F(DocumentExport, PictureTooLargeToDecodeWholeStillShowsWhereItSits)
{
    // 6000 x 6000 decodes to 144 MB, past the reader's default limit of 128 MB.
    const QColor orange(230, 120, 20);
    // RGB32 has no alpha, so every drawn pixel of the picture is the fill colour.
    QImage huge(6000, 6000, QImage::Format_RGB32);
    huge.fill(orange);
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Trip"), {std::nullopt});
    const std::shared_ptr<StoryPage> &page = book->pages()[0];
    auto item = page->addImageWithAImage(huge);
    huge = QImage();
    // Enlarged past the page, so it is drawn with nearly all its pixels; its
    // right edge 200 points right of the page's centre.
    item->setTransform(QTransform().translate(-1300, 0).scale(0.5, 0.5));
    page->save();

    const ExportResult result = BookExport::createZip(*book);
    // An empty warning list means the oversized picture was drawn despite the reader's limit
    // rather than being left out.
    EXPECT_TRUE(result.warnings.isEmpty()) << qPrintable(result.warnings.join('\n'));
    QTemporaryDir unpacked;
    run(QStringLiteral("unzip"), {QStringLiteral("-q"), result.path, QStringLiteral("-d"), unpacked.path()});
    const QImage frame(unpacked.filePath(QStringLiteral("Trip_1.jpg")), "JPEG");
    ASSERT_EQ(frame.size(), QSize(1920, 1080));
    // The page is drawn centred in the frame at this many pixels a point.
    const qreal pixelsPerPoint = 1080.0 / 1356.0 * 2 / 1.1;
    const auto pixelAt = [&](qreal pointsRightOfCentre) {
        return frame.pixelColor(960 + qRound(pointsRightOfCentre * pixelsPerPoint), 540);
    };
    // A point 200 to the left of centre lies inside the picture, so it must match orange within a
    // tolerance of 12. A point 350 to the right lies past the picture's right edge at +200, so it
    // must differ even at the looser tolerance of 60.
    EXPECT_TRUE(fwtest::closeColours(pixelAt(-200), orange, 12));
    EXPECT_FALSE(fwtest::closeColours(pixelAt(350), orange, 60)) << "and only there";
}

} // namespace
