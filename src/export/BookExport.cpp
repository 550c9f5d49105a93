/*
 * Thin entry points that run an ExportJob of one kind to completion inside a local event loop and
 * return its result. There are also helpers for file names and for removing page clips, built on
 * the export rules and the movie exporter's clip paths.
 */
#include "export/BookExport.h"

#include "export/ExportJob.h"
#include "export/ExportRules.h"
#include "export/MovieExporter.h"
#include "store/StoryBook.h"
#include "store/StoryUser.h"

#include <QEventLoop>
#include <QFile>

namespace {
ExportResult runToEnd(const StoryBook &book, ExportJob::Kind kind, const ExportProgress &progress)
{
    ExportJob job(book, kind);
    QEventLoop loop;
    QObject::connect(&job, &ExportJob::progressChanged, &loop, [&progress](int done, int total) {
        if (progress)
            progress(done, total);
    });
    // Connected before start() so that a finish signal sent during the run is not lost; the loop
    // then returns and the job's result is read.
    QObject::connect(&job, &ExportJob::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.result();
}
} // namespace

namespace BookExport {

QString generatedFileName(const StoryBook &book, BookExportFormat format)
{
    // A book without a user gets an empty author name rather than a failure.
    const StoryUser *author = book.user();
    return ExportRules::generatedFileName(author ? author->name() : QString(), book.title(), format);
}

ExportResult exportBookAsVideo(const StoryBook &book, const ExportProgress &progress)
{
    return runToEnd(book, ExportJob::Kind::Movie, progress);
}

void cleanVideoFiles(const StoryBook &book)
{
    const QString folder = ExportJob::workingFolder(ExportJob::Kind::Movie);
    const qsizetype pageCount = book.listedPageIdentifiers().size();
    // Runs through pageCount inclusive, so pageCount + 1 clip paths are removed, for example
    // indices 0 through 3 for three pages; a file that is not there is simply not removed.
    for (qsizetype index = 0; index <= pageCount; ++index)
        QFile::remove(MovieExporter::clipPath(folder, int(index)));
}

ExportResult exportBookAsPDF(const StoryBook &book, const ExportProgress &progress)
{
    return runToEnd(book, ExportJob::Kind::PDF, progress);
}

ExportResult createZip(const StoryBook &book, const ExportProgress &progress)
{
    return runToEnd(book, ExportJob::Kind::ImageSequence, progress);
}

ExportResult exportBookAsEpub(const StoryBook &book, const ExportProgress &progress)
{
    return runToEnd(book, ExportJob::Kind::Epub, progress);
}

ExportResult exportBookAsPackage(const StoryBook &book, const ExportProgress &progress)
{
    return runToEnd(book, ExportJob::Kind::BookPackage, progress);
}

} // namespace BookExport
