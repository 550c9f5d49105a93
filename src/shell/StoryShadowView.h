#pragma once

#include <QColor>
#include <QPainterPath>
#include <QWidget>

// A drawn panel container: its shape filled with contentColor over a soft
// shadow (black at 20 %, 3.5 points left and down). Plain rounded rectangle
// here; the popover containers add an arrow by overriding shapePath().
class StoryShadowView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor contentColor READ contentColor WRITE setContentColor)
public:
    static constexpr qreal shadowOffset = 3.5;
    static constexpr qreal cornerRadius = 8;

    explicit StoryShadowView(QWidget *parent = nullptr);

    QColor contentColor() const { return m_contentColor; }
    void setContentColor(const QColor &color);

    // The filled shape in the view's coordinates.
    virtual QPainterPath shapePath() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    static QPainterPath roundedRect(const QRectF &rect);

private:
    QColor m_contentColor = Qt::white;
};
