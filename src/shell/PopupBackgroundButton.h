#pragma once

#include <QAbstractButton>

// The invisible button that fills a panel's screen behind its content; a tap
// on it closes the panel. Neither in the Tab chain nor listed for screen
// readers: Esc closes the panel from the keyboard.
class PopupBackgroundButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PopupBackgroundButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
