#pragma once

#include "export/BookExportFormat.h"
#include "export/ExportProgress.h"
#include "export/ExportResult.h"

#include <QString>

class StoryBook;

// The ways a book leaves the application, each run to its end through an
// ExportJob while the caller's event loop keeps turning: the book is read
// from its folder, the export's working folder in the temporary folder is
// emptied, progress is told (picture k of n), and the result carries the
// written file's path, or the reason there is none, and what was left out.
namespace BookExport {

// Author name + "_" + title + the format's extension ("" for the image
// sequence); characters that cannot stand in a file name are replaced.
QString generatedFileName(const StoryBook &book, BookExportFormat format);

// "<tmp>/<bundle id>/mp4/<author>_<title>.mp4", with the page clips
// "image_0.mov" ... beside it.
ExportResult exportBookAsVideo(const StoryBook &book, const ExportProgress &progress = {});
// Removes the book's page clips from the movie folder.
void cleanVideoFiles(const StoryBook &book);
// "<tmp>/<bundle id>/pdf/<author>_<title>.pdf".
ExportResult exportBookAsPDF(const StoryBook &book, const ExportProgress &progress = {});
// "<tmp>/<author>_<title>.zip", its pictures in "<tmp>/<bundle id>/zip".
ExportResult createZip(const StoryBook &book, const ExportProgress &progress = {});
// "<tmp>/<bundle id>/epub/<author>_<title>.epub".
ExportResult exportBookAsEpub(const StoryBook &book, const ExportProgress &progress = {});
// "<tmp>/<book id>.fablewick".
ExportResult exportBookAsPackage(const StoryBook &book, const ExportProgress &progress = {});

} // namespace BookExport
