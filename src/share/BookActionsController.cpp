/*
 * Runs a book's export for reading or sharing. readBook and shareBookAs each hand startExport a
 * finish callback. startExport puts up the progress overlay and runs one ExportJob, and
 * exportFinished then clears the job and the overlay. After that it either alerts on failure or
 * passes the result to the callback, which plays the movie or opens the share sheet. The QPointer
 * self captured in each callback drops the work if the controller has gone by the time an export,
 * a gate or a sheet answers.
 */
#include "share/BookActionsController.h"

#include "grownup/AdultGate.h"
#include "platform/DeviceProfile.h"
#include "share/BookMoviePlayback.h"
#include "share/CustomUrlActivityProvider.h"
#include "share/OpenInAnotherApplicationActivity.h"
#include "share/SaveToCameraRollActivity.h"
#include "share/ShareActivityType.h"
#include "share/ShareSheetViewController.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryProgressOverlay.h"
#include "shell/StoryUtils.h"
#include "shell/StoryViewController.h"
#include "shell/UsageReporter.h"
#include "store/StoryBook.h"
#include "store/StoryUser.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcShare, "fablewick.share")

namespace {
// The warnings of an export as one message: what was left out, page by page.
QString leftOutMessage(const QStringList &warnings)
{
    if (warnings.isEmpty())
        return {};
    return BookActionsController::tr("Some of it could not be read and was left out:") + QLatin1Char('\n') +
           warnings.join(QLatin1Char('\n'));
}
} // namespace

const std::vector<BookActionsController::ShareChoice> &BookActionsController::shareChoices()
{
    // Built once, so the references that showFormatChooser captures stay valid for the program's
    // life; the order here is the order of the chooser's buttons.
    static const std::vector<ShareChoice> choices{
        {QT_TR_NOOP("Movie"), QT_TR_NOOP("Building your Movie"), ExportJob::Kind::Movie, BookExportFormat::Movie},
        {QT_TR_NOOP("PDF Book"), QT_TR_NOOP("Building your PDF Book"), ExportJob::Kind::PDF, BookExportFormat::PDF},
        {QT_TR_NOOP("Image Sequence (no audio)"), QT_TR_NOOP("Generating Images"), ExportJob::Kind::ImageSequence,
         BookExportFormat::ImageSequence},
        {QT_TR_NOOP("E-book (EPUB)"), QT_TR_NOOP("Building your E-book"), ExportJob::Kind::Epub,
         BookExportFormat::Epub},
        {QT_TR_NOOP("Book Package"), QT_TR_NOOP("Packing your Book"), ExportJob::Kind::BookPackage,
         BookExportFormat::BookPackage},
    };
    return choices;
}

BookActionsController::BookActionsController(StoryViewController *library) : QObject(library), m_library(library) {}

BookActionsController::~BookActionsController()
{
    // An export still running when the controller goes would otherwise leave its overlay over the
    // library.
    if (m_overlay)
        m_overlay->dismiss();
}

void BookActionsController::readBook(const std::shared_ptr<StoryBook> &book)
{
    if (!book)
        return;
    const QString title = book->title();
    QPointer<BookActionsController> self(this);
    startExport(*book, ExportJob::Kind::Movie, tr("Building your Movie"), [self, title](const ExportResult &result) {
        if (!self || !self->m_library)
            return;
        // Copied into the close handler, so the alert about left-out pages comes only after the
        // player has closed.
        const QStringList warnings = result.warnings;
        const auto player = BookMoviePlayback::present(self->m_library, title, result.path, [self, warnings] {
            if (self && !warnings.isEmpty())
                self->showAlert(tr("Your movie is missing something"), leftOutMessage(warnings), tr("OK"));
        });
        Q_EMIT self->playerShown(player);
    });
}

void BookActionsController::shareBook(const std::shared_ptr<StoryBook> &book, const Anchor &anchor)
{
    // A share asked for during an export is dropped here, before the gate, so no one is asked to
    // pass a gate for nothing.
    if (!book || !m_library || isExporting())
        return;
    QPointer<BookActionsController> self(this);
    AdultGate::guard(m_library, AdultGate::Ask::Always, [self, book, anchor] {
        if (!self)
            return;
        // Once the gate has been passed, the shared gate flag is cleared before the chooser opens.
        StoryUtils::sharedUtils().setParentalGateActive(false);
        self->showFormatChooser(book, anchor);
    });
}

void BookActionsController::showFormatChooser(const std::shared_ptr<StoryBook> &book, const Anchor &anchor)
{
    if (!m_library)
        return;
    auto *sheet = StoryAlertController::alertControllerWithTitle(tr("How would you like to share it?"), QString(),
                                                                 StoryAlertController::Style::ActionSheet);
    QPointer<BookActionsController> self(this);
    for (const ShareChoice &choice : shareChoices()) {
        // choice is captured by reference into shareChoices' static list, which outlives every
        // sheet.
        sheet->addAction(tr(choice.title), StoryAlertController::ActionStyle::Default, [self, book, &choice, anchor] {
            if (self)
                self->shareBookAs(book, choice, anchor);
        });
    }
    // Only phones get a Cancel button.
    if (!DeviceProfile::current().isTablet())
        sheet->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel);
    sheet->presentFrom(m_library, anchorRect(anchor));
}

