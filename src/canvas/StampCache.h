#pragma once

#include "platform/DeviceProfile.h"

#include <QImage>

#include <array>

// The pencil's stamps: the texture tinted in a palette colour at the side a
// width index gives, made on first request and kept. A lookup of a stamp
// that exists allocates nothing. The stamps depend on the device profile;
// they are made afresh when it changes.
class StampCache
{
public:
    explicit StampCache(QImage texture);

    // The stamp for a pencil width index (1 to 4) and a colour index; a
    // colour outside the palette is transparent and leaves the texture
    // untinted; a width outside 1 to 4 gives a null picture.
    QImage stamp(int widthIndex, int colorIndex);

private:
    static constexpr int widthCount = 4;
    static constexpr int transparentSlot = 29; // shared by every colour index outside the palette

    QImage makeStamp(int widthIndex, int colorIndex) const;

    QImage m_texture;
    DeviceProfile m_profile;
    std::array<std::array<QImage, transparentSlot + 1>, widthCount> m_stamps;
};
