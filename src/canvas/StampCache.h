#pragma once

#include "platform/DeviceProfile.h"

#include <QImage>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// The pencil's stamps: the texture tinted in a palette colour at the side a
// width index gives, made on first request and kept. A lookup of a stamp
// that exists allocates nothing and takes no lock. The stamps depend on the
// device profile; each profile has its own. Safe to use from several threads.
class StampCache
{
public:
    explicit StampCache(QImage texture);
    ~StampCache();

    // The stamp for a pencil width index (1 to 4) and a colour index; a
    // colour outside the palette is transparent and leaves the texture
    // untinted; a width outside 1 to 4 gives a null picture.
    QImage stamp(int widthIndex, int colorIndex);

private:
    static constexpr int widthCount = 4;
    static constexpr int transparentSlot = 29; // shared by every colour index outside the palette

    // Written once, before made is set; read freely after.
    struct Slot
    {
        QImage stamp;
        std::atomic<bool> made{false};
    };
    struct Table
    {
        explicit Table(const DeviceProfile &device) : profile(device) {}
        const DeviceProfile profile;
        std::array<std::array<Slot, transparentSlot + 1>, widthCount> slots;
    };

    QImage makeKept(int widthIndex, int slot, int colorIndex);
    Table &tableFor(const DeviceProfile &device);
    QImage makeStamp(int widthIndex, int colorIndex) const;

    QImage m_texture;
    std::mutex m_making;
    // Tables live as long as the cache, so a reader never sees one go.
    std::vector<std::unique_ptr<Table>> m_tables;
    std::atomic<Table *> m_current{nullptr};
};
