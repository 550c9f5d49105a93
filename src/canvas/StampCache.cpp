/*
 * Keeps pencil stamps in per-profile tables of slots, so a stamp already made is found without
 * locking. stamp first tries the current table lock-free. On a miss it calls makeKept, which under
 * the mutex uses tableFor to pick or create the current profile's table, makes the stamp at most
 * once and publishes it by setting the slot's flag.
 */
#include "canvas/StampCache.h"

#include "canvas/BitmapContext.h"
#include "canvas/BrushPalette.h"
#include "store/StoryPage.h"

#include <algorithm>

StampCache::StampCache(QImage texture) : m_texture(std::move(texture))
{
}

StampCache::~StampCache() = default;

QImage StampCache::stamp(int widthIndex, int colorIndex)
{
    if (widthIndex < 1 || widthIndex > widthCount)
        return {};
    const bool inPalette = colorIndex >= 0 && colorIndex < BrushPalette::colorCount;
    // Every colour index outside the palette shares slot 29.
    const int slot = inPalette ? colorIndex : transparentSlot;
    const Table *table = m_current.load(std::memory_order_acquire);
    // If there is no table yet, or the table belongs to another profile, control falls through to
    // makeKept, which also makes the current profile's table the one read here.
    if (table && table->profile == DeviceProfile::current()) {
        const Slot &kept = table->slots[widthIndex - 1][slot];
        if (kept.made.load(std::memory_order_acquire))
            return kept.stamp;
    }
    return makeKept(widthIndex, slot, colorIndex);
}

QImage StampCache::makeKept(int widthIndex, int slot, int colorIndex)
{
    const std::lock_guard lock(m_making);
    Slot &kept = tableFor(DeviceProfile::current()).slots[widthIndex - 1][slot];
    // Another thread may have made it while this one waited.
    if (!kept.made.load(std::memory_order_relaxed)) {
        kept.stamp = makeStamp(widthIndex, colorIndex);
        // This release store pairs with the acquire load in stamp, so a reader that sees made also
        // sees the finished stamp.
        kept.made.store(true, std::memory_order_release);
    }
    return kept.stamp;
}

StampCache::Table &StampCache::tableFor(const DeviceProfile &device)
{
    auto found = std::find_if(m_tables.begin(), m_tables.end(),
                              [&](const std::unique_ptr<Table> &table) { return table->profile == device; });
    if (found == m_tables.end())
        found = m_tables.insert(m_tables.end(), std::make_unique<Table>(device));
    // Published even when the table already existed, so after a profile switch later lookups move
    // to its table.
    m_current.store(found->get(), std::memory_order_release);
    return **found;
}

QImage StampCache::makeStamp(int widthIndex, int colorIndex) const
{
    const float ratio = StoryPage::contentScaleRatio();
    // The scaled side is truncated to whole pixels.
    const int side = int(float(BrushPalette::pencilStampSide(widthIndex)) * ratio);
    const QRectF square(0, 0, side, side);
    BitmapContext bitmap(square.size(), 0);
    QPainter &painter = bitmap.painter();
    painter.drawImage(square, m_texture);
    // SourceAtop paints the colour only where the texture already has coverage and keeps the
    // texture's alpha, so the stamp keeps the texture's shape.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(square, BrushPalette::colorForIndex(colorIndex));
    return bitmap.takeImage();
}
