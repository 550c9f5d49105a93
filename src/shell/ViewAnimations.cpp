/*
 * Builds transitions from a QGraphicsOpacityEffect whose "opacity" property is animated. A
 * slide-in runs that fade in parallel with a "pos" animation of the view. Animations are parented
 * to the view or to their group and start with DeleteWhenStopped.
 */
#include "shell/ViewAnimations.h"

#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

namespace ViewAnimations {

namespace {
QPropertyAnimation *opacityAnimation(QWidget *view, qreal from, qreal to, int durationMs, QObject *owner)
{
    // Each call installs a new effect, which takes the place of any graphics effect the view had.
    auto *effect = new QGraphicsOpacityEffect(view);
    effect->setOpacity(from);
    view->setGraphicsEffect(effect);
    auto *animation = new QPropertyAnimation(effect, "opacity", owner);
    animation->setDuration(durationMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    // Only a fade that ends fully opaque removes its effect. A fade out keeps the effect at its
    // end opacity, so the view stays faded.
    if (to >= 1.0) {
        QPointer<QWidget> guard(view);
        QObject::connect(animation, &QAbstractAnimation::finished, view, [guard, effect] {
            // Compares against this effect, so an effect that a later animation installed in the
            // meantime is left in place.
            if (guard && guard->graphicsEffect() == effect)
                guard->setGraphicsEffect(nullptr);
        });
    }
    return animation;
}
} // namespace

QAbstractAnimation *fade(QWidget *view, qreal from, qreal to, int durationMs)
{
    QPropertyAnimation *animation = opacityAnimation(view, from, to, durationMs, view);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

QAbstractAnimation *slideAndFadeIn(QWidget *view, QPoint from, int durationMs)
{
    auto *group = new QParallelAnimationGroup(view);
    group->addAnimation(opacityAnimation(view, 0.0, 1.0, durationMs, group));
    auto *slide = new QPropertyAnimation(view, "pos", group);
    slide->setDuration(durationMs);
    slide->setStartValue(from);
    // The end is read before the move below, so the view slides back to where it was laid out.
    slide->setEndValue(view->pos());
    slide->setEasingCurve(QEasingCurve::OutCubic);
    group->addAnimation(slide);
    view->move(from);
    group->start(QAbstractAnimation::DeleteWhenStopped);
    return group;
}

} // namespace ViewAnimations
