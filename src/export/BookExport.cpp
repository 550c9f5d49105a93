#include "export/BookExport.h"

#include "export/BookExportSource.h"
#include "export/ExportRules.h"
#include "export/ImageSequenceExporter.h"
#include "export/MovieExporter.h"
#include "export/PdfExporter.h"
#include "platform/Paths.h"
#include "store/StoryBook.h"
#include "store/StoryUser.h"

#include <QFile>

namespace {
const QString kMovieFolder = QStringLiteral("mp4");
const QString kPdfFolder = QStringLiteral("pdf");
const QString kPictureFolder = QStringLiteral("zip");

// Loads the book and empties the export's working folder.
QString prepare(StoryBook &book, const QString &kind)
{
    book.loadPages();
    const QString folder = ExportRules::workingFolder(kind);
    ExportRules::emptyWorkingFolder(folder);
    return folder;
}
} // namespace

namespace BookExport {

QString generatedFileName(const StoryBook &book, BookExportFormat format)
{
    const StoryUser *author = book.user();
    return ExportRules::generatedFileName(author ? author->name() : QString(), book.title(), format);
}

QString exportBookAsVideo(StoryBook &book, const ExportProgress &progress)
{
    const QString folder = prepare(book, kMovieFolder);
    const QString path = folder + QLatin1Char('/') + generatedFileName(book, BookExportFormat::Movie);
    BookExportSource source(book);
    MovieExporter::exportMovie(source, ExportRules::exportFrameSize(), folder, path, progress);
    return path;
}

void cleanVideoFiles(const StoryBook &book)
{
    const QString folder = ExportRules::workingFolder(kMovieFolder);
    for (qsizetype index = 0; index <= book.pages().size(); ++index)
        QFile::remove(MovieExporter::clipPath(folder, int(index)));
}

QString exportBookAsPDF(StoryBook &book, const ExportProgress &progress)
{
    const QString folder = prepare(book, kPdfFolder);
    const QString path = folder + QLatin1Char('/') + generatedFileName(book, BookExportFormat::PDF);
    BookExportSource source(book);
    PdfExporter::exportPdf(source, ExportRules::exportFrameSize(), path, progress);
    return path;
}

QString createZip(StoryBook &book, const ExportProgress &progress)
{
    const QString folder = prepare(book, kPictureFolder);
    const QString path = Paths::temporaryFolder() + QLatin1Char('/')
        + generatedFileName(book, BookExportFormat::Zip);
    BookExportSource source(book);
    ImageSequenceExporter::createZip(source, ExportRules::exportFrameSize(), folder, book.title(), path,
                                     progress);
    return path;
}

} // namespace BookExport
