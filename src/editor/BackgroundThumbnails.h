#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// The thumbnails of the built-in background pictures, as the tools panel's
// picture grid shows them. Each is read once, on a worker thread, already
// scaled to the grid's cell, and kept for the life of the process: the grid
// shows at once, its pictures arrive as they are read, and every later
// opening finds them ready. Asked for and answered on the main thread.
class BackgroundThumbnails
{
public:
    using Delivery = std::function<void(const QImage &thumbnail)>;

    // The thumbnail file of a background picture: "_th" before the
    // extension ("Back/02_beach.png" -> "Back/02_beach_th.png").
    static QString thumbnailPath(const QString &picturePath);

    // Hands the thumbnail of background list entry `index`, at most
    // `pixelSide` pixels on its longer side, to `deliver`: at once when it is
    // kept, else once it is read, unless `receiver` is gone by then. A
    // thumbnail that cannot be read arrives null.
    static void request(int index, int pixelSide, QObject *receiver, const Delivery &deliver);

    static void clearCache();
    // Thumbnails being read now.
    static int readingCount() { return int(waiting().size()); }

private:
    struct Waiting
    {
        QPointer<QObject> receiver;
        Delivery deliver;
    };

    static QImage readScaled(const QString &path, int pixelSide);
    static void arrived(const QString &key, const QImage &image);
    static QHash<QString, QImage> &cache();
    static QHash<QString, QList<Waiting>> &waiting();
};
