#pragma once

#include <QColor>
#include <QLineEdit>

class QToolButton;

// The application's text field: no frame of the style's, a white rounded
// field with a thin grey border drawn in one piece (a blue border while it
// has the focus, pale grey while disabled), the text indented by 20 points,
// and at its right end, while there is text, a clear button with the
// picture "tf_clearbtn", big enough for a finger. A disabled field ignores
// touches, like every disabled control.
class StoryTextField : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int textIndent = 20;
    static constexpr qreal cornerRadius = 8;
    static constexpr int minimumClearButtonSide = 32;

    explicit StoryTextField(QWidget *parent = nullptr);

    QToolButton *clearButton() const { return m_clearButton; }
    // The field's fill and border as drawn now.
    QColor fillColour() const;
    QColor borderColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeClearButton();
    void showClearButtonForText();
    void clearByButton();

    QToolButton *m_clearButton = nullptr;
};
