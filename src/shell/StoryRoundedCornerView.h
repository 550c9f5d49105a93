#pragma once

#include <QColor>
#include <QWidget>

// A container whose corners are rounded (8 points) and whose content is
// clipped to them, filled with contentColor.
class StoryRoundedCornerView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor contentColor READ contentColor WRITE setContentColor)
public:
    static constexpr qreal cornerRadius = 8;

    explicit StoryRoundedCornerView(QWidget *parent = nullptr);

    QColor contentColor() const { return m_contentColor; }
    void setContentColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_contentColor = Qt::white;
};
