#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace fwtest {

// A picture whose four quarters differ (red, green / blue, white), so any
// turn or mirror shows.
QImage quarterPicture(QSize size);

// One-pixel black and white squares: drawn with fewer pixels than it has,
// only an average over each drawn pixel's area gives its even grey; sampled,
// it shows a moiré of black, white and grey patches.
QImage checkerPicture(QSize size);

// The grey levels over an area of a picture: their mean and standard deviation.
struct Greys {
    double mean = 0;
    double spread = 0;
};
Greys greysIn(const QImage &picture, const QRect &area);

// The picture encoded as a file of the given format ("png", "jpeg", ...);
// quality as QImageWriter takes it.
QByteArray encodedPicture(const QImage &image, const char *format, int quality = -1);

// A JPEG file whose metadata carries an EXIF orientation tag (1 ... 8).
QByteArray jpegWithOrientation(const QImage &image, quint16 exifOrientation);

// Writes bytes to a file; false when it could not be written.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

// The colour at the centre of each quarter: top left, top right, bottom left, bottom right.
QList<QColor> quarterColours(const QImage &image);

// Whether two colours differ by at most tolerance in every channel.
bool closeColours(const QColor &a, const QColor &b, int tolerance);

// A PNG file whose header claims the given size over 4 x 4 pixels.
QByteArray pngClaimingSize(quint32 width, quint32 height);

} // namespace fwtest
