/*
 * Makes a whole settings row act as a button. It takes keyboard focus and clicks on Return or
 * Enter as well as on the keys the base button handles. It paints its own background, hairline and
 * focus ring behind its child widgets.
 */
#include "grownup/SettingsRow.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPainter>

SettingsRow::SettingsRow(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// As tall as its wrapped description needs at the width it has, not at the
// narrower width a wrapped label would choose by itself.
QSize SettingsRow::sizeHint() const
{
    if (!layout())
        return {320, 64};
    const QSize natural = layout()->sizeHint();
    // Until the row has a width of its own, the layout's natural height is used.
    return {natural.width(), width() > 0 ? heightForWidth(width()) : natural.height()};
}

bool SettingsRow::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}

void SettingsRow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void SettingsRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), isDown() ? QColor(229, 229, 234) : QColor(Qt::white));
    // The hairline starts 16 pixels in, on the bottom pixel row. The focus ring stops 3 pixels
    // above the bottom so that it leaves the hairline visible.
    painter.fillRect(QRect(16, height() - 1, width() - 16, 1), QColor(200, 199, 204));
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(52, 152, 219), 3));
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -3), 6, 6);
    }
}
