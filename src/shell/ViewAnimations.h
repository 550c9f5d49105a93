#pragma once

#include <QPoint>

class QAbstractAnimation;
class QWidget;

// The view animations the screens' transitions are made of. Each returns a
// started animation owned by the view and deleted when it stops; the view's
// opacity effect is removed again once it is fully shown, so a resting
// screen costs nothing extra to draw.
namespace ViewAnimations {

QAbstractAnimation *fade(QWidget *view, qreal from, qreal to, int durationMs);
// Moves the view from `from` to its current position while fading it in.
QAbstractAnimation *slideAndFadeIn(QWidget *view, QPoint from, int durationMs);

} // namespace ViewAnimations
