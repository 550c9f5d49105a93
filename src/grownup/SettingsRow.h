#pragma once

#include <QAbstractButton>

// A row of the grown-ups' settings: its title, description and switch or
// arrow are its child widgets (laid out by the screen's layout), and a tap
// anywhere on it, Space or Return clicks it. It paints a white cell with a
// hairline below, grey while pressed, and a focus ring for the keyboard.
class SettingsRow : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SettingsRow(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void keyPressEvent(QKeyEvent *event) override;
};
