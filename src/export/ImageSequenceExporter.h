#pragma once


#include <QSize>
#include <QString>

class ExportRun;
class ExportSource;

// Writes a book as JPEG pictures at the highest quality into the working
// folder ("<title>_1.jpg" ... for the pages, "last.jpg" for the back page)
// and packs them into one zip archive, entries at its root. Pages are drawn
// and encoded on worker threads, several at once, while the calling thread
// writes them in order.
class ImageSequenceExporter
{
public:
    // False, with the reason told to run, when the archive could not be
    // written.
    static bool createZip(ExportSource &source, QSize frameSize, const QString &folder,
                          const QString &bookTitle, const QString &archivePath, ExportRun &run);

    static QString pictureName(const QString &bookTitle, int index, int pageCount);
};
