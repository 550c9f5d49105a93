/*
 * Turns stored pictures into upright, size-bounded bitmaps, draws a picture so it covers a target
 * size, and renders a text view's contents as an image. rotateImage uses uprightBounds to choose
 * the output size, then draws the picture into a bitmap of exactly those bounds.
 */
#include "canvas/PictureHelpers.h"

#include "canvas/BitmapContext.h"
#include "canvas/TextPicture.h"
#include "platform/Logging.h"
#include "shell/StoryUtils.h"

#include <QTextEdit>

#include <algorithm>

namespace {
// The stored bitmap's size bounded to the largest photo side, then turned
// as the orientation turns it.
QSizeF uprightBounds(QSize pixels, PictureOrientation orientation)
{
    const qreal w = pixels.width();
    const qreal h = pixels.height();
    QSizeF bounds(w, h);
    const qreal limit = PictureHelpers::maximumPhotoSide;
    // Scaling starts only when a side is above the limit. The longer side becomes 2048 and the
    // other keeps the ratio: 4000x3000 has a ratio of 1.333 and gives 2048x1536, which a
    // quarter-turn orientation then transposes to 1536x2048.
    if (w > limit || h > limit) {
        const qreal ratio = w / h;
        bounds = ratio > 1 ? QSizeF(limit, limit / ratio) : QSizeF(limit * ratio, limit);
    }
    return swapsSides(orientation) ? bounds.transposed() : bounds;
}
} // namespace

Picture PictureHelpers::rotateImage(const Picture &picture)
{
    // The orientation is checked before the null check, so an out-of-range orientation is logged
    // even for a null picture.
    if (!uprightTransform(picture.orientation(), picture.pixelSize())) {
        qCCritical(lcCanvas, "Invalid image orientation");
        return {};
    }
    if (picture.isNull())
        return {};
    const QSizeF bounds = uprightBounds(picture.pixelSize(), picture.orientation());
    BitmapContext bitmap(bounds);
    picture.draw(bitmap.painter(), QRectF(QPointF(0, 0), bounds));
    return Picture(bitmap.takeImage(), bounds);
}

QImage PictureHelpers::scaledImage(const Picture &picture, QSizeF toSize)
{
    BitmapContext bitmap(toSize);
    const QSizeF size = picture.size();
    // A null or empty picture, or an empty target, leaves the bitmap as BitmapContext created it.
    if (!picture.isNull() && !size.isEmpty() && !toSize.isEmpty()) {
        // The smaller ratio makes the drawn rectangle cover toSize. For a 400x200 picture into
        // 100x100 the ratios are 4 and 2, so the picture is drawn 200x100 at origin (-50, 0) and
        // the side strips fall outside the bitmap.
        const qreal ratio = std::min(size.width() / toSize.width(), size.height() / toSize.height());
        const QSizeF drawn = size / ratio;
        const QPointF origin((toSize.width() - drawn.width()) / 2, (toSize.height() - drawn.height()) / 2);
        picture.draw(bitmap.painter(), QRectF(origin, drawn));
    }
    return bitmap.takeImage();
}

QImage PictureHelpers::imageFromTextView(const QTextEdit &textView)
{
    return TextPicture::render(textView.toPlainText(), textView.font(), textView.palette().color(QPalette::Text),
                               textView.width(), int(StoryUtils::screenHeight()));
}
