#pragma once

#include <QImage>

#include <cstdint>

// Converts opaque 32-bit RGB pictures to 8-bit BT.709 YUV 4:2:0 in video
// range, with ordered dithering: the fraction each sample loses to 8 bits
// becomes a fine, even pattern instead of visible steps, so smooth
// gradients show no contour rings.
class DitheredYuvConverter
{
public:
    // picture: Format_RGB32 (or any format with opaque pixels in the same
    // layout) of an even width and height. The planes take width x height
    // luma samples and (width / 2) x (height / 2) of each chroma sample.
    static void convert(const QImage &picture, uint8_t *const planes[3], const int strides[3]);

private:
    static void convertLumaRow(const QRgb *row, int width, int y, uint8_t *luma);
    static void convertChromaRow(const QRgb *upper, const QRgb *lower, int width, int y, uint8_t *cb, uint8_t *cr);
};
