#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace fwtest {

// A picture whose four quarters differ (red, green / blue, white), so any
// turn or mirror shows.
QImage quarterPicture(QSize size);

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

} // namespace fwtest
