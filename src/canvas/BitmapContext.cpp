/*
 * Creates transparent offscreen bitmaps and keeps a per-thread stack of the open ones. The
 * constructor pushes, close pops, and current returns the top. m_open makes close run once, so
 * takeImage followed by the destructor removes the entry only once.
 */
#include "canvas/BitmapContext.h"

#include "platform/DeviceProfile.h"

#include <QtMath>

#include <algorithm>
#include <vector>

namespace {
thread_local std::vector<BitmapContext *> openBitmaps;

QImage transparentBitmap(QSizeF size, qreal scale)
{
    QImage image(pixelsCovering(size.width(), scale), pixelsCovering(size.height(), scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}
} // namespace

int pixelsCovering(qreal points, qreal scale)
{
    // For example, 10 points at scale 1.5 make 15.000…01 after float error; subtracting the noise
    // gives 15, not 16. 10.2 points give 15.3, which becomes 16. Negative lengths give 0.
    constexpr qreal roundingNoise = 1e-6;
    return std::max(0, qCeil(points * scale - roundingNoise));
}

BitmapContext::BitmapContext(QSizeF size, qreal scale)
    : m_size(size),
      m_image(transparentBitmap(size, scale > 0 ? scale : DeviceProfile::current().scale()))
{
    // A zero-size image cannot be painted, so the painter is not begun, but the bitmap is still
    // pushed as current.
    if (!m_image.isNull()) {
        m_painter.begin(&m_image);
        m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    }
    openBitmaps.push_back(this);
}

BitmapContext::~BitmapContext()
{
    close();
}

BitmapContext *BitmapContext::current()
{
    return openBitmaps.empty() ? nullptr : openBitmaps.back();
}

QImage BitmapContext::takeImage()
{
    close();
    return std::move(m_image);
}

void BitmapContext::close()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_painter.isActive())
        m_painter.end();
    // std::erase removes this bitmap wherever it sits, so bitmaps closed out of nesting order
    // leave the others in place.
    std::erase(openBitmaps, this);
}
