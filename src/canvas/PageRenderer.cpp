#include "canvas/PageRenderer.h"

#include "canvas/StoryPageView.h"
#include "platform/DeviceProfile.h"
#include "store/StoryPage.h"

#include <QPainter>

QImage PageRenderer::render(StoryPage &page, qreal pixelsPerPoint)
{
    if (auto *shown = dynamic_cast<StoryPageView *>(page.display()))
        return shown->renderImage(pixelsPerPoint);
    StoryPageView view(page, pixelsPerPoint);
    return view.renderImage(pixelsPerPoint);
}

void PageRenderer::saveThumbnail(StoryPage &page)
{
    const int selection = page.currentImage();
    page.setCurrentImageWithACurrentImage(-1);
    const qreal scale = DeviceProfile::current().scale();
    const QSize pixels = (thumbnailSize * scale).toSize();
    // Drawn at the screen's scale, then squeezed to the thumbnail's shape.
    // (Drawn below one pixel per point, the scene leaves the items out.)
    const QImage picture = render(page, scale);
    QImage thumbnail(pixels, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    {
        QPainter painter(&thumbnail);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels)), picture, QRectF(picture.rect()));
    }
    thumbnail.setDevicePixelRatio(scale);
    page.setCurrentImageWithACurrentImage(selection);
    page.setCoverImageWithImage(thumbnail);
}
