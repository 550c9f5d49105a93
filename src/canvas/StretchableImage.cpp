/*
 * Draws a picture into any rectangle as a three-by-three grid of cells. Each axis of both the
 * picture and the target is cut at the cap insets into a start cap, a middle and an end cap. Each
 * picture cell is then drawn scaled into the matching target cell. Picture cuts are in pixels
 * (insets times the device pixel ratio); target cuts are in points.
 */
#include "canvas/StretchableImage.h"

#include <QPainter>

#include <array>

namespace {
struct Cuts
{
    std::array<qreal, 4> edges; // start, end of the first cap, start of the last cap, end
};

// Where the caps start and end along one axis of length `length`.
Cuts cutsAlong(qreal length, qreal startCap, qreal endCap)
{
    const qreal caps = startCap + endCap;
    // Too-wide caps shrink together, keeping their ratio. For example, length 10 with caps 8 and 4
    // gives shrink 10/12 and edges {0, 6.67, 6.67, 10}, so the middle span is empty.
    const qreal shrink = caps > length && caps > 0 ? length / caps : 1.0;
    return {{0, startCap * shrink, length - endCap * shrink, length}};
}

QRectF cell(const Cuts &x, const Cuts &y, int column, int row, QPointF origin)
{
    // Column and row run from 0 to 2; each cell spans from cut index i to i + 1 on its axis.
    return QRectF(QPointF(x.edges[column], y.edges[row]), QPointF(x.edges[column + 1], y.edges[row + 1]))
        .translated(origin);
}
} // namespace

StretchableImage::StretchableImage(QImage image, QMarginsF capInsets)
    : m_image(std::move(image)), m_capInsets(capInsets)
{
}

void StretchableImage::draw(QPainter &painter, const QRectF &target) const
{
    if (m_image.isNull() || target.isEmpty())
        return;
    const qreal scale = m_image.devicePixelRatio();
    const QMarginsF sourceCaps = m_capInsets * scale;
    const Cuts sourceX = cutsAlong(m_image.width(), sourceCaps.left(), sourceCaps.right());
    const Cuts sourceY = cutsAlong(m_image.height(), sourceCaps.top(), sourceCaps.bottom());
    const Cuts targetX = cutsAlong(target.width(), m_capInsets.left(), m_capInsets.right());
    const Cuts targetY = cutsAlong(target.height(), m_capInsets.top(), m_capInsets.bottom());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF source = cell(sourceX, sourceY, column, row, {});
            const QRectF destination = cell(targetX, targetY, column, row, target.topLeft());
            // A middle cell of shrunk caps, or a zero inset, is empty and is skipped.
            if (!source.isEmpty() && !destination.isEmpty())
                painter.drawImage(destination, m_image, source);
        }
    }
}
