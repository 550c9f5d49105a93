#pragma once

#include <QPushButton>

// A push button that answers a finger lifting off it the way every styled
// button of the application does: the bounce and the dimming on its layer,
// then a random tap sound, and only then its clicked() actions (the feedback
// is the first receiver of clicked()). Mouse, touch, keyboard and
// accessibility presses all get it; Space, Return and Enter press a
// focused button.
// Subclasses draw themselves and call paintLayer() first.
class FeedbackButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int tag READ tag WRITE setTag)
public:
    explicit FeedbackButton(QWidget *parent = nullptr);

    // The layout's tag of the button (list positions, colour numbers ...).
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    void runPressFeedback();

protected:
    void focusInEvent(QFocusEvent *event) override;
    // Return and Enter press a focused button, as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    // Applies the layer's bounce and dimming to the painter.
    void paintLayer(class QPainter &painter);
    // The keyboard focus ring, inside the bounds, following the rounded shape.
    void paintFocusRing(class QPainter &painter, qreal cornerRadius);

private:
    int m_tag = 0;
    bool m_focusFromKeyboard = false;
};