void BookActionsController::shareBookAs(const std::shared_ptr<StoryBook> &book, const ShareChoice &choice,
                                        const Anchor &anchor)
{
    if (!book)
        return;
    QPointer<BookActionsController> self(this);
    const BookExportFormat format = choice.format;
    const bool started =
        startExport(*book, choice.kind, tr(choice.progress), [self, book, format, anchor](const ExportResult &result) {
            if (self)
                self->showShareSheet(book, format, result, anchor);
        });
    // Logged only when the export really began, so a request ignored during another export is not
    // counted; the untranslated title keeps the event the same in every language.
    if (started) {
        UsageReporter::logEvent(QStringLiteral("select_content"),
                                {{QStringLiteral("item_id"), book->_id()},
                                 {QStringLiteral("item_name"), book->title()},
                                 {QStringLiteral("content_type"), QString::fromLatin1(choice.title)}});
    }
}

bool BookActionsController::startExport(const StoryBook &book, ExportJob::Kind kind, const QString &status,
                                        const Finish &finish)
{
    // The single-export rule is kept here for both reading and sharing.
    if (isExporting() || !m_library)
        return false;
    m_overlay = StoryProgressOverlay::showOver(m_library, status);
    m_job = new ExportJob(book, kind, this);
    // Readies the player while pages are still being made.
    if (kind == ExportJob::Kind::Movie)
        BookMoviePlayback::prepare();
    connect(m_job, &ExportJob::progressChanged, this, [this](int done, int total) {
        if (m_overlay)
            m_overlay->setProgress(done, total, tr("Page %1 of %2").arg(qMin(done + 1, total)).arg(total));
    });
    connect(m_job, &ExportJob::finished, this,
            [this, finish](const ExportResult &result) { exportFinished(result, finish); });
    m_job->start();
    return true;
}

void BookActionsController::exportFinished(const ExportResult &result, const Finish &finish)
{
    // Deleted later because this runs from the job's own finished signal. m_job is cleared before
    // finish runs, so isExporting() is already false when the player or share sheet appears.
    m_job->deleteLater();
    m_job = nullptr;
    // Dismissed before finish, so the player or sheet is not shown under the overlay.
    if (m_overlay)
        m_overlay->dismiss();
    if (!result.succeeded) {
        qCWarning(lcShare) << "export failed:" << result.reason;
        showAlert(tr("The book could not be exported"), result.reason, tr("OK"));
        return;
    }
    finish(result);
}

void BookActionsController::showShareSheet(const std::shared_ptr<StoryBook> &book, BookExportFormat format,
                                           const ExportResult &result, const Anchor &anchor)
{
    if (!m_library)
        return;
    const StoryUser *author = book->user();
    const QString title = book->title();
    const CustomUrlActivityProvider item(format, result.path,
                                         title.isEmpty() ? std::nullopt : std::optional<QString>(title),
                                         author ? author->name() : QString());
    auto *sheet = ShareSheetViewController::initWithActivityItem(
        item, {new OpenInAnotherApplicationActivity(), new SaveToCameraRollActivity()});
    sheet->setSubject(tr("I want to share a story with you"));
    // Only movies and image sequences leave out the copy activity.
    if (format == BookExportFormat::Movie || format == BookExportFormat::ImageSequence)
        sheet->setExcludedActivityTypes({ShareActivityType::copyToPasteboard});
    // Kept for shareEnded, so a successful share still lists what was left out.
    const QStringList warnings = result.warnings;
    connect(sheet, &ShareSheetViewController::completed, this,
            [this, warnings](const QString &activityType, bool completed, const QString &reason) {
                shareEnded(activityType, completed, reason, warnings);
            });
    sheet->presentFrom(m_library, anchorRect(anchor));
    Q_EMIT shareSheetShown(sheet);
}

void BookActionsController::shareEnded(const QString &activityType, bool completed, const QString &reason,
                                       const QStringList &warnings)
{
    qCDebug(lcShare) << "share sheet ended:" << activityType << completed;
    // An empty activity type means the sheet closed without any activity chosen, so no alert
    // follows.
    if (activityType.isEmpty())
        return;
    if (completed) {
        showAlert(tr("Your book has successfully been shared"), leftOutMessage(warnings), tr("Okay"));
        return;
    }
    // Leaving a chosen activity without finishing it counts as not shared.
    showAlert(tr("Oops, that didn’t work, please try again or contact our support team"), reason, tr("Dismiss"));
}

void BookActionsController::showAlert(const QString &title, const QString &message, const QString &button)
{
    if (m_library)
        StoryAlertController::presentMessage(m_library, title, message, button);
}

QRectF BookActionsController::anchorRect(const Anchor &anchor) const
{
    // An empty Anchor function gives an empty rectangle.
    return anchor ? anchor() : QRectF();
}
