/*
 * Checks that the book printer puts each page of a PDF on its own sheet, turned to the page's
 * shape, fitted inside the margins, centred and in colour. It also checks that a page range is
 * honoured, that a bad input or printer gives a reason, and that the print activity is offered
 * only for PDF books and opens a desktop print dialog. Every print goes to a PDF file, so
 * readSheet can render each printed sheet back into pixels and measure where the ink lies. The
 * Print fixture makes real books through the PDF export. PrintDialog puts a screen inside a
 * graphics scene before opening the dialog from it.
 */
#include "export/BookExport.h"
#include "share/BookPrinter.h"
#include "share/PrintActivity.h"
#include "store/StoryBook.h"
#include "support/Eventually.h"
#include "support/ExportFixtures.h"
#include "support/PictureFiles.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Margin on every side of the A4 sheet, in millimetres.
constexpr qreal kMarginMm = 10;
constexpr qreal kPointsPerMm = 72 / 25.4;

// What a printed sheet shows: its size in points, where its non-white
// pixels lie (one pixel a point) and the colour at the centre of those.
struct Sheet {
    QSizeF size;
    QRect inked;
    // Set only when something is inked; on a blank sheet it stays an invalid QColor.
    QColor centre;
};

// Renders the page at one pixel per point, so pixel positions compare directly with the point
// sizes worked out in the tests.
Sheet readSheet(QPdfDocument &printed, int index)
{
    Sheet sheet;
    sheet.size = printed.pagePointSize(index);
    // The renderer leaves the paper transparent; paper is white.
    QImage pixels(sheet.size.toSize(), QImage::Format_RGB32);
    pixels.fill(Qt::white);
    QPainter(&pixels).drawImage(0, 0, printed.render(index, pixels.size()));
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor c = pixels.pixelColor(x, y);
            // A pixel counts as ink when its darkest channel is below 240, so faint near-white
            // edges are ignored.
            if (qMin(c.red(), qMin(c.green(), c.blue())) < 240)
                sheet.inked |= QRect(x, y, 1, 1);
        }
    }
    if (!sheet.inked.isEmpty())
        sheet.centre = pixels.pixelColor(sheet.inked.center());
    return sheet;
}

// Sets the printer to write a PDF file on A4 with kMarginMm on every side; the orientation is not
// set here, so any turn of a sheet comes from the printer code under test.
void printToPdfFile(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

class Print : public fwtest::ExportStore
{
protected:
    QString output(const QString &name) const { return temporary() + QLatin1Char('/') + name; }

    // Prints the book through a fresh high-resolution printer that writes to printed. choose runs
    // after the PDF defaults are set and before printing, so a test can change them, for example
    // to a page range.
    BookPrinter::Result print(const QString &pdf, const QString &printed,
                              const std::function<void(QPrinter &)> &choose = {})
    {
        QPrinter printer(QPrinter::HighResolution);
        printToPdfFile(printer, printed);
        if (choose)
            choose(printer);
        // No progress callback is given here; only the first test watches progress.
        return BookPrinter().printDocument(pdf, printer);
    }

    // Builds a book with the given number of pages, exports it as PDF and returns the file's path.
    // A failed export is reported through EXPECT with its reason, and its path is still returned.
    QString exportedBook(int pages)
    {
        auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("My Trip"), QList<std::optional<double>>(pages));
        const ExportResult result = BookExport::exportBookAsPDF(*book);
        EXPECT_TRUE(result.succeeded) << qPrintable(result.reason);
        return result.path;
    }
};

// A4 in points is 595 × 842; transposed, 842 wide by 595 high is the landscape sheet every book
// page is expected on, within a point.
const QSizeF a4Landscape = QPageSize(QPageSize::A4).size(QPageSize::Point).transposed();

TEST_F(Print, EveryPageOfTheBookOnASheetOfItsOwn)
{
    const QString printed = output(QStringLiteral("printed.pdf"));
    // Each progress call is kept. The last call must be (4, 4), because the three-page book is
    // printed together with its back page.
    std::vector<std::pair<int, int>> progress;
    QPrinter printer(QPrinter::HighResolution);
    printToPdfFile(printer, printed);
    const BookPrinter::Result result =
        BookPrinter([&](int done, int total) { progress.emplace_back(done, total); })
            .printDocument(exportedBook(3), printer);
    ASSERT_TRUE(result.printed) << qPrintable(result.reason);
    EXPECT_EQ(progress.back(), std::make_pair(4, 4));

    QPdfDocument document;
    ASSERT_EQ(document.load(printed), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 4) << "three pages and the back page";
    for (int index = 0; index < document.pageCount(); ++index) {
        SCOPED_TRACE(index);
        const Sheet sheet = readSheet(document, index);
        EXPECT_NEAR(sheet.size.width(), a4Landscape.width(), 1);
        EXPECT_NEAR(sheet.size.height(), a4Landscape.height(), 1);
        EXPECT_FALSE(sheet.inked.isEmpty()) << "a blank sheet";
    }
}

