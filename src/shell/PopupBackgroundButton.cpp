#include "shell/PopupBackgroundButton.h"

#include "shell/ScreenReaderHiding.h"

PopupBackgroundButton::PopupBackgroundButton(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("backgroundButton"));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Close panel"));
    ScreenReaderHiding::hide(this);
}

void PopupBackgroundButton::paintEvent(QPaintEvent *) {}
