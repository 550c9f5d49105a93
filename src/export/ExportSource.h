#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class ExportRun;

// What the exports read from a book: its pages' frame pictures, the back page
// and the narrations. The exports ask for each picture once, in page order.
class ExportSource
{
public:
    // Finishes a frame picture of exactly the frame size, opaque. It no
    // longer needs the book, so it may be called on another thread.
    using PendingFrame = std::function<QImage()>;
    // A page's frame with the page's subtitle, for exports that carry the
    // text beside the picture.
    struct PageFrame {
        QImage picture;
        QString subtitle;
    };
    using PendingPageFrame = std::function<PageFrame()>;

    virtual ~ExportSource() = default;

    virtual int pageCount() const = 0;
    // The page's recording file; it may be missing.
    virtual QString recordingPath(int pageIndex) const = 0;
    // Called once, on the export's thread, before the first frame.
    virtual void prepare(QSize frameSize) { Q_UNUSED(frameSize); }
    // Frame index 0..pageCount(), the last one being the back page: the part
    // of the work that needs the book is done now, the rest when the result
    // is called. What cannot be read is told to run.
    virtual PendingFrame pendingFrame(int index, QSize frameSize, ExportRun &run) = 0;

    // As pendingFrame, for a page (index < pageCount()).
    virtual PendingPageFrame pendingPageFrame(int pageIndex, QSize frameSize, ExportRun &run) = 0;
    // The front page of a book that has no pages: its cover and author.
    virtual PendingFrame pendingEmptyCover(QSize frameSize) = 0;

    QImage frame(int index, QSize frameSize, ExportRun &run) { return pendingFrame(index, frameSize, run)(); }
};
