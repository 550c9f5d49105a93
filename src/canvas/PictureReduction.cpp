#include "canvas/PictureReduction.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
constexpr int pixelBytes = 4;
// Rows converted to 32 bits at a time, for pictures stored otherwise.
constexpr int bandRows = 32;

// Sixteen 8-bit channel values at a time: the compiler turns the arithmetic
// on them into the processor's vector instructions.
using Channels = uchar __attribute__((vector_size(16)));
using WideChannels = quint16 __attribute__((vector_size(32)));
constexpr int channelsAtOnce = int(sizeof(Channels));

Channels channelsAt(const uchar *bytes)
{
    Channels channels;
    std::memcpy(&channels, bytes, sizeof channels);
    return channels;
}

// (a + 2b + c) / 4, rounded, in each channel.
Channels tent(Channels a, Channels b, Channels c)
{
    const WideChannels sum = __builtin_convertvector(a, WideChannels) + 2 * __builtin_convertvector(b, WideChannels)
        + __builtin_convertvector(c, WideChannels) + 2;
    return __builtin_convertvector(sum >> 2, Channels);
}

uchar tent(uchar a, uchar b, uchar c)
{
    return uchar((a + 2 * b + c + 2) >> 2);
}

// The tent of a, b and c into out, for count channel values.
void tentInto(uchar *out, const uchar *a, const uchar *b, const uchar *c, int count)
{
    int i = 0;
    for (; i + channelsAtOnce <= count; i += channelsAtOnce) {
        const Channels softened = tent(channelsAt(a + i), channelsAt(b + i), channelsAt(c + i));
        std::memcpy(out + i, &softened, sizeof softened);
    }
    for (; i < count; ++i)
        out[i] = tent(a[i], b[i], c[i]);
}

// A row of 32-bit pixels into row, softened along it when across is set;
// each pixel's neighbours are four bytes either side, the edge pixel its own.
void softenRow(const uchar *pixels, int bytes, bool across, std::vector<uchar> &row)
{
    if (!across || bytes == pixelBytes) {
        std::copy(pixels, pixels + bytes, row.begin());
        return;
    }
    uchar *out = row.data();
    const int lastPixel = bytes - pixelBytes;
    tentInto(out, pixels, pixels, pixels + pixelBytes, pixelBytes);
    tentInto(out + pixelBytes, pixels, pixels + pixelBytes, pixels + 2 * pixelBytes, lastPixel - pixelBytes);
    tentInto(out + lastPixel, pixels + lastPixel - pixelBytes, pixels + lastPixel, pixels + lastPixel, pixelBytes);
}

// Whether an average over the covered area leaves the finest detail (one-pixel
// lines, a checker) when reducing from picture to reduced pixels: a good part
// of it stays where a pixel covers less than two, next to nothing where it
// covers two or more.
bool keepsFinestDetail(int reduced, int picture)
{
    return reduced < picture && 2 * reduced > picture;
}

// What one picture pixel gives to the reduced pixels it falls in: the part of
// it inside reduced pixel first, and the rest to the next one. The parts are
// in reduced pixels, so the parts a reduced pixel gets add up to one.
struct Share {
    int first = 0;
    float firstPart = 0;
    float nextPart = 0;
};

std::vector<Share> sharesAlong(int picture, int reduced)
{
    std::vector<Share> shares(static_cast<size_t>(picture));
    const double step = double(reduced) / picture;
    for (int i = 0; i < picture; ++i) {
        const double start = i * step;
        const double end = (i + 1) * step;
        const int first = std::min(int(start), reduced - 1);
        const double boundary = first + 1;
        Share &share = shares[size_t(i)];
        share.first = first;
        if (end <= boundary || first + 1 >= reduced) {
            share.firstPart = float(end - start);
        } else {
            share.firstPart = float(boundary - start);
            share.nextPart = float(end - boundary);
        }
    }
    return shares;
}

// A pixel's four channels as numbers with fractions, for sums of parts.
using PixelSum = float __attribute__((vector_size(16)));
using PixelBytes = uchar __attribute__((vector_size(4)));

PixelSum sumOf(const uchar *pixel)
{
    PixelBytes bytes;
    std::memcpy(&bytes, pixel, sizeof bytes);
    return __builtin_convertvector(bytes, PixelSum);
}

