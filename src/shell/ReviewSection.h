#pragma once

#include <cstdint>

// The kinds of activity the review prompt counts, with their stored numbers.
enum class ReviewSection : std::int32_t {
    appOpened = 1,
    userAdded = 2,
    bookCreated = 3,
    bookSaved = 4,
    bookShared = 5,
};
