#pragma once

#include "export/ExportSource.h"
#include "export/VideoFrameRenderer.h"

#include <QStringList>

class StoryBook;

// A book as the exports read it, straight from its folder: each page is read
// afresh when its frame is drawn (on a worker, from the model), so the page
// objects an open editor holds are neither read nor replaced. Made on the
// book's thread; frames may then be finished on several threads at once.
class BookExportSource : public ExportSource
{
public:
    explicit BookExportSource(const StoryBook &book);

    int pageCount() const override;
    QString recordingPath(int pageIndex) const override;
    void prepare(QSize frameSize) override;
    PendingFrame pendingFrame(int index, QSize frameSize, ExportRun &run) override;
    PendingPageFrame pendingPageFrame(int pageIndex, QSize frameSize, ExportRun &run) override;
    PendingFrame pendingEmptyCover(QSize frameSize) override;

private:
    PageFrame pageFrame(int index, QSize frameSize, ExportRun &run) const;

    QString m_bookFolder;
    QStringList m_pageIds;
    VideoFrameRenderer::BookFacts m_facts;
    VideoFrameRenderer m_renderer;
};
