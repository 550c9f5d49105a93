#include "canvas/StampCache.h"

#include "canvas/BitmapContext.h"
#include "canvas/BrushPalette.h"
#include "store/StoryPage.h"

StampCache::StampCache(QImage texture) : m_texture(std::move(texture)), m_profile(DeviceProfile::current())
{
}

QImage StampCache::stamp(int widthIndex, int colorIndex)
{
    if (widthIndex < 1 || widthIndex > widthCount)
        return {};
    if (m_profile != DeviceProfile::current()) {
        m_profile = DeviceProfile::current();
        m_stamps = {};
    }
    const bool inPalette = colorIndex >= 0 && colorIndex < BrushPalette::colorCount;
    QImage &slot = m_stamps[widthIndex - 1][inPalette ? colorIndex : transparentSlot];
    if (slot.isNull())
        slot = makeStamp(widthIndex, colorIndex);
    return slot;
}

QImage StampCache::makeStamp(int widthIndex, int colorIndex) const
{
    const float ratio = StoryPage::contentScaleRatio();
    const int side = int(float(BrushPalette::pencilStampSide(widthIndex)) * ratio);
    const QRectF square(0, 0, side, side);
    BitmapContext bitmap(square.size(), 0);
    QPainter &painter = bitmap.painter();
    painter.drawImage(square, m_texture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(square, BrushPalette::colorForIndex(colorIndex));
    return bitmap.takeImage();
}
