#pragma once

#include "export/ExportSource.h"
#include "export/VideoFrameRenderer.h"

class StoryBook;

// A loaded book as the exports read it: its pages' frames drawn by the video
// frame renderer for the current device, and their recordings.
class BookExportSource : public ExportSource
{
public:
    explicit BookExportSource(StoryBook &book);

    int pageCount() const override;
    QString recordingPath(int pageIndex) const override;
    PendingFrame pendingFrame(int index, QSize frameSize) override;

private:
    StoryBook &m_book;
    VideoFrameRenderer m_renderer;
};
