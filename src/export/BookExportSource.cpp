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

QImage BookExportSource::pageFrame(int pageIndex, QSize frameSize)
{
    return m_renderer.generatePageVideoFrameImageWithAFrameSize(*m_book.pages().at(pageIndex), frameSize,
                                                                pageIndex);
}

QImage BookExportSource::backPageFrame(QSize frameSize)
{
    return m_renderer.generateBackPageVideoFrameImage(frameSize, m_book);
}
