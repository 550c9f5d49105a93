/*
 * Accumulates squared, normalised 16-bit samples under a mutex and turns them into a dB full-scale
 * power when read. Each reading clears the sums, so it covers only the samples added since the
 * last one.
 */
#include "editor/LevelMeter.h"

#include <algorithm>
#include <cmath>

double LevelMeter::levelForPower(double decibels)
{
    return std::pow(10.0, decibels / 20.0);
}

void LevelMeter::add(const qint16 *samples, qsizetype count)
{
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double sample = samples[i] / 32768.0;
        sum += sample * sample;
    }
    const QMutexLocker lock(&m_mutex);
    m_sumOfSquares += sum;
    m_count += count;
}

double LevelMeter::takeAveragePower()
{
    const QMutexLocker lock(&m_mutex);
    if (m_count > 0) {
        const double meanSquare = m_sumOfSquares / double(m_count);
        // A mean square of 0.01 gives 10·log10(0.01) = -20 dB, floored at silentPower;
        // levelForPower turns that into 10^(-20/20) = 0.1.
        m_lastPower = meanSquare > 0 ? std::max(silentPower, 10.0 * std::log10(meanSquare)) : silentPower;
        m_sumOfSquares = 0;
        m_count = 0;
    }
    return m_lastPower;
}

void LevelMeter::reset()
{
    const QMutexLocker lock(&m_mutex);
    m_sumOfSquares = 0;
    m_count = 0;
    m_lastPower = silentPower;
}
