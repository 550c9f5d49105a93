/*
 * Keeps a short most-recent-first list of page canvases, each beside a shared pointer to its page.
 * take finds a page by address and moves its entry to the front. keep puts a new entry at the
 * front and deletes canvases past capacity. forgetPagesNotIn and clear delete every canvas they
 * drop.
 */
#include "editor/RecentCanvases.h"

#include "canvas/PageCanvasWidget.h"

#include <algorithm>

RecentCanvases::~RecentCanvases()
{
    clear();
}

PageCanvasWidget *RecentCanvases::take(const StoryPage &page)
{
    const auto found = std::find_if(m_canvases.begin(), m_canvases.end(),
                                    [&page](const Kept &kept) { return kept.page.get() == &page; });
    if (found == m_canvases.end())
        return nullptr;
    // A canvas deleted elsewhere leaves a null QPointer; its entry is dropped and the page counts
    // as not kept.
    if (!found->canvas) {
        m_canvases.erase(found);
        return nullptr;
    }
    // Rotating [begin, found + 1) brings the found entry to the front and moves the more recent
    // ones back by one: A B C with C found gives C A B.
    std::rotate(m_canvases.begin(), found, found + 1);
    return m_canvases.front().canvas;
}

void RecentCanvases::keep(const std::shared_ptr<StoryPage> &page, PageCanvasWidget *canvas)
{
    m_canvases.insert(m_canvases.begin(), {page, canvas});
    while (int(m_canvases.size()) > capacity) {
        // The canvas goes before its page.
        delete m_canvases.back().canvas;
        m_canvases.pop_back();
    }
}

void RecentCanvases::forgetPagesNotIn(const QList<std::shared_ptr<StoryPage>> &pages)
{
    // stable_partition keeps the recent-first order of the surviving entries and gathers the
    // dropped ones at the end.
    const auto gone = std::stable_partition(m_canvases.begin(), m_canvases.end(),
                                            [&pages](const Kept &kept) { return pages.contains(kept.page); });
    for (auto it = gone; it != m_canvases.end(); ++it)
        delete it->canvas;
    m_canvases.erase(gone, m_canvases.end());
}

void RecentCanvases::clear()
{
    for (Kept &kept : m_canvases)
        delete kept.canvas;
    m_canvases.clear();
}
