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

    QImage frame(int index, QSize frameSize, ExportRun &run) { return pendingFrame(index, frameSize, run)(); }
};
