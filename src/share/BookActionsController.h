#pragma once

#include "export/BookExportFormat.h"
#include "export/ExportJob.h"
#include "share/ShareSheetViewController.h"
#include "shell/StoryViewController.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class StoryBook;
class StoryProgressOverlay;

// What the library does with a book besides editing it: reads it as a movie
// and shares it. Each runs the book's export as an ExportJob under the
// progress overlay ("Page 3 of 12"), so the window keeps painting, then plays
// the movie or hands the file to the share sheet. A failed export says why
// in one alert and goes no further. One export at a time: a read or share
// asked for while one runs is ignored.
class BookActionsController : public QObject
{
    Q_OBJECT
public:
    // Where the panels about a book point: its tile, in window coordinates;
    // an empty rectangle when it is not on screen.
    using Anchor = std::function<QRectF()>;

    // One way of sharing a book, as the format chooser offers it.
    struct ShareChoice {
        const char *title;    // untranslated
        const char *progress; // untranslated
        ExportJob::Kind kind;
        BookExportFormat format;
    };
    static const std::vector<ShareChoice> &shareChoices();

    explicit BookActionsController(StoryViewController *library);
    ~BookActionsController() override;

    void readBook(const std::shared_ptr<StoryBook> &book);
    // The adult gate while its setting is on, then the format chooser.
    void shareBook(const std::shared_ptr<StoryBook> &book, const Anchor &anchor);
    // Exports the book in that way and opens the share sheet on the file.
    void shareBookAs(const std::shared_ptr<StoryBook> &book, const ShareChoice &choice, const Anchor &anchor);

    bool isExporting() const { return m_job != nullptr; }

Q_SIGNALS:
    // The share sheet is up, on that file.
    void shareSheetShown(ShareSheetViewController *sheet);
    // The movie player is up.
    void playerShown(StoryViewController *player);

private:
    using Finish = std::function<void(const ExportResult &)>;

    void showFormatChooser(const std::shared_ptr<StoryBook> &book, const Anchor &anchor);
    bool startExport(const StoryBook &book, ExportJob::Kind kind, const QString &status, const Finish &finish);
    void exportFinished(const ExportResult &result, const Finish &finish);
    void showShareSheet(const std::shared_ptr<StoryBook> &book, BookExportFormat format, const ExportResult &result,
                        const Anchor &anchor);
    void shareEnded(const QString &activityType, bool completed, const QString &reason, const QStringList &warnings);
    void showAlert(const QString &title, const QString &message, const QString &button);
    QRectF anchorRect(const Anchor &anchor) const;

    QPointer<StoryViewController> m_library;
    ExportJob *m_job = nullptr;
    QPointer<StoryProgressOverlay> m_overlay;
};
