#pragma once

#include <QMutex>
#include <QtGlobal>

// The microphone's loudness for the level display: the average power of
// the samples captured since the display last read it, in dB full scale (0 at
// full scale, negative below). The capture thread adds samples; the display
// takes a reading once per screen refresh.
class LevelMeter
{
public:
    // The power of silence: as low as the meter goes.
    static constexpr double silentPower = -160.0;

    // A power in dB full scale as a linear amplitude, 0 to 1.
    static double levelForPower(double decibels);

    void add(const qint16 *samples, qsizetype count);
    // The average power since the last reading; when nothing was captured
    // since, the last reading again.
    double takeAveragePower();
    void reset();

private:
    QMutex m_mutex;
    double m_sumOfSquares = 0;
    qint64 m_count = 0;
    double m_lastPower = silentPower;
};
