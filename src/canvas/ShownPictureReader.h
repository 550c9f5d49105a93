#pragma once

#include <QImage>
#include <QString>

// Reads the picture files a page shows (item pictures, background pictures)
// at no more pixels than the page can show: a picture longer than
// maximumSide pixels is decoded reduced to that side, its proportions kept,
// and keeps its size in points through its device pixel ratio. So no picture
// is too large to show, however large its file.
class ShownPictureReader
{
public:
    // Twice the pixels of the longest page side at two pixels per point: a
    // picture stays sharp when a child enlarges it to fill the page.
    static constexpr int maximumSide = 4096;

    // The picture, or a null picture when the file cannot be read; the
    // reason is logged.
    static QImage read(const QString &path);
};
