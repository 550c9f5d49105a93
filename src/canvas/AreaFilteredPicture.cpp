#include "canvas/AreaFilteredPicture.h"

#include <QPainter>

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
    const QSize wanted(std::max(1, qRound(pixels.width())), std::max(1, qRound(pixels.height())));
    if (wanted.width() >= m_picture.width() * filteredBelow && wanted.height() >= m_picture.height() * filteredBelow)
        return m_picture;
    if (m_reduced.isNull() || !closeTo(m_reduced.size(), wanted))
        m_reduced = m_picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_reduced;
}
