#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// What the exports read from a book: its pages' frame pictures, the back page
// and the narrations. The exports ask for each picture once, in page order.
class ExportSource
{
public:
    virtual ~ExportSource() = default;

    virtual int pageCount() const = 0;
    // The page's recording file; it may be missing.
    virtual QString recordingPath(int pageIndex) const = 0;
    // Pictures of exactly frameSize pixels.
    virtual QImage pageFrame(int pageIndex, QSize frameSize) = 0;
    virtual QImage backPageFrame(QSize frameSize) = 0;

    // The picture for index 0..pageCount(), the last one being the back page.
    QImage frame(int index, QSize frameSize)
    {
        return index < pageCount() ? pageFrame(index, frameSize) : backPageFrame(frameSize);
    }
};
