#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// The thumbnails of the built-in background pictures, as the tools panel's
// picture grid shows them. Each is read once, already scaled to the grid's
// cell, and kept for the life of the process, so the panel opens at once
// every time after the first. Main thread only.
class BackgroundThumbnails
{
public:
    // The thumbnail file of a background picture: "_th" before the
    // extension ("Back/02_beach.png" -> "Back/02_beach_th.png").
    static QString thumbnailPath(const QString &picturePath);

    // The thumbnail of background list entry `index`, at most `pixelSide`
    // pixels on its longer side; null when it cannot be read.
    static QImage thumbnail(int index, int pixelSide);

    static void clearCache();

private:
    static QImage readScaled(const QString &path, int pixelSide);
    static QHash<QString, QImage> &cache();
};
