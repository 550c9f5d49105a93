#pragma once

#include "export/ExportProgress.h"

#include <QSize>
#include <QString>

class ExportSource;

// Writes a book as a PDF: one page per book page and the back page, each
// the frame picture drawn full-page at the frame size in points. Pictures
// are embedded as JPEG. Pages are drawn on the calling thread while the
// previous one is composed and written on another.
class PdfExporter
{
public:
    // False when the file could not be written; failures are logged.
    static bool exportPdf(ExportSource &source, QSize frameSize, const QString &path,
                          const ExportProgress &progress = {});
};
