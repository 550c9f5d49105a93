#pragma once


#include <QSize>
#include <QString>

class ExportRun;
class ExportSource;

// Turns a book into a movie: one H.264 clip per page and one for the back
// page ("image_<i>.mov" in the working folder), each showing its picture for
// the page's duration, then the movie built from the clips and the
// narrations. Pages are drawn on worker threads, several at once, while the
// calling thread encodes the frames in order and another thread encodes the
// sound; the call returns when everything is written, has failed or was
// cancelled.
class MovieExporter
{
public:
    // False, with the reason told to run, when the movie could not be written.
    static bool exportMovie(ExportSource &source, QSize frameSize, const QString &folder,
                            const QString &moviePath, ExportRun &run);

    static QString clipPath(const QString &folder, int index);
};
