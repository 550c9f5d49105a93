#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QPainter;

// The animatable drawing state of one control: a scale about its centre and an
// opacity. Press feedback animates these; the control applies them when it
// paints (applyTo), so a bounce or a dimming never moves the control's
// geometry or its neighbours.
class ControlLayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal scale READ scale WRITE setScale)
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
public:
    // The widget's layer, made on first use and owned by the widget.
    static ControlLayer *of(QWidget *widget);

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);

    // Scales the painter about the widget's centre and sets its opacity.
    void applyTo(QPainter &painter) const;

private:
    explicit ControlLayer(QWidget *widget);

    QPointer<QWidget> m_widget;
    qreal m_scale = 1.0;
    qreal m_opacity = 1.0;
};
