/*
 * Keeps the book, the current page and its index, and the session's tool in step. setBook connects
 * to the book's page signals. Inserts, removes and moves shift m_currentIndex and emit
 * currentIndexChanged. Removing the current page, a reset or showPage goes through becomeCurrent,
 * which rewires the page's contentChanged to checkSaved, writes the tool into the page and emits
 * currentPageChanged. Every tool change passes through setTool, which writes into the current page
 * only when the tool really differs.
 */
#include "editor/EditorSession.h"

#include "canvas/PageRenderer.h"
#include "editor/SaveFailureMessage.h"
#include "platform/Logging.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"

#include <QFile>

#include <algorithm>
#include <utility>

EditorSession::EditorSession(QObject *parent) : QObject(parent) {}

EditorSession::~EditorSession() = default;

void EditorSession::setBook(const std::shared_ptr<StoryBook> &book)
{
    // Old connections go first, or the previous book would keep shifting the index while the new
    // book is edited.
    if (m_book)
        disconnect(m_book.get(), nullptr, this, nullptr);
    if (m_currentPage)
        disconnect(m_currentPage.get(), nullptr, this, nullptr);
    m_book = book;
    m_currentPage.reset();
    m_currentIndex = -1;
    m_saveFailureTold = false;
    // The start tool takes only pen style and width from the first page; colour and text settings
    // keep their defaults. No page is current yet, so setTool writes into none; becomeCurrent
    // below does that.
    Tool tool;
    if (m_book && !m_book->pages().isEmpty()) {
        const StoryPage &first = *m_book->pages().first();
        tool.style = first.currentStyle();
        tool.width = first.currentWidth();
    }
    setTool(tool);
    followBook();
    becomeCurrent(m_book && !m_book->pages().isEmpty() ? 0 : -1);
}

void EditorSession::followBook()
{
    if (!m_book)
        return;
    connect(m_book.get(), &StoryBook::pagesInserted, this, &EditorSession::pagesInserted);
    connect(m_book.get(), &StoryBook::pagesRemoved, this, &EditorSession::pagesRemoved);
    connect(m_book.get(), &StoryBook::pageMoved, this, &EditorSession::pageMoved);
    connect(m_book.get(), &StoryBook::pagesReset, this, &EditorSession::pagesReset);
}

bool EditorSession::showPage(const std::shared_ptr<StoryPage> &page)
{
    const int index = m_book && page ? int(m_book->pages().indexOf(page)) : -1;
    if (index < 0)
        return false;
    if (page != m_currentPage)
        becomeCurrent(index);
    return true;
}

void EditorSession::becomeCurrent(int index)
{
    if (m_currentPage)
        disconnect(m_currentPage.get(), nullptr, this, nullptr);
    m_currentIndex = index;
    m_currentPage = index >= 0 ? m_book->pages().at(index) : nullptr;
    if (m_currentPage) {
        writeToolInto(*m_currentPage);
        connect(m_currentPage.get(), &StoryPage::contentChanged, this, &EditorSession::checkSaved);
    }
    Q_EMIT currentPageChanged();
}

void EditorSession::moveCurrentIndexTo(int index)
{
    // std::exchange hands back the old index, so the signal fires only on a real change.
    if (std::exchange(m_currentIndex, index) != index)
        Q_EMIT currentIndexChanged(index);
}

void EditorSession::pagesInserted(int first, int last)
{
    // Pages inserted at or before the current one push it down: with current 2 and pages 1 to 2
    // inserted, it becomes 2 + 2 - 1 + 1 = 4.
    if (m_currentPage && first <= m_currentIndex)
        moveCurrentIndexTo(m_currentIndex + last - first + 1);
}

void EditorSession::pagesRemoved(int first, int last)
{
    if (!m_currentPage)
        return;
    // All removed pages lie before the current one: with current 5 and pages 1 to 2 removed, it
    // becomes 3.
    if (m_currentIndex > last) {
        moveCurrentIndexTo(m_currentIndex - (last - first + 1));
        return;
    }
    if (m_currentIndex < first)
        return;
    // The page that took the removed one's place, or the last one left.
    const int remaining = int(m_book->pages().size());
    // With current 2 inside a removal of 1 to 3 and four pages left, min(1, 3) makes page 1
    // current.
    becomeCurrent(remaining > 0 ? std::min(first, remaining - 1) : -1);
}

