#pragma once

#include <QPointF>
#include <QTransform>

#include <optional>

// The placement a two-finger pinch gives an item: the fingers' distance
// scales it, the turn of the line between them rotates it and the move of
// their midpoint moves it, all measured from where the fingers began.
class PinchGeometry
{
public:
    // The direction of a vector in radians, in single precision. A vector
    // less than a point wide counts as straight down or up (no division by
    // almost zero); the constants are the ones the placement has always used.
    static float angleOf(QPointF vector);

    // The transform for fingers now at p1, p2 that began at q1, q2 on an item
    // whose transform was initial; nothing while the fingers began together.
    static std::optional<QTransform> transform(const QTransform &initial, QPointF q1, QPointF q2, QPointF p1,
                                               QPointF p2);
};