// Adds a row of picture pixels, in parts, to a row of reduced pixels; the row
// of sums has one pixel more than the reduced row, for a last part of nothing.
void addAcross(const std::vector<uchar> &row, const std::vector<Share> &shares, std::vector<PixelSum> &reduced)
{
    std::fill(reduced.begin(), reduced.end(), PixelSum{});
    for (size_t x = 0; x < shares.size(); ++x) {
        const Share &share = shares[x];
        const PixelSum pixel = sumOf(row.data() + x * pixelBytes);
        reduced[size_t(share.first)] += share.firstPart * pixel;
        reduced[size_t(share.first) + 1] += share.nextPart * pixel;
    }
}

void addDown(const std::vector<PixelSum> &row, float part, std::vector<PixelSum> &sum)
{
    for (size_t i = 0; i < row.size(); ++i)
        sum[i] += part * row[i];
}

void writeRow(const std::vector<PixelSum> &sum, uchar *pixels)
{
    const PixelSum highest{255, 255, 255, 255};
    for (size_t x = 0; x + 1 < sum.size(); ++x) {
        const PixelSum rounded = sum[x] + 0.5f;
        const PixelBytes bytes = __builtin_convertvector(rounded < highest ? rounded : highest, PixelBytes);
        std::memcpy(pixels + x * pixelBytes, &bytes, sizeof bytes);
    }
}

// The picture's rows in 32-bit form, one after the other; a picture stored
// otherwise is converted a band of rows at a time.
class RowsIn32Bits
{
public:
    RowsIn32Bits(const QImage &picture, QImage::Format format) : m_picture(picture), m_format(format) {}

    const uchar *row(int y)
    {
        if (m_picture.format() == m_format)
            return m_picture.constScanLine(y);
        if (m_band.isNull() || y < m_bandTop || y >= m_bandTop + m_band.height()) {
            m_bandTop = y;
            const int rows = std::min(bandRows, m_picture.height() - y);
            m_band = m_picture.copy(0, y, m_picture.width(), rows).convertToFormat(m_format);
        }
        return m_band.constScanLine(y - m_bandTop);
    }

private:
    const QImage &m_picture;
    QImage::Format m_format;
    QImage m_band;
    int m_bandTop = 0;
};
} // namespace

QImage PictureReduction::reduced(const QImage &picture, QSize size)
{
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32;
    const QSize to = size.boundedTo(picture.size()).expandedTo(QSize(1, 1));
    QImage result(to, format);
    if (picture.isNull() || result.isNull())
        return {};
    const bool across = keepsFinestDetail(to.width(), picture.width());
    const bool down = keepsFinestDetail(to.height(), picture.height());
    const std::vector<Share> columns = sharesAlong(picture.width(), to.width());
    const std::vector<Share> rows = sharesAlong(picture.height(), to.height());

    RowsIn32Bits source(picture, format);
    const int bytes = picture.width() * pixelBytes;
    const int last = picture.height() - 1;
    const auto rowBytes = size_t(bytes);
    std::vector<uchar> above(rowBytes), here(rowBytes), below(rowBytes), softened(rowBytes);
    const auto sumsInRow = size_t(to.width()) + 1;
    std::vector<PixelSum> reducedRow(sumsInRow), sum(sumsInRow), nextSum(sumsInRow);
    softenRow(source.row(0), bytes, across, here);
    above = here;
    int sumRow = 0;
    for (int y = 0; y <= last; ++y) {
        softenRow(source.row(std::min(y + 1, last)), bytes, across, below);
        if (down)
            tentInto(softened.data(), above.data(), here.data(), below.data(), bytes);
        addAcross(down ? softened : here, columns, reducedRow);
        const Share &share = rows[size_t(y)];
        if (share.first != sumRow) {
            writeRow(sum, result.scanLine(sumRow));
            sum.swap(nextSum);
            std::fill(nextSum.begin(), nextSum.end(), PixelSum{});
            sumRow = share.first;
        }
        addDown(reducedRow, share.firstPart, sum);
        if (share.nextPart > 0)
            addDown(reducedRow, share.nextPart, nextSum);
        above.swap(here);
        here.swap(below);
    }
    writeRow(sum, result.scanLine(sumRow));
    return result;
}
