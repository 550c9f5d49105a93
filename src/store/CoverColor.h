#pragma once

#include <cstdint>

// The cover designs of books; the book editor offers the ten values 1 to 10.
enum class CoverColor : std::uint32_t {
    Color1 = 1, Color2, Color3, Color4, Color5, Color6, Color7, Color8, Color9, Color10
};

// Written for a book whose colour is unknown, so its entry stays valid.
inline constexpr int kDefaultCoverColor = 1;
