#include "shell/PopupBackgroundButton.h"

PopupBackgroundButton::PopupBackgroundButton(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("backgroundButton"));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Close panel"));
}

void PopupBackgroundButton::paintEvent(QPaintEvent *) {}
