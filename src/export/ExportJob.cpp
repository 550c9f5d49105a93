/*
 * Runs one book export on a std::thread of its own. The constructor copies what it needs from the
 * book, and start launches the thread. The thread lowers its priority, calls run and posts the
 * result back to the job's thread, where deliver joins it and emits finished. Progress from
 * ExportRun is posted the same way as queued progressChanged signals. Book packages are written by
 * BookPackage from a fresh copy of the book. Every other kind writes into an emptied working
 * folder and a temporary file that AtomicFileOutput renames into place only on success; a failed
 * or cancelled run removes the working folder.
 */
#include "export/ExportJob.h"

#include "export/BookExport.h"
#include "export/BookExportSource.h"
#include "export/EpubDocumentInfo.h"
#include "export/EpubExporter.h"
#include "export/ExportRules.h"
#include "export/ImageSequenceExporter.h"
#include "export/MovieExporter.h"
#include "export/PdfDocumentInfo.h"
#include "export/PdfExporter.h"
#include "export/ThreadNiceness.h"
#include "platform/AtomicFileOutput.h"
#include "platform/Paths.h"
#include "platform/ProgramVersion.h"
#include "store/BookPackage.h"
#include "store/StoryBook.h"
#include "store/StoryUser.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace {
// The export and every thread it starts or borrows (frame workers, the
// encoder's own) give way to the window's thread: on a busy machine the
// export takes longer rather than the window turning slower.
void giveWayToTheWindow()
{
    constexpr int kNiceStep = 10;
    // Raises the niceness ten steps above its current value. A failure is only logged, and the
    // export goes on at the window's priority.
    if (!ThreadNiceness::raiseTo(ThreadNiceness::current() + kNiceStep))
        qCDebug(lcExport) << "the export runs at the window's priority:" << std::strerror(errno);
}

// The name of each kind's working folder; empty for book packages, which use none.
QString folderKind(ExportJob::Kind kind)
{
    switch (kind) {
    case ExportJob::Kind::Movie:
        return QStringLiteral("mp4");
    case ExportJob::Kind::PDF:
        return QStringLiteral("pdf");
    case ExportJob::Kind::ImageSequence:
        return QStringLiteral("zip");
    case ExportJob::Kind::Epub:
        return QStringLiteral("epub");
    case ExportJob::Kind::BookPackage:
        break;
    }
    return {};
}

// Movies, PDFs and e-books land in their working folder. The zip goes directly into the temporary
// folder, and book packages take the package's default path.
QString targetFor(const StoryBook &book, ExportJob::Kind kind, const QString &workingFolder)
{
    switch (kind) {
    case ExportJob::Kind::Movie:
        return workingFolder + QLatin1Char('/') + BookExport::generatedFileName(book, BookExportFormat::Movie);
    case ExportJob::Kind::PDF:
        return workingFolder + QLatin1Char('/') + BookExport::generatedFileName(book, BookExportFormat::PDF);
    case ExportJob::Kind::ImageSequence:
        return Paths::temporaryFolder() + QLatin1Char('/') + BookExport::generatedFileName(book, BookExportFormat::Zip);
    case ExportJob::Kind::Epub:
        return workingFolder + QLatin1Char('/') + BookExport::generatedFileName(book, BookExportFormat::Epub);
    case ExportJob::Kind::BookPackage:
        break;
    }
    return BookPackage::defaultPackagePath(book);
}
} // namespace

