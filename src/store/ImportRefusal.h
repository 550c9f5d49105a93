#pragma once

// Why a book package was not imported, in the terms a person is told.
enum class ImportRefusal {
    None,
    Missing,     // the file is gone
    NotABook,    // not a zip, wrong layout, unsafe names, damaged
    TooLarge,    // too many files or too many bytes once unpacked
    NoRoom,      // not enough free space on the device
    CannotWrite, // the store's folders cannot be written
};
