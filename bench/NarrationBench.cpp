// The level display while a recording runs: one screen refresh reads the
// meter (a refresh's worth of captured sound at 24 kHz came in since the
// last) and draws the six waves on a 300-point panel, as the main thread does.
#include "editor/LevelMeter.h"
#include "editor/VoiceWaveformView.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

void BM_LevelRefresh(benchmark::State &state)
{
    LevelMeter meter;
    VoiceWaveformView waves;
    // A refresh at 60 Hz: 400 samples of a voice-like tone.
    std::vector<qint16> captured(400);
    for (size_t i = 0; i < captured.size(); ++i)
        captured[i] = qint16(8000 * std::sin(double(i) * 0.07));
    QImage panel(QSize(300, 56) * 2, QImage::Format_ARGB32_Premultiplied);
    panel.setDevicePixelRatio(2);
    for (auto _ : state) {
        meter.add(captured.data(), qsizetype(captured.size()));
        waves.setAmplitude(LevelMeter::levelForPower(meter.takeAveragePower()));
        panel.fill(QColor(0x2c, 0x5f, 0x9e));
        QPainter painter(&panel);
        waves.drawWaves(painter, QSizeF(300, 56));
    }
}
BENCHMARK(BM_LevelRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
