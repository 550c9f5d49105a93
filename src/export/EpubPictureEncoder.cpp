/*
 * Encodes a frame as JPEG through Qt and as PNG through libpng, and keeps the smaller file. libpng
 * errors longjmp back to the setjmp in epubPngRows, which turns them into a false result. The
 * write callback raises such an error itself once the output reaches its limit, so an oversized
 * PNG is abandoned partway through. The same row writer encodes either every row or only sampled
 * bands, and smaller uses the sample to extrapolate the whole PNG's size before deciding whether
 * to make it.
 */
#include "export/EpubPictureEncoder.h"

#include <QBuffer>
#include <QImageWriter>

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <limits>

namespace {
constexpr int kEpubJpegQuality = 90;
// Deflate's fast path: a little larger than the default level, several
// times quicker on a full frame.
constexpr int kEpubPngLevel = 2;

// The sample that estimates a PNG's size: bands of 16 rows, every eighth.
constexpr int kEpubPngBand = 16;
constexpr int kEpubPngSampleEvery = 8;
// When the estimated PNG is more than this many times the JPEG's size, no whole PNG is attempted.
constexpr double kEpubPngHopeless = 1.5;

// Handed to libpng as its io pointer and read back in epubPngWrite.
struct EpubPngOutput {
    QByteArray *data;
    qsizetype limit;
};

// Failures end the encoding quietly: the JPEG is used instead.
void epubPngError(png_structp png, png_const_charp)
{
    // Jumps back to the setjmp in epubPngRows; libpng's error handler must not return.
    png_longjmp(png, 1);
}

void epubPngWarning(png_structp, png_const_charp)
{
}

void epubPngWrite(png_structp png, png_bytep bytes, png_size_t length)
{
    auto *output = static_cast<EpubPngOutput *>(png_get_io_ptr(png));
    // A 50000-byte limit gives up as soon as the PNG would reach 50000 bytes, so a kept PNG is
    // always strictly smaller than the limit.
    if (output->data->size() + qsizetype(length) >= output->limit)
        png_error(png, "the PNG would be larger than the JPEG");
    output->data->append(reinterpret_cast<const char *>(bytes), qsizetype(length));
}

void epubPngFlush(png_structp)
{
}

// With bandEvery 8, rows 0–15 are chosen, rows 16–127 skipped and rows 128–143 chosen again; with
// 1, every row is chosen.
bool epubRowChosen(int y, int bandEvery)
{
    return (y / kEpubPngBand) % bandEvery == 0;
}

// Counts the rows epubPngRows will write, which the header's height must match.
int epubChosenRows(int rows, int bandEvery)
{
    int chosen = 0;
    for (int y = 0; y < rows; ++y)
        chosen += epubRowChosen(y, bandEvery) ? 1 : 0;
    return chosen;
}

// The frame's 32-bit pixels are handed over as they are, the unused byte
// dropped by the encoder.
bool epubPngRows(png_structp png, png_infop info, const QImage &rgb32, int bandEvery)
{
    // Set before any libpng call that can fail, so an error returns false from here.
    if (setjmp(png_jmpbuf(png)))
        return false;
    const int rows = rgb32.height();
    png_set_IHDR(png, info, png_uint_32(rgb32.width()), png_uint_32(epubChosenRows(rows, bandEvery)), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kEpubPngLevel);
    // Flat colour compresses as well with two of the five row filters, and
    // trying fewer costs less.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_write_info(png, info);
    // RGB32 pixels are 0xffRRGGBB words. On little-endian machines the bytes run B, G, R, unused,
    // so the encoder swaps to BGR with a filler after; on big-endian machines the unused byte
    // comes first.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < rows; ++y) {
        if (epubRowChosen(y, bandEvery))
            png_write_row(png, rgb32.constScanLine(y));
    }
    png_write_end(png, info);
    return true;
}

QByteArray epubJpeg(const QImage &frame)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kEpubJpegQuality);
    if (!writer.write(frame))
        data.clear();
    return data;
}
} // namespace

namespace EpubPictureEncoder {

QByteArray png(const QImage &frame, qsizetype limit, int bandEvery)
{
    if (frame.isNull())
        return {};
    // Each scan line then holds 32-bit pixels that epubPngRows passes straight to libpng.
    const QImage rgb32 = frame.convertToFormat(QImage::Format_RGB32);
    QByteArray data;
    EpubPngOutput output{&data, limit};
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, epubPngError, epubPngWarning);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    if (info) {
        png_set_write_fn(writer, &output, epubPngWrite, epubPngFlush);
        if (!epubPngRows(writer, info, rgb32, bandEvery))
            data.clear();
    }
    // Frees the writer whether or not encoding succeeded; info is passed only if it was created.
    png_destroy_write_struct(&writer, info ? &info : nullptr);
    return data;
}

Picture smaller(const QImage &frame)
{
    constexpr qsizetype unlimited = std::numeric_limits<qsizetype>::max();
    const QByteArray jpeg = epubJpeg(frame);
    if (!jpeg.isEmpty()) {
        const qsizetype sample = png(frame, unlimited, kEpubPngSampleEvery).size();
        // A 1080-row frame samples bands 0, 8, …, 64, which is 144 rows. A 20000-byte sample gives
        // 20000 × 1080 / 144 = 150000, and with a 90000-byte JPEG that exceeds 135000, so the JPEG
        // is kept.
        const double estimate = double(sample) * frame.height()
            / std::max(1, epubChosenRows(frame.height(), kEpubPngSampleEvery));
        if (estimate > kEpubPngHopeless * double(jpeg.size()))
            return {jpeg, true};
    }
    // Capped at the JPEG's size, so the PNG survives only when it is smaller. Without a JPEG it is
    // unlimited.
    QByteArray whole = png(frame, jpeg.isEmpty() ? unlimited : jpeg.size());
    // Empty means the PNG failed or outgrew the JPEG. The JPEG is returned, possibly empty itself.
    if (whole.isEmpty())
        return {jpeg, true};
    return {std::move(whole), false};
}

} // namespace EpubPictureEncoder
