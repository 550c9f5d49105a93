/*
 * Derives an item's transform from the start and current positions of two fingers, comparing the
 * single-precision angles and lengths of the line between them.
 */
#include "canvas/PinchGeometry.h"

#include <cmath>

namespace {
constexpr float quarterTurn = 1.570796f;
constexpr float halfTurn = 3.141592f;

float length(QPointF vector)
{
    return std::hypot(float(vector.x()), float(vector.y()));
}
} // namespace

float PinchGeometry::angleOf(QPointF vector)
{
    const float x = float(vector.x());
    const float y = float(vector.y());
    if (std::fabs(x) < 1.0f)
        return y >= 0 ? quarterTurn : -quarterTurn;
    const float angle = std::atan(y / x);
    // atan spans only a half turn, so vectors pointing left add one. Results therefore run from
    // just above minus a quarter turn up to three quarter turns; differences stay consistent
    // because both angles share this range.
    return x < 0 ? angle + halfTurn : angle;
}

std::optional<QTransform> PinchGeometry::transform(const QTransform &initial, QPointF q1, QPointF q2, QPointF p1,
                                                   QPointF p2)
{
    const float startDistance = length(q2 - q1);
    if (startDistance <= 0)
        return std::nullopt;
    const float rotation = angleOf(p2 - p1) - angleOf(q2 - q1);
    const float scale = length(p2 - p1) / startDistance;
    // The initial offset is added after scaling and rotation, so the offset itself is not turned.
    // Fingers moving from (0,0),(100,0) to (0,0),(0,200) give scale 2, a quarter-turn rotation and
    // a move of (-50, 100) on top of that offset.
    const QPointF move = (p1 + p2) / 2 - (q1 + q2) / 2 + QPointF(initial.dx(), initial.dy());
    const QTransform linear(initial.m11(), initial.m12(), initial.m21(), initial.m22(), 0, 0);
    return linear * QTransform::fromScale(scale, scale) * QTransform().rotateRadians(rotation)
        * QTransform::fromTranslate(move.x(), move.y());
}
