#pragma once

class QWidget;
class QAbstractAnimation;

// The bounce and the dimming a styled control shows when a finger lifts off
// it. Both run on the control's ControlLayer, go to their end value in 0.2 s
// and come back (so each lasts 0.4 s in all), then leave the layer at rest.
class AnimationEffects
{
public:
    AnimationEffects() = delete;

    // Scale 0.95 -> 1.0 and back, critically damped. Replaces a bounce still
    // running on the same control (one animation under the key "pulse").
    static QAbstractAnimation *addPulseAnimation(QWidget *control);
    // Opacity 1 -> 0.8 and back, easing in and out.
    static QAbstractAnimation *addFadeAnimation(QWidget *control);

    // The bounce running on the control, if any.
    static QAbstractAnimation *pulseAnimation(QWidget *control);
};
