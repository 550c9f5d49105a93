#pragma once

#include "export/ExportResult.h"
#include "export/ExportRun.h"

#include <QObject>
#include <QSize>

#include <memory>
#include <thread>

class ExportSource;
class StoryBook;
struct EpubDocumentInfo;
struct PdfDocumentInfo;

// One export of a book, run on a thread of its own, below the window's
// priority, so the window's event loop keeps turning: a movie, a PDF book, an image sequence, a book
// package or an e-book. It reads the book from its folder (never the page objects an open
// editor holds), tells its progress (picture k of n) and ends with the
// written file's path or, when it failed or was cancelled, a reason in plain
// words and no new file: the file is written under a temporary name and
// renamed into place only when complete. Either way the result lists what had to be left
// out, page by page. One job runs one export once.
class ExportJob : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Movie, PDF, ImageSequence, BookPackage, Epub };

    // Takes what the export needs from the book now, on the book's thread.
    ExportJob(const StoryBook &book, Kind kind, QObject *parent = nullptr);
    // Cancels an export still running and waits for it to stop.
    ~ExportJob() override;

    // The folder in the temporary folder where an export of that kind
    // writes; none for book packages.
    static QString workingFolder(Kind kind);

    Kind kind() const { return m_kind; }
    // The file the export writes.
    const QString &targetPath() const { return m_targetPath; }

    void start();
    // The export stops at the next page and removes what it had written;
    // finished() still comes, with the failure.
    void cancel();
    bool isRunning() const { return m_thread.joinable() && !m_finished; }
    bool isFinished() const { return m_finished; }
    const ExportResult &result() const { return m_result; }

Q_SIGNALS:
    void progressChanged(int done, int total);
    void finished(const ExportResult &result);

private:
    ExportResult run();
    bool write();
    bool writeInto(const QString &path);
    bool writePackage();
    // The title, author and maker a PDF book carries.
    PdfDocumentInfo documentInfo() const;
    EpubDocumentInfo epubInfo() const;
    void removeWorkingFolder() const;
    void deliver(const ExportResult &result);

    Kind m_kind;
    QString m_bookTitle;
    QString m_authorName;
    QString m_bookId;
    QString m_authorFolder;
    QString m_workingFolder;
    QString m_targetPath;
    QSize m_frameSize;
    std::unique_ptr<ExportSource> m_source;
    ExportRun m_run;
    std::thread m_thread;
    bool m_finished = false;
    ExportResult m_result;
};
