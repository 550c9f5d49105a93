/*
 * Keeps one widget's scale and opacity as a child QObject found by name. Each setter repaints the
 * widget, and applyTo turns the values into a painter transform during the widget's own paint.
 */
#include "shell/ControlLayer.h"

#include <QPainter>

ControlLayer::ControlLayer(QWidget *widget) : QObject(widget), m_widget(widget)
{
    setObjectName(QStringLiteral("layer"));
}

ControlLayer *ControlLayer::of(QWidget *widget)
{
    // Looks up by object name among direct children only, so of() gives each widget at most one
    // layer.
    if (auto *existing = widget->findChild<ControlLayer *>(QStringLiteral("layer"), Qt::FindDirectChildrenOnly))
        return existing;
    return new ControlLayer(widget);
}

void ControlLayer::setScale(qreal scale)
{
    m_scale = scale;
    // m_widget is a QPointer and becomes null once the widget is destroyed. The setters then only
    // store the value.
    if (m_widget)
        m_widget->update();
}

void ControlLayer::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    if (m_widget)
        m_widget->update();
}

void ControlLayer::applyTo(QPainter &painter) const
{
    if (!m_widget)
        return;
    // Translating to the centre, scaling and translating back scales about the centre. With width
    // 100 and scale 0.9, x' = 50 + 0.9·(x−50), so the left edge moves from 0 to 5. Opacity is
    // multiplied, so the painter's existing opacity is kept.
    const QPointF centre = QRectF(m_widget->rect()).center();
    painter.translate(centre);
    painter.scale(m_scale, m_scale);
    painter.translate(-centre);
    painter.setOpacity(painter.opacity() * m_opacity);
}
