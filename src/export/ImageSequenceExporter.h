#pragma once

#include "export/ExportProgress.h"

#include <QSize>
#include <QString>

class ExportSource;

// Writes a book as JPEG pictures at the highest quality into the working
// folder ("<title>_1.jpg" ... for the pages, "last.jpg" for the back page)
// and packs them into one zip archive, entries at its root. Pages are drawn
// on the calling thread while the previous picture is composed, encoded and
// written on another.
class ImageSequenceExporter
{
public:
    // False when the archive could not be written; failures are logged and a
    // picture that cannot be written is left out.
    static bool createZip(ExportSource &source, QSize frameSize, const QString &folder,
                          const QString &bookTitle, const QString &archivePath,
                          const ExportProgress &progress = {});

    static QString pictureName(const QString &bookTitle, int index, int pageCount);
};
