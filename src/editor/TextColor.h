#pragma once

#include <cstdint>

// The colours of text items, as their records keep them. The text tool offers
// TEXT_RED to TEXT_GRAY, one swatch each, tagged with the colour's value.
enum textColor : std::int32_t {
    TEXT_NONE = 0,
    TEXT_RED,
    TEXT_ORANGE,
    TEXT_YELLOW,
    TEXT_MAGENTA,
    TEXT_DARKBLUE,
    TEXT_LIGHTBLUE,
    TEXT_DARKGREEN,
    TEXT_LIGHTGREEN,
    TEXT_WHITE,
    TEXT_GRAY,
    TEXT_COUNT
};

// Whether a stored colour number has a swatch.
constexpr bool isSelectableTextColor(int value)
{
    return value > TEXT_NONE && value < TEXT_COUNT;
}
