#include "export/BookExportSource.h"

#include "store/StoryBook.h"
#include "store/StoryPage.h"

BookExportSource::BookExportSource(StoryBook &book)
    : m_book(book)
    , m_renderer(DeviceProfile::current())
{
}

int BookExportSource::pageCount() const
{
    return int(m_book.pages().size());
}

QString BookExportSource::recordingPath(int pageIndex) const
{
    return m_book.pages().at(pageIndex)->recordingPath();
}

ExportSource::PendingFrame BookExportSource::pendingFrame(int index, QSize frameSize)
{
    if (index >= pageCount()) {
        return [this, cover = m_book.coverColor(), frameSize] {
            return m_renderer.composeBackPage(cover, frameSize);
        };
    }
    auto capture = m_renderer.capturePage(*m_book.pages().at(index), frameSize, index);
    return [this, capture = std::move(capture), frameSize] {
        return m_renderer.composePage(capture, frameSize);
    };
}
