/*
 * Prints an exported PDF book. performActivity loads the PDF to learn its page count, sets up a
 * QPrinter and opens a print dialog limited to those pages; an accepted dialog starts BookPrinter
 * on a std::thread. The thread's progress and result are posted back to this object's thread as
 * queued calls, so the overlay and the finish run there. The progress overlay appears only if
 * printing still runs after 400 ms. finishPrinting joins the thread, drops the BookPrinter and
 * dismisses the overlay before signalling the end; the destructor cancels and joins a run still
 * going.
 */
#include "share/PrintActivity.h"

#include "share/BookPrinter.h"
#include "share/ShareActivityType.h"
#include "share/ShareIcon.h"
#include "shell/DesktopWindow.h"
#include "shell/StoryProgressOverlay.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

namespace {
// How long a print run goes before its progress shows.
constexpr int kPrintProgressDelayMs = 400;
} // namespace

PrintActivity::PrintActivity(QObject *parent) : ShareActivity(parent) {}

PrintActivity::~PrintActivity()
{
    // Cancelled before the join so the thread stops early rather than printing to the end; the
    // join keeps it from outliving the members it reads.
    if (m_bookPrinter)
        m_bookPrinter->cancel();
    if (m_thread.joinable())
        m_thread.join();
    if (m_overlay)
        m_overlay->dismiss();
}

QString PrintActivity::activityType() const
{
    return ShareActivityType::print;
}

QString PrintActivity::activityTitle() const
{
    return tr("Print");
}

QIcon PrintActivity::activityImage() const
{
    return ShareIcon::named(QStringLiteral("print"));
}

bool PrintActivity::canPerformWithActivityItem(const CustomUrlActivityProvider &item) const
{
    return item.exportFormat() == BookExportFormat::PDF;
}

void PrintActivity::prepareWithActivityItem(const CustomUrlActivityProvider &item)
{
    m_filePath = item.filePath();
    m_documentName = item.bookName().value_or(QString());
    if (m_documentName.isEmpty())
        m_documentName = QFileInfo(m_filePath).completeBaseName();
}

void PrintActivity::performActivity(QWidget *over)
{
    // The thread stays joinable until finishPrinting joins it, so a second perform during a run is
    // ignored.
    if (m_thread.joinable())
        return;
    m_over = over;
    // The dialog offers the book's own pages to choose from.
    QPdfDocument document;
    // A PDF that will not load or has no pages ends the activity at once, before any dialog.
    if (document.load(m_filePath) != QPdfDocument::Error::None || document.pageCount() <= 0) {
        Q_EMIT activityDidFinish(false, tr("The PDF book could not be read."));
        return;
    }
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setColorMode(QPrinter::Color);
    m_printer->setDocName(m_documentName);
    m_printer->setCreator(QCoreApplication::applicationName());

    auto *dialog = new QPrintDialog(m_printer.get(), DesktopWindow::of(over));
    // The dialog deletes itself when closed; the printer it was given stays owned here.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAccessibleName(tr("Print the book"));
    // The page range offered runs from 1 to the book's page count.
    dialog->setMinMax(1, document.pageCount());
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    connect(dialog, &QDialog::accepted, this, &PrintActivity::startPrinting);
    // A cancelled dialog ends the activity as not done, with no reason.
    connect(dialog, &QDialog::rejected, this, [this] { Q_EMIT activityDidFinish(false, QString()); });
    dialog->open();
}

void PrintActivity::startPrinting()
{
    m_sheetsDone = 0;
    m_sheetsTotal = 0;
    // The callback runs on the print thread, so the numbers are posted to this object's thread.
    m_bookPrinter = std::make_unique<BookPrinter>([this](int done, int total) {
        QMetaObject::invokeMethod(this, [this, done, total] { reportProgress(done, total); }, Qt::QueuedConnection);
    });
    // The thread reads m_filePath and m_printer, which must not change until it has been joined.
    m_thread = std::thread([this] {
        const BookPrinter::Result result = m_bookPrinter->printDocument(m_filePath, *m_printer);
        QMetaObject::invokeMethod(
            this, [this, result] { finishPrinting(result.printed, result.reason); }, Qt::QueuedConnection);
    });
    // A run that ends within 400 ms shows no overlay: by then the thread has been joined and
    // showProgress returns.
    QTimer::singleShot(kPrintProgressDelayMs, this, &PrintActivity::showProgress);
}

void PrintActivity::showProgress()
{
    // Nothing is shown once printing has finished, without a widget to show it over, or when the
    // overlay is already up.
    if (!m_thread.joinable() || !m_over || m_overlay)
        return;
    m_overlay = StoryProgressOverlay::showOver(m_over, tr("Printing the book..."));
    // Progress that came before the overlay was stored and is shown now.
    if (m_sheetsTotal > 0)
        reportProgress(m_sheetsDone, m_sheetsTotal);
}

void PrintActivity::reportProgress(int done, int total)
{
    m_sheetsDone = done;
    m_sheetsTotal = total;
    if (!m_overlay)
        return;
    // The page being printed is one past those done, capped at the total: 3 of 10 done reads "page
    // 4 of 10", and 10 of 10 reads "page 10 of 10".
    m_overlay->setStatus(tr("Printing page %1 of %2...").arg(qMin(done + 1, total)).arg(total));
    m_overlay->setProgress(done, total);
}

void PrintActivity::finishPrinting(bool printed, const QString &reason)
{
    // The result is posted as the thread's last step, so the join returns promptly.
    m_thread.join();
    m_bookPrinter.reset();
    if (m_overlay)
        m_overlay->dismiss();
    Q_EMIT activityDidFinish(printed, reason);
}
