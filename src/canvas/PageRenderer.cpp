#include "canvas/PageRenderer.h"

#include "canvas/StoryPageView.h"
#include "platform/DeviceProfile.h"
#include "store/StoryPage.h"

#include <QPainter>

#include <algorithm>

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
    const QSize pixels = (thumbnailSize * scale).toSize();
    auto *shown = dynamic_cast<StoryPageView *>(page.display());
    QImage thumbnail = shown ? reducedFromView(*shown, scale, pixels) : drawnSmall(page, scale, pixels);
    thumbnail.setDevicePixelRatio(scale);
    page.setCurrentImageWithACurrentImage(selection);
    page.setCoverImageWithImage(thumbnail);
}

// The view keeps its layers ready at the screen's scale: put together at that
// scale and reduced by averaging, the page is not drawn again.
QImage PageRenderer::reducedFromView(StoryPageView &view, qreal screenScale, QSize pixels)
{
    return view.renderImage(screenScale)
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Drawn at the thumbnail's height, then squeezed to its shape.
QImage PageRenderer::drawnSmall(StoryPage &page, qreal screenScale, QSize pixels)
{
    const QSizeF pageSize = StoryPage::pageRect().size();
    const qreal reduction = std::max(thumbnailSize.width() / pageSize.width(), thumbnailSize.height() / pageSize.height());
    const QImage picture = render(page, screenScale * reduction);
    QImage thumbnail(pixels, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels)), picture, QRectF(picture.rect()));
    return thumbnail;
}
