#pragma once

#include <cstdint>

// What a book is exported as; the raw values are part of the share flow.
enum class BookExportFormat : std::uint32_t {
    Movie = 100,         // ".mp4"
    ImageSequence = 101, // announced to the share sheet; has no file name
    PDF = 102,           // ".pdf"
    Zip = 103,           // the image-sequence archive, ".zip"
    BookPackage = 104,   // ".fablewick"
    Epub = 105,          // the read-aloud e-book, ".epub"
};
