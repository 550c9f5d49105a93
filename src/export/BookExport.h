#pragma once

#include "export/BookExportFormat.h"
#include "export/ExportProgress.h"

#include <QString>

class StoryBook;

// The three ways a book leaves the application. Each loads the book's pages
// afresh, empties its working folder in the temporary folder, reports
// progress (picture k of n) and returns the path of the file it wrote, also
// when writing failed (the failure is logged). One export at a time.
namespace BookExport {

// Author name + "_" + title + the format's extension ("" for the image
// sequence); characters that cannot stand in a file name are replaced.
QString generatedFileName(const StoryBook &book, BookExportFormat format);

// "<tmp>/<bundle id>/mp4/<author>_<title>.mp4", with the page clips
// "image_0.mov" ... beside it.
QString exportBookAsVideo(StoryBook &book, const ExportProgress &progress = {});
// Removes the book's page clips from the movie folder.
void cleanVideoFiles(const StoryBook &book);
// "<tmp>/<bundle id>/pdf/<author>_<title>.pdf".
QString exportBookAsPDF(StoryBook &book, const ExportProgress &progress = {});
// "<tmp>/<author>_<title>.zip", its pictures in "<tmp>/<bundle id>/zip".
QString createZip(StoryBook &book, const ExportProgress &progress = {});

} // namespace BookExport
