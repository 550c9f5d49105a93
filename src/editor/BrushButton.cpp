#include "editor/BrushButton.h"

#include <QPainter>

BrushButton::BrushButton(QWidget *parent) : StoryImageButton(parent)
{
    // Checked is the selection the panel sets; a click alone does not change it.
    setCheckable(true);
    connect(this, &QAbstractButton::toggled, this, [this] {
        setAccessibleDescription(isChecked() ? tr("In use") : QString());
    });
}

void BrushButton::paintEvent(QPaintEvent *event)
{
    StoryImageButton::paintEvent(event);
    if (!isChecked())
        return;
    // Dark outside, white inside: the ring shows on every paint colour.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 40, 40), 6));
    painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), cornerRadius, cornerRadius);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRoundedRect(QRectF(rect()).adjusted(6.5, 6.5, -6.5, -6.5), cornerRadius - 3, cornerRadius - 3);
}
