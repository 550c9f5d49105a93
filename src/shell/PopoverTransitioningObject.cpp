/*
 * Builds the animation for one modal transition: a dismissal fades the screen out, while a
 * presentation sizes the screen to its container and lays it out. It then slides a panel's content
 * up into place while fading it in, or fades any other screen in.
 */
#include "shell/PopoverTransitioningObject.h"

#include "shell/StoryPopupViewController.h"
#include "shell/ViewAnimations.h"

#include <QAbstractAnimation>
#include <QLayout>

QAbstractAnimation *PopoverTransitioningObject::animateTransition(StoryViewController *screen,
                                                                  QWidget *container) const
{
    if (m_reverse)
        return ViewAnimations::fade(screen, 1, 0, transitionDurationMs);
    screen->setGeometry(container->rect());
    // Activating the layout first settles the content's position, which the slide's starting point
    // below is computed from.
    if (QWidget *view = screen->view(); view && view->layout())
        view->layout()->activate();
    auto *panel = qobject_cast<StoryPopupViewController *>(screen);
    QWidget *content = panel ? panel->contentView() : nullptr;
    if (!content)
        return animateBasicTransition(screen);
    return ViewAnimations::slideAndFadeIn(content, content->pos() + QPoint(0, slideDistance), transitionDurationMs);
}

QAbstractAnimation *PopoverTransitioningObject::animateBasicTransition(StoryViewController *screen) const
{
    return ViewAnimations::fade(screen, 0, 1, transitionDurationMs);
}
