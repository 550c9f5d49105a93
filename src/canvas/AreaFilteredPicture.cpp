#include "canvas/AreaFilteredPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
// A kept copy serves while the drawn size stays within this of it, so a
// pinch does not reduce the picture again on every step.
constexpr qreal reuseTolerance = 0.1;

bool closeTo(QSize kept, QSize wanted)
{
    return std::abs(qreal(kept.width()) / wanted.width() - 1) < reuseTolerance
        && std::abs(qreal(kept.height()) / wanted.height() - 1) < reuseTolerance;
}

// Sixteen 8-bit channel values at a time: the compiler turns the arithmetic
// on them into the processor's vector instructions.
using Channels = uchar __attribute__((vector_size(16)));
using WideChannels = quint16 __attribute__((vector_size(32)));
constexpr int channelsAtOnce = int(sizeof(Channels));
constexpr int pixelBytes = 4;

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

// Row y of a 32-bit picture into row, softened along it when across is set;
// each pixel's neighbours are four bytes either side, the edge pixel its own.
void readRow(const QImage &picture, int y, bool across, std::vector<uchar> &row)
{
    const uchar *pixels = picture.constScanLine(y);
    const int bytes = picture.width() * pixelBytes;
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

// Softens a 32-bit picture in place along its rows, its columns or both, in
// one pass over its rows.
void soften(QImage &picture, bool across, bool down)
{
    const int bytes = picture.width() * pixelBytes;
    const int last = picture.height() - 1;
    const auto rowBytes = size_t(bytes);
    std::vector<uchar> above(rowBytes), here(rowBytes), below(rowBytes);
    readRow(picture, 0, across, here);
    above = here;
    for (int y = 0; y <= last; ++y) {
        // The next row is read before this one is written over.
        readRow(picture, std::min(y + 1, last), across, below);
        uchar *pixels = picture.scanLine(y);
        if (down)
            tentInto(pixels, above.data(), here.data(), below.data(), bytes);
        else
            std::copy(here.cbegin(), here.cend(), pixels);
        above.swap(here);
        here.swap(below);
    }
}

// Whether a reduction to drawn pixels from picture pixels leaves the finest
// detail (one-pixel lines, a checker) in an average over the covered area:
// a good part of it stays where a pixel covers less than two, next to
// nothing where it covers two or more.
bool keepsFinestDetail(int drawn, int picture)
{
    return drawn < picture && 2 * drawn > picture;
}

// The picture at size, each pixel a weighted average of the area it covers;
// a slight softening first takes out the detail the average would keep.
QImage reduced(const QImage &picture, QSize size)
{
    QImage softened = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                         : QImage::Format_RGB32);
    const bool across = keepsFinestDetail(size.width(), softened.width());
    const bool down = keepsFinestDetail(size.height(), softened.height());
    if (across || down)
        soften(softened, across, down);
    return softened.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
} // namespace

void AreaFilteredPicture::draw(QPainter &painter, const QRectF &target)
{
    if (m_picture.isNull())
        return;
    const QTransform &toDevice = painter.deviceTransform();
    const QSizeF pixels(target.width() * std::hypot(toDevice.m11(), toDevice.m12()),
                        target.height() * std::hypot(toDevice.m21(), toDevice.m22()));
    const QImage &shown = forDrawnPixels(pixels);
    painter.drawImage(target, shown, QRectF(shown.rect()));
}

const QImage &AreaFilteredPicture::forDrawnPixels(QSizeF pixels)
{
    const QSize wanted(std::max(1, qRound(pixels.width())), std::max(1, qRound(pixels.height())));
    if (wanted.width() >= m_picture.width() && wanted.height() >= m_picture.height())
        return m_picture;
    const auto kept = std::find_if(m_reduced.begin(), m_reduced.end(),
                                   [wanted](const QImage &copy) { return closeTo(copy.size(), wanted); });
    if (kept != m_reduced.end()) {
        std::rotate(m_reduced.begin(), kept, kept + 1);
    } else {
        m_reduced.prepend(reduced(m_picture, wanted));
        if (m_reduced.size() > keptCopies)
            m_reduced.removeLast();
    }
    return m_reduced.front();
}
