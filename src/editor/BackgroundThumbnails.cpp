/*
 * Reads background thumbnails off the main thread and keeps them in one process-wide cache keyed
 * by path and size. request answers from the cache at once. Otherwise it queues the caller under
 * the key and starts a read on a two-thread pool, but only for the first caller of that key.
 * arrived is queued back to the main thread; it caches the image and hands it to each waiter whose
 * receiver still exists. The waiting table therefore doubles as the set of reads in flight.
 */
#include "editor/BackgroundThumbnails.h"

#include "canvas/BrushPalette.h"
#include "shell/BackgroundWork.h"
#include "shell/WorkerPool.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

QString BackgroundThumbnails::thumbnailPath(const QString &picturePath)
{
    if (picturePath.isEmpty())
        return {};
    const QString suffix = QFileInfo(picturePath).suffix();
    // A name with no extension gets "_th" appended to the whole name.
    if (suffix.isEmpty())
        return picturePath + QStringLiteral("_th");
    return picturePath.left(picturePath.size() - suffix.size() - 1) + QStringLiteral("_th.") + suffix;
}

void BackgroundThumbnails::request(int index, int pixelSide, QObject *receiver, const Delivery &deliver)
{
    const QString path = thumbnailPath(BrushPalette::imageNameForIndex(index));
    if (path.isEmpty()) {
        deliver({});
        return;
    }
    // The size is part of the key, so one picture asked for at 84 and at 168 pixels is read and
    // kept twice.
    const QString key = path + QLatin1Char('@') + QString::number(pixelSide);
    if (const auto kept = cache().constFind(key); kept != cache().constEnd()) {
        deliver(*kept);
        return;
    }
    // Tested before the append, because operator[] creates the entry and would make every request
    // look already started.
    const bool alreadyReading = waiting().contains(key);
    waiting()[key].append({receiver, deliver});
    if (alreadyReading)
        return;
    static WorkerPool readers(2);
    BackgroundWork::start(&readers, [key, path, pixelSide] {
        const QImage image = readScaled(path, pixelSide);
        // The result goes through the main thread's event loop, so cache and waiting are only
        // touched there.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [key, image] { arrived(key, image); },
                                  Qt::QueuedConnection);
    });
}

void BackgroundThumbnails::arrived(const QString &key, const QImage &image)
{
    cache().insert(key, image);
    const QList<Waiting> receivers = waiting().take(key);
    for (const Waiting &entry : receivers) {
        if (entry.receiver)
            entry.deliver(image);
    }
}

void BackgroundThumbnails::clearCache()
{
    cache().clear();
}

// Runs on a worker thread: touches nothing but its arguments.
QImage BackgroundThumbnails::readScaled(const QString &path, int pixelSide)
{
    QImageReader reader(path);
    const QSize stored = reader.size();
    // Only shrinks: a picture already within pixelSide is read at its own size, and expandedTo
    // keeps a very thin picture at least one pixel on each side.
    if (stored.isValid() && (stored.width() > pixelSide || stored.height() > pixelSide))
        reader.setScaledSize(stored.scaled(pixelSide, pixelSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

QHash<QString, QImage> &BackgroundThumbnails::cache()
{
    static QHash<QString, QImage> thumbnails;
    return thumbnails;
}

QHash<QString, QList<BackgroundThumbnails::Waiting>> &BackgroundThumbnails::waiting()
{
    static QHash<QString, QList<Waiting>> receivers;
    return receivers;
}
