/*
 * Runs the bounce and the dimming as QPropertyAnimations parented to the control's ControlLayer.
 * Each goes from the start value to the target at the midpoint and back, and is deleted when it
 * stops. The bounce carries an object name, and pulseAnimation finds it by that name among the
 * layer's direct children. That lookup is how a new bounce stops one still running.
 */
#include "shell/AnimationEffects.h"

#include "shell/ControlLayer.h"

#include <QPropertyAnimation>

namespace {
constexpr int kHalfDurationMs = 200;
const char *const kPulseKey = "pulse";

// An animation of one layer property from `from` to `to` and back (the
// autoreversing form), leaving the property at rest (1) when it ends or is
// replaced.
QPropertyAnimation *reversingAnimation(ControlLayer *layer, const QByteArray &property, qreal from, qreal to,
                                       const QEasingCurve &curve)
{
    auto *animation = new QPropertyAnimation(layer, property, layer);
    animation->setDuration(2 * kHalfDurationMs);
    animation->setStartValue(from);
    // The far value is reached at the halfway point, after 200 ms of the 400.
    animation->setKeyValueAt(0.5, to);
    animation->setEndValue(from);
    animation->setEasingCurve(curve);
    // Runs when the animation is deleted, which DeleteWhenStopped causes whether it ran out or was
    // stopped. The bounce starts and ends at 0.95, so this reset to 1.0 is what returns the
    // control to full size.
    QObject::connect(animation, &QObject::destroyed, layer, [layer, property] {
        layer->setProperty(property.constData(), 1.0);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}
} // namespace

QAbstractAnimation *AnimationEffects::addPulseAnimation(QWidget *control)
{
    // Stops any earlier bounce before the new one is made, so the new one replaces it.
    if (QAbstractAnimation *running = pulseAnimation(control))
        running->stop();
    ControlLayer *layer = ControlLayer::of(control);
    QPropertyAnimation *animation = reversingAnimation(layer, "scale", 0.95, 1.0, QEasingCurve::OutCubic);
    // This name is the key pulseAnimation searches for.
    animation->setObjectName(QLatin1String(kPulseKey));
    return animation;
}

QAbstractAnimation *AnimationEffects::addFadeAnimation(QWidget *control)
{
    return reversingAnimation(ControlLayer::of(control), "opacity", 1.0, 0.8, QEasingCurve::InOutQuad);
}

QAbstractAnimation *AnimationEffects::pulseAnimation(QWidget *control)
{
    ControlLayer *layer = ControlLayer::of(control);
    // Searches direct children only; reversingAnimation makes each animation a child of the layer
    // itself.
    return layer->findChild<QAbstractAnimation *>(QLatin1String(kPulseKey), Qt::FindDirectChildrenOnly);
}
