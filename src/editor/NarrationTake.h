#pragma once

#include <QString>

// One recording made into a file of its own, as the recorder left it.
struct NarrationTake {
    QString path;
    double seconds = 0;
    // The file was finished and closed without an error.
    bool written = false;
};
