#pragma once

#include <QImage>
#include <QList>
#include <QSize>

class QPainter;
class QRectF;

// A picture drawn with fewer device pixels than it has: the painter's
// sampling skips pixels and fine detail turns into moiré, so the picture is
// drawn from a copy reduced to the size it is drawn at, each pixel an average
// of the area it covers. The drawn size comes from the painter's whole
// transform: an item's own scale, turn and mirroring times the page's scale.
// The copies for the last few sizes are kept; a copy serves while the drawn
// size stays close to it.
class AreaFilteredPicture
{
public:
    // A view and the thumbnail drawn from it may want a size each.
    static constexpr qsizetype keptCopies = 2;

    AreaFilteredPicture() = default;
    explicit AreaFilteredPicture(QImage picture) : m_picture(std::move(picture)) {}

    const QImage &picture() const { return m_picture; }
    // Draws the picture stretched into target under the painter's transform.
    void draw(QPainter &painter, const QRectF &target);
    // The bitmap to draw for that many device pixels.
    const QImage &forDrawnPixels(QSizeF pixels);

private:
    QImage m_picture;
    QList<QImage> m_reduced; // the most recently drawn first
};
