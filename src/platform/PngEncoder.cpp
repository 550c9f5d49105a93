/*
 * Encodes a picture as PNG bytes with libpng, collecting the output in a QByteArray through a
 * write callback. encodeQuickly converts to straight-alpha RGBA, creates the libpng structures and
 * hands them to encodeRows. encodeRows sets the header, the resolution when it is known, level-1
 * compression and no row filters, then writes each row. libpng returns errors by longjmp into
 * encodeRows, and encodeQuickly destroys the structures whether or not encoding succeeded.
 */
#include "platform/PngEncoder.h"

#include <png.h>

#include <csetjmp>

namespace {
constexpr int kCompressionLevel = 1;

// libpng calls this for each chunk of output; its io pointer is the QByteArray passed to
// png_set_write_fn.
void appendToBuffer(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data),
                                                           qsizetype(length));
}

// The output goes to memory, so there is nothing to flush.
void flushNothing(png_structp) {}

// libpng reports errors by longjmp; nothing here needs unwinding.
bool encodeRows(png_structp png, png_infop info, const QImage &rgba)
{
    // setjmp returns nonzero when libpng jumps back after an error; failure is then reported, and
    // the caller drops any bytes already appended.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Resolution is recorded only when both axes are known.
    if (rgba.dotsPerMeterX() > 0 && rgba.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, png_uint_32(rgba.dotsPerMeterX()), png_uint_32(rgba.dotsPerMeterY()),
                     PNG_RESOLUTION_METER);
    png_set_compression_level(png, kCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < rgba.height(); ++y)
        png_write_row(png, rgba.constScanLine(y));
    png_write_end(png, info);
    return true;
}
} // namespace

QByteArray PngEncoder::encodeQuickly(const QImage &image)
{
    if (image.isNull())
        return {};
    // RGBA8888 gives 4 bytes per pixel in R, G, B, A order, matching 8-bit PNG_COLOR_TYPE_RGBA, so
    // scan lines can be handed to libpng unchanged.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both creation failures: no write struct, or no info struct for it.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    QByteArray encoded;
    png_set_write_fn(png, &encoded, appendToBuffer, flushNothing);
    const bool done = encodeRows(png, info, rgba);
    png_destroy_write_struct(&png, &info);
    // A failed encode returns empty bytes rather than a truncated file.
    return done ? encoded : QByteArray();
}