TEST_F(Print, EachPageTurnedFittedAndCentredInColour)
{
    struct Case {
        QSizeF page;
        QColor colour;
        bool landscape;
    };
    // A 16:9 page must come out on a landscape sheet; a tall page and a square one must come out
    // on portrait sheets.
    const Case cases[] = {
        {QSizeF(1920, 1080), QColor(230, 120, 20), true},
        {QSizeF(600, 800), QColor(30, 90, 200), false},
        {QSizeF(500, 500), QColor(40, 160, 60), false},
    };
    // One PDF with a page of each shape, each filled with its colour.
    const QString pdf = output(QStringLiteral("shapes.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF());
        QPainter painter;
        for (const Case &c : cases) {
            writer.setPageSize(QPageSize(c.page, QPageSize::Point, QString(), QPageSize::ExactMatch));
            // The first page begins the painter on the writer and later pages call newPage. The
            // page size is set before either call, so each page takes its own size.
            ASSERT_TRUE(&c == cases ? painter.begin(&writer) : writer.newPage());
            painter.fillRect(QRectF(QPointF(), c.page), c.colour);
        }
    }
    const QString printed = output(QStringLiteral("printed.pdf"));
    const BookPrinter::Result result = print(pdf, printed);
    ASSERT_TRUE(result.printed) << qPrintable(result.reason);

    QPdfDocument document;
    ASSERT_EQ(document.load(printed), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 3);
    for (int index = 0; index < 3; ++index) {
        const Case &c = cases[index];
        SCOPED_TRACE(index);
        const Sheet sheet = readSheet(document, index);
        EXPECT_EQ(sheet.size.width() > sheet.size.height(), c.landscape);
        // For the wide case on an 842 × 595 sheet, the area is about 785 × 538. 1920 × 1080 fits
        // by width at about 785 × 442, centred at about x 28 and y 77.
        const qreal margin = kMarginMm * kPointsPerMm;
        const QSizeF area = sheet.size - QSizeF(2 * margin, 2 * margin);
        const QSizeF fitted = c.page.scaled(area, Qt::KeepAspectRatio);
        const QRectF expected(QPointF((sheet.size.width() - fitted.width()) / 2,
                                      (sheet.size.height() - fitted.height()) / 2),
                              fitted);
        // inked's right and bottom are its last inked pixel, so one is added before comparing with
        // the fitted rectangle's outer edge; all edges may be off by 2 points.
        EXPECT_NEAR(sheet.inked.left(), expected.left(), 2);
        EXPECT_NEAR(sheet.inked.top(), expected.top(), 2);
        EXPECT_NEAR(sheet.inked.right() + 1, expected.right(), 2);
        EXPECT_NEAR(sheet.inked.bottom() + 1, expected.bottom(), 2);
        // The centre must be within 12 of the page's fill, which shows the page was printed in
        // colour and not in grey.
        EXPECT_TRUE(fwtest::closeColours(sheet.centre, c.colour, 12)) << qPrintable(sheet.centre.name());
    }
}

TEST_F(Print, ChosenPagesOnly)
{
    const QString printed = output(QStringLiteral("printed.pdf"));
    const BookPrinter::Result result = print(exportedBook(3), printed, [](QPrinter &printer) {
        // Sheets 2 to 3 of the book's four are asked for, so two sheets must come out.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
    });
    ASSERT_TRUE(result.printed) << qPrintable(result.reason);
    QPdfDocument document;
    ASSERT_EQ(document.load(printed), QPdfDocument::Error::None);
    EXPECT_EQ(document.pageCount(), 2);
}

TEST_F(Print, UnreadableBookOrFailingPrinterSaysWhy)
{
    const QString book = exportedBook(1);
    const QString notPdf = output(QStringLiteral("notes.pdf"));
    writeText(notPdf, "not a PDF at all");
    struct Case {
        QString pdf;
        QString printed;
        QString reason;
    };
    // A file that does not exist, a file that is not a PDF, and an output file in a folder that
    // does not exist. Each must fail with its own reason.
    const Case cases[] = {
        {output(QStringLiteral("gone.pdf")), output(QStringLiteral("a.pdf")),
         QStringLiteral("The PDF book could not be found.")},
        {notPdf, output(QStringLiteral("b.pdf")), QStringLiteral("The PDF book could not be read.")},
        {book, output(QStringLiteral("no such folder/c.pdf")), QStringLiteral("The printer could not be used.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pdf.toStdString());
        const BookPrinter::Result result = print(c.pdf, c.printed);
        EXPECT_FALSE(result.printed);
        EXPECT_EQ(result.reason, c.reason);
    }
}

TEST_F(Print, OfferedForPdfBooksOnly)
{
    PrintActivity activity;
    // Of the five formats, only PDF may be offered.
    for (const BookExportFormat format : {BookExportFormat::Movie, BookExportFormat::PDF,
                                          BookExportFormat::ImageSequence, BookExportFormat::Zip,
                                          BookExportFormat::BookPackage}) {
        const CustomUrlActivityProvider item(format, output(QStringLiteral("book")), QStringLiteral("My Trip"),
                                             QStringLiteral("Ann"));
        EXPECT_EQ(activity.canPerformWithActivityItem(item), format == BookExportFormat::PDF) << int(format);
    }
}

// The window's screens live in a scaled scene, as in the program; the dialog
// is a window of the desktop, not drawn into that scene at the screen's scale.
class PrintDialog : public Print
{
protected:
    // The screen is added to the scene, whose proxy widget takes ownership of it, so m_screen is
    // never deleted here.
    PrintDialog()
    {
        m_view.setScene(&m_scene);
        m_screen = new QWidget;
        m_screen->resize(400, 300);
        m_scene.addWidget(m_screen);
    }

    // Performs the activity over the screen and gives the print dialog it opened.
    QPrintDialog *openDialog(PrintActivity &activity, const QString &pdf)
    {
        activity.prepareWithActivityItem(
            CustomUrlActivityProvider(BookExportFormat::PDF, pdf, QStringLiteral("My Trip"), QStringLiteral("Ann")));
        m_view.resize(400, 300);
        m_view.show();
        // The dialog is opened from the screen that lives inside the scene.
        activity.performActivity(m_screen);
        // A dialog closed before is deleted later.
        for (QPrintDialog *dialog : m_view.findChildren<QPrintDialog *>()) {
            if (dialog->isVisible()) {
                EXPECT_TRUE(dialog->isWindow());
                EXPECT_FALSE(dialog->graphicsProxyWidget());
                return dialog;
            }
        }
        // Null when no dialog is visible, for example when the book could not be read.
        return nullptr;
    }

private:
    // Members are destroyed in reverse order, so the view goes before the scene it shows.
    QGraphicsScene m_scene;
    QGraphicsView m_view;
    QWidget *m_screen = nullptr;
};

TEST_F(PrintDialog, AcceptedPrintsTheBookCancelledSaysNothing)
{
    const QString pdf = exportedBook(2);
    {
        PrintActivity activity;
        QSignalSpy finished(&activity, &ShareActivity::activityDidFinish);
        QPrintDialog *dialog = openDialog(activity, pdf);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        // The dialog's printer starts in colour.
        EXPECT_EQ(dialog->printer()->colorMode(), QPrinter::Color);
        const QString printed = output(QStringLiteral("from dialog.pdf"));
        // The dialog's output file field, found by its object name, receives the path so that
        // accepting prints to a known PDF.
        auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        ASSERT_NE(fileName, nullptr);
        fileName->setText(printed);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        ASSERT_TRUE(finished.wait(30000));
        // activityDidFinish carries completed and a reason; the reason is shown when printing
        // failed.
        EXPECT_EQ(finished.at(0).at(0).toBool(), true) << qPrintable(finished.at(0).at(1).toString());
        QPdfDocument document;
        ASSERT_EQ(document.load(printed), QPdfDocument::Error::None);
        // Two book pages plus the back page.
        EXPECT_EQ(document.pageCount(), 3);
    }
    {
        PrintActivity activity;
        QSignalSpy finished(&activity, &ShareActivity::activityDidFinish);
        QPrintDialog *dialog = openDialog(activity, pdf);
        ASSERT_NE(dialog, nullptr);
        // A rejected dialog must finish as not completed with an empty reason, so cancelling shows
        // no message.
        dialog->reject();
        ASSERT_EVENTUALLY(finished.size() == 1);
        EXPECT_EQ(finished.at(0), QVariantList({false, QString()}));
    }
}

TEST_F(PrintDialog, UnreadableBookSaysWhyWithoutADialog)
{
    PrintActivity activity;
    QSignalSpy finished(&activity, &ShareActivity::activityDidFinish);
    // For a missing book no dialog opens, and the activity has already finished with a reason when
    // performActivity returns.
    EXPECT_EQ(openDialog(activity, output(QStringLiteral("gone.pdf"))), nullptr);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0), QVariantList({false, QStringLiteral("The PDF book could not be read.")}));
}

} // namespace
