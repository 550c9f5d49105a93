/*
 * Loads a picked picture file through one checking and decoding path, with the page and portrait
 * entry points supplying how large to decode and how to finish the bitmap. load refuses a file in
 * a fixed order: unopenable, too many bytes, content not in an accepted format, unreadable size,
 * too many pixels, then structurally incomplete. Only after all of these checks is anything
 * decoded, already at the reduced size and with the orientation tag kept aside. Every refusal
 * comes back as a Result with a null image, which reasonText turns into a sentence.
 */
#include "canvas/PickedPictureLoader.h"

#include "canvas/PictureCompleteness.h"
#include "canvas/PictureHelpers.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {
bool isAcceptedFormat(const QByteArray &format)
{
    // Compared exactly against the lowercase names that QImageReader::format reports.
    static const QByteArray accepted[] = {"png", "jpeg", "jpg", "webp", "bmp", "gif"};
    return std::find(std::begin(accepted), std::end(accepted), format) != std::end(accepted);
}

// The whole file's bytes for the completeness check, mapped rather than read
// where the file system allows it.
QByteArray fileBytes(QFile &file)
{
    // fromRawData keeps the mapped bytes without copying them, so they stay usable only while the
    // file stays open and mapped, as it does for the rest of load.
    if (uchar *mapped = file.map(0, file.size()))
        return QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), file.size());
    // The reader shares this device, so its read position is put back after the whole file has
    // been read.
    const qint64 readPosition = file.pos();
    file.seek(0);
    QByteArray bytes = file.readAll();
    file.seek(readPosition);
    return bytes;
}
} // namespace

PickedPictureLoader::Result PickedPictureLoader::loadForPage(const QString &path)
{
    return load(
        path, [](QSize stored) { return boundedSize(stored, PictureHelpers::maximumPhotoSide); },
        [](const Picture &stored) { return pagePictureFromPicture(stored); });
}

QImage PickedPictureLoader::pagePictureFromPicture(const Picture &picture)
{
    return PictureHelpers::rotateImage(picture).bitmap();
}

PickedPictureLoader::Result PickedPictureLoader::loadPortrait(const QString &path, qreal scale)
{
    // Rounded up so the decoded picture covers the portrait fully: at scale 2 the side is 632
    // pixels.
    const int side = int(std::ceil(portraitSide * scale));
    return load(
        path, [side](QSize stored) { return coveringSize(stored, side); },
        [scale](const Picture &stored) { return portraitFromPicture(stored, scale); });
}

QImage PickedPictureLoader::portraitFromPicture(const Picture &picture, qreal scale)
{
    const qreal pixels = portraitSide * scale;
    QImage portrait = PictureHelpers::scaledImage(picture, QSizeF(pixels, pixels));
    portrait.setDevicePixelRatio(scale);
    return portrait;
}

QString PickedPictureLoader::reasonText(Failure failure)
{
    switch (failure) {
    case Failure::None:
        break;
    case Failure::Unreadable:
        return tr("The file could not be opened.");
    case Failure::NotAPicture:
        return tr("This file is not a picture. Choose a PNG, JPEG, WebP, BMP or GIF picture.");
    case Failure::Damaged:
        return tr("This picture is damaged or incomplete.");
    case Failure::TooLarge:
        return tr("This picture is too large. Choose a picture of at most 100 megapixels.");
    }
    return {};
}

// Everything about the file is checked from its header and structure before
// any pixel is decoded, so a bad or enormous file costs next to nothing.
PickedPictureLoader::Result PickedPictureLoader::load(const QString &path, const DecodeSize &decodeSize,
                                                      const Finish &finish)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Failure::Unreadable};
    if (file.size() > maximumFileBytes)
        return {{}, Failure::TooLarge};
    // Read from the device, so the format comes from the content whatever the file is named.
    QImageReader reader(&file);
    const QByteArray format = reader.format();
    if (!isAcceptedFormat(format))
        return {{}, Failure::NotAPicture};
    const QSize stored = reader.size();
    // isEmpty is true when either side is zero or negative, which includes a size the reader could
    // not determine.
    if (stored.isEmpty())
        return {{}, Failure::Damaged};
    // The product is taken in 64 bits, because 50000 × 50000 overflows int; 20000 × 20000 is 400
    // million pixels and is refused.
    if (qint64(stored.width()) * stored.height() > maximumPixels)
        return {{}, Failure::TooLarge};
    if (!PictureCompleteness::isComplete(fileBytes(file), format))
        return {{}, Failure::Damaged};

    // The pixels stay as stored, so the decode size refers to the stored sides, and the
    // orientation travels separately in the Picture.
    reader.setAutoTransform(false);
    const QSize decoded = decodeSize(stored);
    if (decoded != stored)
        reader.setScaledSize(decoded);
    const QImage bitmap = reader.read();
    if (bitmap.isNull())
        return {{}, Failure::Damaged};
    return {finish(Picture(bitmap, orientationFromTransformation(reader.transformation()))), Failure::None};
}

QSize PickedPictureLoader::boundedSize(QSize storedSize, int longestSide)
{
    const int longest = std::max(storedSize.width(), storedSize.height());
    if (longest <= longestSide)
        return storedSize;
    // expandedTo keeps a very thin picture at one pixel or more on a side that would otherwise
    // scale down to zero.
    return storedSize.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QSize PickedPictureLoader::coveringSize(QSize storedSize, int side)
{
    const int shortest = std::min(storedSize.width(), storedSize.height());
    if (shortest <= side)
        return storedSize;
    // The shorter side lands on side and the longer side overflows it: a 4000 × 3000 picture with
    // side 632 is decoded at 842 × 632.
    return storedSize.scaled(side, side, Qt::KeepAspectRatioByExpanding);
}
