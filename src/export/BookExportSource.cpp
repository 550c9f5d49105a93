/*
 * Adapts a StoryBook to the ExportSource interface the exporters use. The constructor copies the
 * folder, the page identifiers and the book facts. Each pending method returns a closure that
 * later calls pageFrame() or the renderer, so this source and the ExportRun taken by reference
 * must outlive every closure. pageFrame() rereads the page from disk, falls back to a blank page
 * with a warning, and composes the frame on the backdrops that prepare() sets up.
 */
#include "export/BookExportSource.h"

#include "export/ExportRun.h"
#include "export/ModelPageRenderer.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// A page whose file holds nothing at all may be one that could not be read.
bool looksUnread(const StoryPage &page)
{
    return page.lines().isEmpty() && page.images().isEmpty() && page.title().isEmpty()
        && page.currentBgImagePath().isEmpty();
}
} // namespace

BookExportSource::BookExportSource(const StoryBook &book)
    : m_bookFolder(book.basePath())
    , m_pageIds(book.listedPageIdentifiers())
    , m_facts(VideoFrameRenderer::factsOf(&book))
    // The exports show every frame on white: the movie, the PDF's paper and
    // the pictures alike.
    , m_renderer(DeviceProfile::current(), Qt::white)
{
}

int BookExportSource::pageCount() const
{
    return int(m_pageIds.size());
}

// pageIndex must lie in 0..pageCount()-1; the path is built whether or not a recording exists
// there.
QString BookExportSource::recordingPath(int pageIndex) const
{
    return m_bookFolder + QLatin1Char('/') + m_pageIds.at(pageIndex) + QStringLiteral("/recording.m4a");
}

void BookExportSource::prepare(QSize frameSize)
{
    m_renderer.prepareBackdrops(m_facts.coverColor, frameSize);
}

ExportSource::PendingFrame BookExportSource::pendingFrame(int index, QSize frameSize, ExportRun &run)
{
    // Any index from pageCount() upward yields the back page in the cover color instead of a
    // stored page.
    if (index >= pageCount()) {
        return [this, frameSize] { return m_renderer.composeBackPage(m_facts.coverColor, frameSize); };
    }
    return [this, index, frameSize, &run] { return pageFrame(index, frameSize, run).picture; };
}

ExportSource::PendingPageFrame BookExportSource::pendingPageFrame(int pageIndex, QSize frameSize, ExportRun &run)
{
    return [this, pageIndex, frameSize, &run] { return pageFrame(pageIndex, frameSize, run); };
}

ExportSource::PendingFrame BookExportSource::pendingEmptyCover(QSize frameSize)
{
    return [this, frameSize] { return m_renderer.composePage(m_renderer.emptyCover(m_facts, frameSize), frameSize); };
}

ExportSource::PageFrame BookExportSource::pageFrame(int index, QSize frameSize, ExportRun &run) const
{
    const QString file = m_bookFolder + QLatin1Char('/') + m_pageIds.at(index) + QLatin1Char('/')
        + StoryObject::globalMetaPath;
    const bool found = QFileInfo::exists(file);
    std::optional<StoryPage> page;
    if (found)
        page.emplace(m_pageIds.at(index), m_bookFolder);
    // load() is tried only when the page built from its folder holds nothing at all. A missing
    // metadata file or a failed load gives a blank page in the cover color with an empty title.
    if (!found || (looksUnread(*page) && !page->load())) {
        run.warn(index, QCoreApplication::translate("BookExportSource", "the page could not be read and is shown empty"));
        VideoFrameRenderer::PageCapture blank;
        blank.pageIndex = index;
        blank.coverColor = m_facts.coverColor;
        return {m_renderer.composePage(blank, frameSize), QString()};
    }
    QStringList problems;
    const auto capture = m_renderer.captureStoredPage(*page, frameSize, index, m_facts, problems);
    // Each problem the renderer reports becomes a warning tied to this page's index.
    for (const QString &problem : std::as_const(problems))
        run.warn(index, problem);
    return {m_renderer.composePage(capture, frameSize), capture.title};
}
