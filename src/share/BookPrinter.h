#pragma once

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <functional>

class QPrinter;

// Prints a PDF book: every page on a sheet of its own, the sheet turned to
// the page's orientation, the page rendered at the printer's resolution
// (within a bound) and drawn fitted into the printable area and centred.
// It may run on a thread of its own, so long as nothing else uses the
// printer meanwhile; a page range chosen in the print dialog is honoured.
class BookPrinter
{
    Q_DECLARE_TR_FUNCTIONS(BookPrinter)
public:
    struct Result {
        bool printed = false;
        // Why nothing or not everything was printed, in plain words; empty
        // when printed or cancelled.
        QString reason;
    };
    // Sheets done of the sheets to print, after each sheet.
    using Progress = std::function<void(int done, int total)>;

    explicit BookPrinter(Progress progress = {});

    Result printDocument(const QString &path, QPrinter &printer);
    // From any thread: the print run is abandoned before the next sheet.
    void cancel() { m_cancelled = true; }

private:
    Progress m_progress;
    std::atomic_bool m_cancelled = false;
};
