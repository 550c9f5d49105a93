#pragma once

#include <QSize>
#include <QString>

class ExportRun;
class ExportSource;
struct EpubDocumentInfo;

// Writes a book as a fixed-layout EPUB 3 e-book that reads itself aloud:
// one page document per book page (the first is the cover and title page),
// each showing the page's frame picture at two pixels per point with its
// subtitle as text over it, and a media overlay per narrated page that
// plays the page's recording while its text is highlighted. Pages are drawn
// and encoded on worker threads, several at once, while the calling thread
// writes them into the archive in order. A narration that cannot be read is
// left out and its page named in the warnings.
class EpubExporter
{
public:
    // False, with the reason told to run, when the book could not be written.
    static bool exportEpub(ExportSource &source, QSize frameSize, const QString &path, const EpubDocumentInfo &info,
                           ExportRun &run);
};
