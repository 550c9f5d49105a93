#include "canvas/PageRenderer.h"

#include "canvas/StoryPageView.h"
#include "platform/DeviceProfile.h"
#include "store/StoryPage.h"

namespace {
QImage renderThrough(StoryPageView &view, qreal pixelsPerPoint, QStringList *unreadablePictures)
{
    if (unreadablePictures)
        unreadablePictures->append(view.unreadablePictures());
    return view.renderImage(pixelsPerPoint);
}
} // namespace

QImage PageRenderer::render(StoryPage &page, qreal pixelsPerPoint, QStringList *unreadablePictures)
{
    if (auto *shown = dynamic_cast<StoryPageView *>(page.display()))
        return renderThrough(*shown, pixelsPerPoint, unreadablePictures);
    StoryPageView view(page, pixelsPerPoint);
    return renderThrough(view, pixelsPerPoint, unreadablePictures);
}

void PageRenderer::saveThumbnail(StoryPage &page)
{
    const int selection = page.currentImage();
    page.setCurrentImageWithACurrentImage(-1);
    const qreal scale = DeviceProfile::current().scale();
    // A page on a canvas is put together from the canvas's layers, ready at
    // the screen's scale, without drawing it again; any other is drawn at one
    // pixel per point. Reduced by averaging, thin strokes stay visible.
    const qreal drawnAt = dynamic_cast<StoryPageView *>(page.display()) ? scale : 1;
    QImage thumbnail = render(page, drawnAt)
                           .scaled((thumbnailSize * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    thumbnail.setDevicePixelRatio(scale);
    page.setCurrentImageWithACurrentImage(selection);
    page.setCoverImageWithImage(thumbnail);
}
