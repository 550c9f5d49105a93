#pragma once

#include <QImage>
#include <QMarginsF>
#include <QRectF>

class QPainter;

// A picture drawn into any rectangle with its cap insets kept: the corners
// keep their size, the edges stretch along one axis and the middle along
// both (frames, bars and buttons drawn from small pictures).
class StretchableImage
{
public:
    StretchableImage() = default;
    // capInsets in points of the picture (its device pixel ratio applies).
    StretchableImage(QImage image, QMarginsF capInsets);

    bool isNull() const { return m_image.isNull(); }
    const QImage &image() const { return m_image; }
    QMarginsF capInsets() const { return m_capInsets; }

    // When target is narrower or lower than the caps together, the caps of
    // that axis shrink in proportion.
    void draw(QPainter &painter, const QRectF &target) const;

private:
    QImage m_image;
    QMarginsF m_capInsets;
};
