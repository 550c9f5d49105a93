/*
 * Draws the level display as stacked sine waves, each with an amplitude and alpha that depend on
 * its index. paintEvent clears to the background only when auto-fill is on, then calls drawWaves.
 * drawWaves moves the phase on after every call, so each repaint shifts the waves. setAmplitude
 * clamps the value to idleAmplitude and asks for a repaint.
 */
#include "editor/VoiceWaveformView.h"

#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

VoiceWaveformView::VoiceWaveformView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

double VoiceWaveformView::normedAmplitudeFactor(int wave, int count)
{
    // progress runs from 1 for wave 0 down toward 0. With 6 waves, wave 0 gets 1.5 - 0.8 = 0.7 and
    // wave 5 gets 1.5 / 6 - 0.8 = -0.55.
    const double progress = 1.0 - double(wave) / count;
    return 1.5 * progress - 0.8;
}

double VoiceWaveformView::alphaMultiplier(int wave, int count)
{
    const double progress = 1.0 - double(wave) / count;
    // Capped at 1, so wave 0 gets 1. Wave 5 of 6 gets (1/6) * 2/3 + 1/3, about 0.44.
    return std::min(1.0, progress / 3.0 * 2.0 + 1.0 / 3.0);
}

void VoiceWaveformView::setAmplitude(double amplitude)
{
    m_amplitude = std::max(amplitude, idleAmplitude);
    update();
}

void VoiceWaveformView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Clear unless given a background: the panel's colour shows through.
    if (autoFillBackground())
        painter.fillRect(event->rect(), palette().color(backgroundRole()));
    drawWaves(painter, QSizeF(size()));
}

void VoiceWaveformView::drawWaves(QPainter &painter, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = size.width();
    const double height = size.height();
    // Half the height less the thick line's width, so the widest swing stays inside the view.
    const double maxAmplitude = height / 2 - primaryLineWidth;
    const double mid = width / 2;
    // A density of 0 or less falls back to 1, so x always advances.
    const double step = density > 0 ? density : 1.0;
    for (int wave = 0; wave < numberOfWaves; ++wave) {
        const double normedAmplitude = normedAmplitudeFactor(wave, numberOfWaves) * m_amplitude;
        QColor color = waveColor;
        color.setAlphaF(float(color.alphaF() * alphaMultiplier(wave, numberOfWaves)));
        painter.setPen(QPen(color, wave == 0 ? primaryLineWidth : secondaryLineWidth));
        QPainterPath path;
        for (int k = 0;; ++k) {
            const double x = k * step;
            // Runs one step past the width so the path reaches the right edge.
            if (!(x < width + step))
                break;
            const double fromMiddle = (x - mid) / mid;
            // A parabola that is 1 in the middle and 0 at x = 0 and x = width, which pins each
            // wave to the centre line at both ends.
            const double scaling = 1 - fromMiddle * fromMiddle;
            const double y = normedAmplitude * maxAmplitude * scaling
                    * std::sin(m_phase + 2 * std::numbers::pi * frequency * x / width)
                + height / 2;
            if (k == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        painter.drawPath(path);
    }
    // Moved once per drawing, not once per wave, so all waves share a phase.
    m_phase += phaseShift;
}
