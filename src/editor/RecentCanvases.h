#pragma once

#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

class PageCanvasWidget;
class QWidget;
class StoryPage;

// The canvases of the pages the editor showed last, the most recent first.
// Turning back to one of them shows it as it was left, its strokes already
// drawn at the screen's scale, instead of drawing the page again; only a few
// are kept, so memory stays the same however often the child turns pages.
class RecentCanvases
{
public:
    static constexpr int capacity = 3;

    RecentCanvases() = default;
    ~RecentCanvases();
    RecentCanvases(const RecentCanvases &) = delete;
    RecentCanvases &operator=(const RecentCanvases &) = delete;

    // The page's kept canvas, or none; found, it becomes the most recent.
    PageCanvasWidget *take(const StoryPage &page);
    // Keeps a new canvas of the page as the most recent, dropping the least
    // recent beyond the few kept.
    void keep(const std::shared_ptr<StoryPage> &page, PageCanvasWidget *canvas);
    // Drops the canvases of pages no longer in the list.
    void forgetPagesNotIn(const QList<std::shared_ptr<StoryPage>> &pages);
    void clear();
    int count() const { return int(m_canvases.size()); }

private:
    struct Kept
    {
        std::shared_ptr<StoryPage> page;
        QPointer<PageCanvasWidget> canvas;
    };

    std::vector<Kept> m_canvases;
};
