#pragma once

#include "editor/VoiceWaveformView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QWidget>


// The small panel shown while a recording runs: the level display and a
// "Done" button that ends the recording.
class WavFormView : public QWidget
{
    Q_OBJECT
public:
    // The level display's amplitude until the first reading of the meter.
    static constexpr double startAmplitude = 0.2;

    // Loads the layout "WavFormView" into itself.
    explicit WavFormView(QWidget *parent = nullptr);

    VoiceWaveformView *waveform() const { return m_waveform; }
    QAbstractButton *doneButton() const { return m_doneButton; }
    QLabel *doneLabel() const { return m_doneLabel; }

    void onDoneClicked();

Q_SIGNALS:
    void doneClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeLabelOnButton();

    QPointer<QWidget> m_layout;
    QPointer<VoiceWaveformView> m_waveform;
    QPointer<QAbstractButton> m_doneButton;
    QPointer<QLabel> m_doneLabel;
};
