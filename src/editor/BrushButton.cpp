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

void BrushButton::setStandsOnLightColor(bool light)
{
    m_standsOnLightColor = light;
    update();
}

void BrushButton::paintEvent(QPaintEvent *event)
{
    if (m_standsOnLightColor) {
        QPainter backing(this);
        backing.setRenderHint(QPainter::Antialiasing);
        backing.setPen(Qt::NoPen);
        backing.setBrush(QColor(60, 60, 60, 150));
        backing.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    }
    StoryImageButton::paintEvent(event);
    if (isChecked())
        paintSelectionRing();
}

void BrushButton::paintSelectionRing()
{
    // A bright ring edged in dark grey on both sides: it shows on every paint colour.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(50, 50, 50), 10));
    painter.drawRoundedRect(QRectF(rect()).adjusted(5, 5, -5, -5), cornerRadius, cornerRadius);
    painter.setPen(QPen(QColor(255, 196, 15), 6));
    painter.drawRoundedRect(QRectF(rect()).adjusted(5, 5, -5, -5), cornerRadius, cornerRadius);
}
