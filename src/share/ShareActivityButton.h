#pragma once

#include "shell/FeedbackButton.h"

class ShareActivity;

// One activity in the share sheet: a big tile with the activity's picture
// above its title. Arrow keys are left to the sheet, which moves through its
// tiles as a grid.
class ShareActivityButton : public FeedbackButton
{
    Q_OBJECT
public:
    ShareActivityButton(ShareActivity *activity, const QSize &size, QWidget *parent = nullptr);

    ShareActivity *activity() const { return m_activity; }
    QSize sizeHint() const override { return m_size; }

Q_SIGNALS:
    void arrowPressed(int key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ShareActivity *m_activity;
    QSize m_size;
};
