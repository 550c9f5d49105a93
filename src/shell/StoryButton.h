#pragma once

#include "shell/FeedbackButton.h"

#include <QColor>

// The rounded, coloured push button of every screen. Its colour comes from
// the layout's "buttonColor" property; a disabled button is light grey
// whatever its colour. The title is white "Lato-Bold" at 20 points unless the
// layout sets another font.
class StoryButton : public FeedbackButton
{
    Q_OBJECT
    Q_PROPERTY(QColor buttonColor READ buttonColor WRITE setButtonColor)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor)
public:
    static constexpr qreal cornerRadius = 6;
    static QFont BUTTONFONT();

    explicit StoryButton(QWidget *parent = nullptr);

    QColor buttonColor() const { return m_buttonColor; }
    void setButtonColor(const QColor &color);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color);
    // The colour the button is filled with now.
    QColor fillColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor m_buttonColor = QColor(0x3b, 0x8e, 0xd8);
    QColor m_titleColor = Qt::white;
};
