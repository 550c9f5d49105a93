#pragma once

#include <functional>

// Told after each exported picture: done of total pictures (every page and the
// back page). The last call has done == total and comes when the file is
// finished. An ExportJob tells it from the thread that runs the export;
// BookExport hands it on on the calling thread.
using ExportProgress = std::function<void(int done, int total)>;
