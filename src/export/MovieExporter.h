#pragma once

#include "export/ExportProgress.h"

#include <QSize>
#include <QString>

class ExportSource;

// Turns a book into a movie: one H.264 clip per page and one for the back
// page ("image_<i>.mov" in the working folder), each showing its picture for
// the page's duration, then the movie built from the clips and the
// narrations. Pages are drawn on the calling thread while the previous
// frame is composed and encoded on another, and the sound is encoded on a
// third; the call returns when everything is written or has failed.
class MovieExporter
{
public:
    // False when the movie could not be written; failures are logged.
    static bool exportMovie(ExportSource &source, QSize frameSize, const QString &folder,
                            const QString &moviePath, const ExportProgress &progress = {});

    static QString clipPath(const QString &folder, int index);
};
