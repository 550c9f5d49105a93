/*
 * Sets up the close-on-tap layer: it takes no keyboard focus, is hidden from screen readers, and
 * paints nothing, so only its clicks matter.
 */
#include "shell/PopupBackgroundButton.h"

#include "shell/ControlAccessibility.h"

PopupBackgroundButton::PopupBackgroundButton(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("backgroundButton"));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Close panel"));
    ControlAccessibility::hideFromScreenReaders(this);
}

void PopupBackgroundButton::paintEvent(QPaintEvent *) {}
