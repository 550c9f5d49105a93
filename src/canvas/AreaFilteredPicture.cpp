#include "canvas/AreaFilteredPicture.h"

#include "canvas/PictureReduction.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// A kept copy serves while the drawn size stays within this of it, so a
// pinch does not reduce the picture again on every step.
constexpr qreal reuseTolerance = 0.1;

bool closeTo(QSize kept, QSize wanted)
{
    return std::abs(qreal(kept.width()) / wanted.width() - 1) < reuseTolerance
        && std::abs(qreal(kept.height()) / wanted.height() - 1) < reuseTolerance;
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
    // A side drawn larger than the picture keeps its pixels; the painter stretches them.
    const QSize wanted = QSize(std::max(1, qRound(pixels.width())), std::max(1, qRound(pixels.height())))
                             .boundedTo(m_picture.size());
    if (wanted == m_picture.size())
        return m_picture;
    const auto kept = std::find_if(m_reduced.begin(), m_reduced.end(),
                                   [wanted](const QImage &copy) { return closeTo(copy.size(), wanted); });
    if (kept != m_reduced.end()) {
        std::rotate(m_reduced.begin(), kept, kept + 1);
    } else {
        m_reduced.prepend(PictureReduction::reduced(m_picture, wanted));
        if (m_reduced.size() > keptCopies)
            m_reduced.removeLast();
    }
    return m_reduced.front();
}
