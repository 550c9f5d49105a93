/*
 * Shows one sticker's thumbnail, which comes from the shared thumbnail cache, possibly later.
 * showSticker sets the accessible name and tool tip, clears the old picture and asks the cache for
 * a square thumbnail sized in device pixels. The delivery callback stores the image through
 * setThumbnail, which repaints. The item may be reused for another sticker before a delivery
 * arrives, so the callback compares the path it asked for with the current one. paintEvent fits
 * the thumbnail into stickerImageRect() and dims it while the item is pressed.
 */
#include "editor/StoryStickerItem.h"

#include "editor/StickerCatalogModel.h"
#include "editor/StickerCatalogNames.h"
#include "platform/DeviceProfile.h"
#include "shell/ThumbnailCache.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr int tabletSide = 100;
constexpr int phoneSide = 75;
constexpr qreal focusCornerRadius = 8;
constexpr qreal pressedOpacity = 0.7;
} // namespace

QSize StoryStickerItem::deviceSize()
{
    const int side = DeviceProfile::current().isTablet() ? tabletSide : phoneSide;
    return {side, side};
}

StoryStickerItem::StoryStickerItem(QWidget *parent) : FeedbackButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    resize(deviceSize());
}

void StoryStickerItem::showSticker(const QString &stickerPath)
{
    // The same path keeps the current thumbnail or the pending request and makes no new request.
    if (stickerPath == m_stickerPath)
        return;
    m_stickerPath = stickerPath;
    m_thumbnailPath = StickerCatalogModel::thumbnailPath(stickerPath);
    const QString name = StickerCatalogNames::shown(StickerCatalogModel::stickerName(stickerPath));
    setAccessibleName(tr("Sticker: %1").arg(name));
    setToolTip(name);
    // Cleared at once so the previous sticker doesn't show while the new one loads.
    setThumbnail({});
    // The side in device pixels, rounded up. For example, a phone's 75 points at scale 2.5 give
    // 187.5, so 188.
    const int pixels = int(std::ceil(deviceSize().width() * DeviceProfile::current().scale()));
    // A delivery for the sticker this item showed before it was reused is
    // not shown.
    ThumbnailCache::shared().deliver(m_thumbnailPath, QSize(pixels, pixels), ThumbnailCache::fitted(), this,
                                     [this, wanted = m_thumbnailPath](const QImage &thumbnail) {
                                         // `wanted` is captured by value, so it keeps this
                                         // request's path even after m_thumbnailPath changes.
                                         if (wanted == m_thumbnailPath)
                                             setThumbnail(thumbnail);
                                     });
}

void StoryStickerItem::setThumbnail(const QImage &thumbnail)
{
    m_thumbnail = thumbnail;
    update();
}

QRect StoryStickerItem::stickerImageRect() const
{
    if (DeviceProfile::current().isTablet())
        return rect();
    return QRect(QPoint(0, 0), QSize(phoneSide, phoneSide));
}

void StoryStickerItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintLayer(painter);
    if (!m_thumbnail.isNull()) {
        const QRectF frame(stickerImageRect());
        // Scaled to fit with its proportions kept. For example, a 200 x 100 thumbnail in a 75 x 75
        // frame becomes 75 x 37.5 and is then centred.
        QRectF target(QPointF(), QSizeF(m_thumbnail.size()).scaled(frame.size(), Qt::KeepAspectRatio));
        target.moveCenter(frame.center());
        // While the item is pressed, the picture is drawn at 0.7 of the painter's current opacity.
        if (isDown())
            painter.setOpacity(painter.opacity() * pressedOpacity);
        painter.drawImage(target, m_thumbnail);
    }
    paintFocusRing(painter, focusCornerRadius);
}
