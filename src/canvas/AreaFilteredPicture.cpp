#include "canvas/AreaFilteredPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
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

// (a + 2b + c) / 4 in each of the four 8-bit channels, two channels at a time.
quint32 tent(quint32 a, quint32 b, quint32 c)
{
    constexpr quint32 evenChannels = 0x00ff00ff;
    constexpr quint32 rounding = 0x00020002;
    const quint32 even = ((a & evenChannels) + 2 * (b & evenChannels) + (c & evenChannels) + rounding) >> 2;
    const quint32 odd = (((a >> 8) & evenChannels) + 2 * ((b >> 8) & evenChannels) + ((c >> 8) & evenChannels)
                         + rounding) >> 2;
    return (even & evenChannels) | ((odd & evenChannels) << 8);
}

// Row y of the picture into row, softened along it when across is set.
void readRow(const QImage &picture, int y, bool across, std::vector<quint32> &row)
{
    const auto *pixels = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
    const int last = picture.width() - 1;
    if (!across || last == 0) {
        std::copy(pixels, pixels + last + 1, row.begin());
        return;
    }
    row.front() = tent(pixels[0], pixels[0], pixels[1]);
    for (int x = 1; x < last; ++x)
        row[size_t(x)] = tent(pixels[x - 1], pixels[x], pixels[x + 1]);
    row.back() = tent(pixels[last - 1], pixels[last], pixels[last]);
}

// Softens a 32-bit picture in place along its rows, its columns or both, in
// one pass over its rows.
void soften(QImage &picture, bool across, bool down)
{
    const size_t width = size_t(picture.width());
    const int last = picture.height() - 1;
    std::vector<quint32> above(width), here(width), below(width);
    readRow(picture, 0, across, here);
    above = here;
    for (int y = 0; y <= last; ++y) {
        // The next row is read before this one is written over.
        readRow(picture, std::min(y + 1, last), across, below);
        auto *pixels = reinterpret_cast<quint32 *>(picture.scanLine(y));
        if (down) {
            for (size_t x = 0; x < width; ++x)
                pixels[x] = tent(above[x], here[x], below[x]);
        } else {
            std::copy(here.cbegin(), here.cend(), pixels);
        }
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
