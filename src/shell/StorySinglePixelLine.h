#pragma once

#include <QColor>
#include <QWidget>

// A hairline separator half a point thick, drawn at the window's real pixel
// ratio along the top of its one-point-tall frame.
class StorySinglePixelLine : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
public:
    static constexpr qreal thickness = 0.5;

    explicit StorySinglePixelLine(QWidget *parent = nullptr);

    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_lineColor = QColor(0xc8, 0xc7, 0xcc);
};
