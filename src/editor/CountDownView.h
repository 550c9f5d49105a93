#pragma once

#include "editor/TickSource.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QWidget>


// The three-second countdown shown over the editor before a recording: "3",
// "2", "1" a second apart under "Recording in...", with a button to cancel.
// The last tick says the countdown finished and takes the view away.
class CountDownView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int startCount = 3;

    // Loads the layout "CountDownView" over parent, covering it.
    explicit CountDownView(QWidget *parent);

    // Counts down on every tick of ticks, once a second from now on.
    void startCountdown(TickSource &ticks);
    int count() const { return m_count; }
    QLabel *countdownLabel() const { return m_countdownLabel; }
    QLabel *recordingLabel() const { return m_recordingLabel; }
    QAbstractButton *cancelButton() const { return m_cancelButton; }

    void updateCountdown();
    void onCancelClicked();

Q_SIGNALS:
    void countdownFinished();
    void cancelled();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void stopTicks();
    void showCount();
    void takeAway();

    int m_count = startCount;
    QPointer<TickSource> m_ticks;
    QPointer<QWidget> m_layout;
    QPointer<QLabel> m_countdownLabel;
    QPointer<QLabel> m_recordingLabel;
    QPointer<QAbstractButton> m_cancelButton;
};