void EditorSession::pageMoved(int from, int to)
{
    if (!m_currentPage)
        return;
    // A move from 1 to 3 with the current page at 2 shifts it to 1; a move from 3 to 1 shifts it
    // to 3.
    if (m_currentIndex == from)
        moveCurrentIndexTo(to);
    else if (from < m_currentIndex && m_currentIndex <= to)
        moveCurrentIndexTo(m_currentIndex - 1);
    else if (to <= m_currentIndex && m_currentIndex < from)
        moveCurrentIndexTo(m_currentIndex + 1);
}

// The pages were read afresh: the same page, read again, stays current.
void EditorSession::pagesReset()
{
    // Pages are matched by _id rather than by pointer, so the shown page stays current across a
    // reread that hands back other objects for the same pages.
    const QString shownId = m_currentPage ? m_currentPage->_id() : QString();
    const StoryBook::PageList &pages = m_book->pages();
    const auto again = std::find_if(pages.begin(), pages.end(),
                                    [&](const std::shared_ptr<StoryPage> &page) { return page->_id() == shownId; });
    if (again != pages.end())
        becomeCurrent(int(again - pages.begin()));
    else
        becomeCurrent(pages.isEmpty() ? -1 : 0);
}

void EditorSession::writeToolInto(StoryPage &page) const
{
    page.setCurrentStyle(m_tool.style);
    page.setCurrentWidth(m_tool.width);
    page.setCurrentColor(m_tool.color);
}

void EditorSession::setTool(const Tool &tool)
{
    // The new tool is stored either way; equal tools stop here, so no page write or toolChanged
    // follows.
    if (std::exchange(m_tool, tool) == tool)
        return;
    if (m_currentPage)
        writeToolInto(*m_currentPage);
    Q_EMIT toolChanged();
}

void EditorSession::choosePen(int style, int width)
{
    Tool tool = m_tool;
    tool.style = style;
    tool.width = width;
    setTool(tool);
}

void EditorSession::chooseShape(int style)
{
    changeTool(&Tool::style, style);
}

void EditorSession::chooseColor(int colorIndex)
{
    changeTool(&Tool::color, colorIndex);
}

void EditorSession::chooseTextFont(const QString &family)
{
    changeTool(&Tool::textFont, family);
}

void EditorSession::chooseTextColor(int colorIndex)
{
    changeTool(&Tool::textColor, colorIndex);
}

void EditorSession::chooseBackgroundColor(int colorIndex)
{
    if (m_currentPage)
        m_currentPage->setCurrentBackgroundColorWithColor(colorIndex);
}

void EditorSession::chooseBackgroundPicture(int index)
{
    if (m_currentPage)
        m_currentPage->setCurrentBgImagePathWithPath(QString::number(index));
}

void EditorSession::chooseBackgroundPhoto(const QImage &photo)
{
    if (m_currentPage && !photo.isNull())
        m_currentPage->setCurrentBgImageWithImage(photo);
}

void EditorSession::select(int itemIndex)
{
    if (m_currentPage)
        m_currentPage->setCurrentImageWithACurrentImage(itemIndex);
}

void EditorSession::clearSelection()
{
    select(-1);
}

void EditorSession::saveCurrentPage()
{
    if (!m_currentPage || !m_currentPage->changedSinceSaved())
        return;
    // Pictures of the page as it was; the exports make them again.
    for (const QString &path : {m_currentPage->cachedImagePath(), m_currentPage->videoFrameImagePath()}) {
        // A failed removal, such as of a file never written, is only logged, and saving goes on.
        if (!QFile::remove(path))
            qCDebug(lcEditor) << "Save page error.";
    }
    m_currentPage->save();
    PageRenderer::saveThumbnail(*m_currentPage);
    // checkSaved reports any write error. markSaved follows only a clean write, so a failed page
    // still counts as changed and the next save tries again.
    checkSaved();
    if (m_currentPage->writeError().isEmpty())
        m_currentPage->markSaved();
}

void EditorSession::checkSaved()
{
    if (!m_currentPage)
        return;
    const QString error = m_currentPage->writeError();
    if (error.isEmpty()) {
        m_saveFailureTold = false;
        return;
    }
    qCWarning(lcEditor) << "page not saved:" << error;
    // exchange marks the failure as told and returns whether it already was: repeated failures are
    // logged each time but signalled once.
    if (std::exchange(m_saveFailureTold, true))
        return;
    Q_EMIT saveFailed(SaveFailureMessage::forWriteError(error));
}
