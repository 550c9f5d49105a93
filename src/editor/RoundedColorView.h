#pragma once

#include <QColor>
#include <QWidget>

// An area filled with one colour, with rounded corners and a faint border:
// the tools panel's brushes stand on it in the colour they paint with.
class RoundedColorView : public QWidget
{
    Q_OBJECT
public:
    explicit RoundedColorView(QWidget *parent = nullptr);

    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);
    void setCornerRadius(qreal radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fillColor = Qt::white;
    qreal m_cornerRadius = 12;
};
