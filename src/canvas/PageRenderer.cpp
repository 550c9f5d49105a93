#include "canvas/PageRenderer.h"

#include "canvas/StoryPageView.h"
#include "store/StoryPage.h"

QImage PageRenderer::render(StoryPage &page, qreal pixelsPerPoint)
{
    if (auto *shown = dynamic_cast<StoryPageView *>(page.observer()))
        return shown->renderImage(pixelsPerPoint);
    PageObserver *previous = page.observer();
    QImage picture;
    {
        StoryPageView view(page, pixelsPerPoint);
        picture = view.renderImage(pixelsPerPoint);
    }
    page.setObserver(previous);
    return picture;
}
