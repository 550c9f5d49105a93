#include "canvas/PictureCompleteness.h"

#include <QtEndian>

#include <cstdlib>

namespace {
constexpr uchar jpegMarkerStart = 0xFF;
constexpr uchar startOfImage = 0xD8;
constexpr uchar endOfImage = 0xD9;
constexpr uchar startOfScan = 0xDA;

// Markers that stand alone, without a length: TEM and RST0 ... RST7.
bool isStandaloneMarker(uchar marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

uchar byteAt(QByteArrayView data, qsizetype index)
{
    return uchar(data[index]);
}

quint32 littleEndian32(QByteArrayView data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.data() + offset);
}

quint16 littleEndian16(QByteArrayView data, qsizetype offset)
{
    return qFromLittleEndian<quint16>(data.data() + offset);
}
} // namespace

bool PictureCompleteness::isComplete(QByteArrayView fileData, const QByteArray &format)
{
    if (format == "jpeg" || format == "jpg")
        return jpegIsComplete(fileData);
    if (format == "bmp")
        return bmpIsComplete(fileData);
    return true;
}

// Walks the segments before the first scan by their lengths (so an embedded
// thumbnail's end marker is skipped), then looks for the end-of-image marker
// after it: inside the compressed data a 0xFF byte is always followed by 0x00
// or a restart marker, so the pair FF D9 only appears where the image ends.
bool PictureCompleteness::jpegIsComplete(QByteArrayView data)
{
    if (data.size() < 4 || byteAt(data, 0) != jpegMarkerStart || byteAt(data, 1) != startOfImage)
        return false;
    qsizetype position = 2;
    while (position + 4 <= data.size()) {
        if (byteAt(data, position) != jpegMarkerStart)
            return false;
        const uchar marker = byteAt(data, position + 1);
        if (marker == jpegMarkerStart || isStandaloneMarker(marker)) {
            position += marker == jpegMarkerStart ? 1 : 2;
            continue;
        }
        if (marker == endOfImage)
            return false;
        const qsizetype segmentEnd = position + 2 + qFromBigEndian<quint16>(data.data() + position + 2);
        if (marker == startOfScan) {
            const char end[] = {char(jpegMarkerStart), char(endOfImage)};
            return data.indexOf(QByteArrayView(end, 2), segmentEnd) >= 0;
        }
        position = segmentEnd;
    }
    return false;
}

// Uncompressed bitmaps must hold every row their header declares; compressed
// (run-length) ones are left to the decoder.
bool PictureCompleteness::bmpIsComplete(QByteArrayView data)
{
    constexpr qsizetype infoHeaderEnd = 54;
    constexpr quint32 uncompressed = 0;
    constexpr quint32 bitFields = 3;
    constexpr qint64 largestSide = 1 << 20;
    if (data.size() < infoHeaderEnd || littleEndian32(data, 14) < 40)
        return true;
    const qint64 pixelOffset = littleEndian32(data, 10);
    const qint64 width = qint32(littleEndian32(data, 18));
    const qint64 height = std::abs(qint64(qint32(littleEndian32(data, 22))));
    const qint64 bitsPerPixel = littleEndian16(data, 28);
    const quint32 compression = littleEndian32(data, 30);
    if ((compression != uncompressed && compression != bitFields) || width <= 0 || width > largestSide ||
        height > largestSide)
        return true;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return data.size() >= pixelOffset + rowBytes * height;
}