// m_workingFolder is declared, and so initialised, before m_targetPath, which targetFor builds
// from it.
ExportJob::ExportJob(const StoryBook &book, Kind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_bookTitle(book.title())
    , m_authorName(book.user() ? book.user()->name() : QString())
    , m_bookId(book._id())
    , m_authorFolder(book.superPath())
    , m_workingFolder(workingFolder(kind))
    , m_targetPath(targetFor(book, kind, m_workingFolder))
    , m_frameSize(ExportRules::exportFrameSize())
    , m_run([this](int done, int total) {
        // Progress can come from the export's threads. It is posted as a queued call, so
        // progressChanged is emitted on the job's thread.
        QMetaObject::invokeMethod(this, [this, done, total] { Q_EMIT progressChanged(done, total); },
                                  Qt::QueuedConnection);
    })
{
    // Book packages read the book themselves and need no source.
    if (kind != Kind::BookPackage)
        m_source = std::make_unique<BookExportSource>(book);
}

QString ExportJob::workingFolder(Kind kind)
{
    return kind == Kind::BookPackage ? QString() : ExportRules::workingFolder(folderKind(kind));
}

ExportJob::~ExportJob()
{
    // Cancelling first lets the running export stop soon, so the join does not wait for a whole
    // export.
    m_run.cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void ExportJob::start()
{
    // A job starts at most once, and never after it has finished.
    if (m_thread.joinable() || m_finished)
        return;
    m_thread = std::thread([this] {
        giveWayToTheWindow();
        const ExportResult result = run();
        // deliver runs through the job's event loop, so m_result and m_finished are written only
        // on the job's thread.
        QMetaObject::invokeMethod(this, [this, result] { deliver(result); }, Qt::QueuedConnection);
    });
}

void ExportJob::cancel()
{
    m_run.cancel();
}

void ExportJob::deliver(const ExportResult &result)
{
    // The post is the thread's last step, so this join waits at most for the thread to return.
    m_thread.join();
    m_result = result;
    m_finished = true;
    Q_EMIT finished(m_result);
}

ExportResult ExportJob::run()
{
    ExportResult result;
    // A write that reports success but was cancelled meanwhile still counts as a failure.
    result.succeeded = write() && !m_run.isCancelled();
    if (m_run.isCancelled())
        m_run.fail(tr("The export was cancelled."));
    result.warnings = m_run.warnings();
    if (result.succeeded) {
        result.path = m_targetPath;
    } else {
        result.reason = m_run.failure();
        // Only a failed or cancelled run removes the working folder; a successful movie, PDF or
        // e-book lies inside it.
        removeWorkingFolder();
    }
    return result;
}

bool ExportJob::write()
{
    if (m_kind == Kind::BookPackage)
        return writePackage();
    // Emptied before writing, so earlier exports of the same kind leave nothing behind.
    if (!ExportRules::emptyWorkingFolder(m_workingFolder)) {
        m_run.fail(tr("The export folder %1 could not be created.").arg(QDir::toNativeSeparators(m_workingFolder)));
        return false;
    }
    // Written under a temporary name and renamed into place when complete:
    // a failed or killed export never leaves a partial file under its name.
    AtomicFileOutput output(m_targetPath);
    if (output.temporaryPath().isEmpty()) {
        m_run.fail(tr("The file could not be written (%1).").arg(output.errorString()));
        return false;
    }
    // Returning before commit means the target name is never given to a cancelled or failed file.
    if (!writeInto(output.temporaryPath()) || m_run.isCancelled())
        return false;
    if (!output.commit()) {
        m_run.fail(tr("The file could not be written (%1).").arg(output.errorString()));
        return false;
    }
    return true;
}

bool ExportJob::writeInto(const QString &path)
{
    switch (m_kind) {
    case Kind::Movie:
        return MovieExporter::exportMovie(*m_source, m_frameSize, m_workingFolder, path, m_run);
    case Kind::PDF:
        return PdfExporter::exportPdf(*m_source, m_frameSize, path, documentInfo(), m_run);
    case Kind::ImageSequence:
        return ImageSequenceExporter::createZip(*m_source, m_frameSize, m_workingFolder, m_bookTitle, path, m_run);
    case Kind::Epub:
        return EpubExporter::exportEpub(*m_source, m_frameSize, path, epubInfo(), m_run);
    case Kind::BookPackage:
        // Never reached, as write sends book packages to writePackage.
        break;
    }
    return false;
}

// The package is made from a copy of the book read from its folder, so the
// book object an open screen holds keeps its pages.
bool ExportJob::writePackage()
{
    // A package has no pages to count, so progress goes from 0 of 1 to 1 of 1.
    m_run.reportProgress(0, 1);
    StoryBook copy(m_bookId, m_authorFolder);
    QString error;
    if (!BookPackage::exportBookTo(copy, m_targetPath, &error)) {
        m_run.fail(tr("The book package could not be written (%1).").arg(error));
        return false;
    }
    m_run.reportProgress(1, 1);
    return true;
}

PdfDocumentInfo ExportJob::documentInfo() const
{
    return {m_bookTitle, m_authorName, QStringLiteral("Fablewick ") + ProgramVersion::text()};
}

EpubDocumentInfo ExportJob::epubInfo() const
{
    // The book's id becomes the e-book's identifier.
    return {m_bookTitle, m_authorName, m_bookId};
}

void ExportJob::removeWorkingFolder() const
{
    // Book packages have no working folder, so there is nothing to remove.
    if (!m_workingFolder.isEmpty())
        QDir(m_workingFolder).removeRecursively();
}
