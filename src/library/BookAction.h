#pragma once

#include <cstdint>

// What is to be done with a book: chosen in the book actions popover or the
// library's editing menu, carried out by the library or the author picker.
enum class BookAction : std::uint32_t {
    Read = 0,
    Edit = 1,
    Share = 2,
    Import = 3,
    Copy = 4,
    Move = 5,
    None = 6,
};
