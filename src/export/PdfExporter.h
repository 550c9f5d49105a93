#pragma once

#include <QSize>
#include <QString>

class ExportRun;
class ExportSource;
struct PdfDocumentInfo;

// Writes a book as a PDF: one page per book page and the back page, each
// the frame picture drawn full-page at the frame size in points. Pictures
// are embedded as JPEG. Pages are drawn on worker threads, several at once,
// while the calling thread writes them in order. The document carries the
// book's title, its author and the program that made it.
class PdfExporter
{
public:
    // False, with the reason told to run, when the file could not be written.
    static bool exportPdf(ExportSource &source, QSize frameSize, const QString &path, const PdfDocumentInfo &info,
                          ExportRun &run);
};
