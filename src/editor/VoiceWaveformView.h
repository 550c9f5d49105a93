#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// The level display: a few sine waves across the view, pinned to the middle
// at both ends, that swing as wide as the microphone is loud. Each drawing
// moves the waves along by phaseShift, so that a display refreshed with the
// screen seems to flow.
class VoiceWaveformView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double amplitude READ amplitude WRITE setAmplitude)
public:
    explicit VoiceWaveformView(QWidget *parent = nullptr);

    // Wave i of count: its swing as a share of the amplitude (negative ones
    // are drawn mirrored) and the share of the colour's alpha it is drawn with.
    static double normedAmplitudeFactor(int wave, int count);
    static double alphaMultiplier(int wave, int count);

    double amplitude() const { return m_amplitude; }
    // Never below idleAmplitude; asks for a drawing.
    void setAmplitude(double amplitude);
    double phase() const { return m_phase; }

    double frequency = 1.5;
    double idleAmplitude = 0.01;
    double phaseShift = -0.15;
    // Horizontal step between the points of a wave, in points; never 0.
    double density = 1.0;
    double primaryLineWidth = 1.5;
    double secondaryLineWidth = 0.5;
    int numberOfWaves = 6;
    QColor waveColor = Qt::white;

    // Draws the waves over a size of the view's coordinates, then moves the
    // phase on.
    void drawWaves(QPainter &painter, QSizeF size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_amplitude = 1.0;
    double m_phase = 0;
};
