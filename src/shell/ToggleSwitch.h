#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

// An on/off switch: a rounded track with a knob that slides to the right and
// turns green when on. It is a checkable button, so mouse, touch, Space and
// screen readers (a check box to them) switch it, and toggled() tells.
class ToggleSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int slideMs = 180;

    explicit ToggleSwitch(QWidget *parent = nullptr);

    // Sets the state without a slide (a screen showing stored values).
    void setCheckedWithoutAnimation(bool on);
    // Flips the state with the slide, as a tap on the switch does.
    void toggleAnimated();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void slideTo(bool on);

    QVariantAnimation m_slide;
    qreal m_knobPosition = 0; // 0 off, 1 on
};
