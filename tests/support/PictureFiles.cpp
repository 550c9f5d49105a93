/*
 * Makes test pictures and picture files and measures what comes out of them. Generators paint
 * recognisable patterns (quarters, checkerboard), encoders turn images into PNG or JPEG bytes, and
 * two functions forge headers: one inserts an EXIF orientation block, one rewrites a PNG's stated
 * size. Readers sample quarter centres, compare colours within a tolerance and compute the grey
 * mean and spread over an area.
 */
#include "support/PictureFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <zlib.h>

namespace fwtest {

QImage quarterPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The bottom-right quarter is never painted, so it keeps this white.
    image.fill(Qt::white);
    QPainter painter(&image);
    // With an odd size the right and bottom parts get the extra pixel: width 5 gives two red
    // columns and three green ones.
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, size.width() - w, h, Qt::green);
    painter.fillRect(0, h, w, size.height() - h, Qt::blue);
    return image;
}

QImage checkerPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return picture;
}

Greys greysIn(const QImage &picture, const QRect &area)
{
    double sum = 0;
    double squares = 0;
    // The area is walked inclusively and must lie inside the picture and not be empty, since count
    // divides the sums.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double grey = qGray(picture.pixel(x, y));
            sum += grey;
            squares += grey * grey;
        }
    }
    const double count = double(area.width()) * area.height();
    const double mean = sum / count;
    // Spread is sqrt(E[g²] − mean²); rounding can push that difference slightly below zero, hence
    // the clamp.
    return {mean, std::sqrt(std::max(0.0, squares / count - mean * mean))};
}

QByteArray encodedPicture(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

QByteArray jpegWithOrientation(const QImage &image, quint16 exifOrientation)
{
    QByteArray jpeg = encodedPicture(image, "jpeg", 95);
    // APP1 "Exif": a big-endian TIFF header and one IFD holding the orientation entry.
    const char exif[] = {'\xFF', '\xE1', 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8,
                         0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1,
                         char(exifOrientation >> 8), char(exifOrientation & 0xFF), 0, 0, 0, 0, 0, 0};
    // Offset 2 puts the segment right after the JPEG start-of-image marker, before anything the
    // encoder wrote.
    jpeg.insert(2, exif, sizeof exif);
    return jpeg;
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Open truncates; the result is true only when every byte was written and flushed.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QList<QColor> quarterColours(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    // For an 8 × 8 image the samples are (2,2), (6,2), (2,6) and (6,6), the centre of each
    // quarter.
    return {image.pixelColor(w / 4, h / 4), image.pixelColor(3 * w / 4, h / 4), image.pixelColor(w / 4, 3 * h / 4),
            image.pixelColor(3 * w / 4, 3 * h / 4)};
}

bool closeColours(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QByteArray pngClaimingSize(quint32 width, quint32 height)
{
    QByteArray png = fwtest::encodedPicture(QImage(4, 4, QImage::Format_RGB32), "png");
    // The IHDR chunk: length(4) "IHDR"(4) width(4) height(4) ... CRC over type and data.
    const int ihdr = 8;
    auto putBigEndian = [&png](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((value >> (24 - 8 * i)) & 0xff);
    };
    putBigEndian(ihdr + 8, width);
    putBigEndian(ihdr + 12, height);
    // The CRC covers the 4-byte type plus 13 data bytes (17) and must be recomputed, or readers
    // reject the chunk before looking at the size.
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + ihdr + 4), 17));
    putBigEndian(ihdr + 21, crc);
    return png;
}

} // namespace fwtest
