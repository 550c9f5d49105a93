#pragma once

#include <QImage>
#include <QSize>

class QPainter;
class QRectF;

// A picture drawn reduced by a transform: below about 0.7 of its pixels
// the painter's sampling skips pixels and fine detail turns into moiré, so
// the picture is drawn from a copy reduced smoothly (each pixel the average
// of the area it covers) to the size it is drawn at. The copy is kept and
// made again when the drawn size moves away from it.
class AreaFilteredPicture
{
public:
    static constexpr qreal filteredBelow = 0.7;

    AreaFilteredPicture() = default;
    explicit AreaFilteredPicture(QImage picture) : m_picture(std::move(picture)) {}

    const QImage &picture() const { return m_picture; }
    // Draws the picture stretched into target under the painter's transform.
    void draw(QPainter &painter, const QRectF &target);
    // The bitmap to draw for that many device pixels.
    const QImage &forDrawnPixels(QSizeF pixels);

private:
    QImage m_picture;
    QImage m_reduced;
};
