/*
 * Paints the brushes button: a rounded patch of the paint colour under whatever the base picture
 * button draws. The button is registered with the layout loader under its class name, so layouts
 * can create it.
 */
#include "editor/BrushesButton.h"

#include "shell/LayoutLoader.h"

#include <QPainter>

BrushesButton::BrushesButton(QWidget *parent) : StoryImageButton(parent)
{
}

void BrushesButton::registerWithLayouts()
{
    LayoutLoader::registerControl(layoutClassName, [](QWidget *parent) { return new BrushesButton(parent); });
}

void BrushesButton::setPaintColor(const QColor &color)
{
    m_paintColor = color;
    update();
}

void BrushesButton::paintEvent(QPaintEvent *event)
{
    {
        // The painter closes at the end of this block, before the base class opens its own painter
        // on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintLayer(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_paintColor);
        painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    }
    StoryImageButton::paintEvent(event);
}
