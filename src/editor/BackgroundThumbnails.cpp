#include "editor/BackgroundThumbnails.h"

#include "canvas/BrushPalette.h"

#include <QFileInfo>
#include <QImageReader>

QString BackgroundThumbnails::thumbnailPath(const QString &picturePath)
{
    if (picturePath.isEmpty())
        return {};
    const QFileInfo picture(picturePath);
    const QString suffix = picture.suffix();
    const QString base = picturePath.left(picturePath.size() - (suffix.isEmpty() ? 0 : suffix.size() + 1));
    return suffix.isEmpty() ? base + QStringLiteral("_th") : base + QStringLiteral("_th.") + suffix;
}

QImage BackgroundThumbnails::thumbnail(int index, int pixelSide)
{
    const QString path = thumbnailPath(BrushPalette::imageNameForIndex(index));
    if (path.isEmpty())
        return {};
    const QString key = path + QLatin1Char('@') + QString::number(pixelSide);
    auto cached = cache().constFind(key);
    if (cached != cache().constEnd())
        return *cached;
    const QImage image = readScaled(path, pixelSide);
    cache().insert(key, image);
    return image;
}

void BackgroundThumbnails::clearCache()
{
    cache().clear();
}

QImage BackgroundThumbnails::readScaled(const QString &path, int pixelSide)
{
    QImageReader reader(path);
    const QSize stored = reader.size();
    if (stored.isValid() && (stored.width() > pixelSide || stored.height() > pixelSide))
        reader.setScaledSize(stored.scaled(pixelSide, pixelSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

QHash<QString, QImage> &BackgroundThumbnails::cache()
{
    static QHash<QString, QImage> thumbnails;
    return thumbnails;
}
