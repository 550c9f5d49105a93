// The palette and picture helpers on their hot paths: a cached pencil stamp
// (asked for on every touch sample), a text item of 40 words, and a
// 12-megapixel camera photo made upright. Every operator new of the process
// is counted, so the stamp lookup shows it allocates nothing.
#include "canvas/BrushPalette.h"
#include "canvas/PictureHelpers.h"
#include "platform/DeviceProfile.h"
#include "shell/Resources.h"

#include <QStringList>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> allocations{0};
} // namespace

void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

void BM_CachedStampLookup(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    benchmark::DoNotOptimize(BrushPalette::getPencilImageForWidth(4, 16));
    const long long before = allocations.load();
    for (auto _ : state) {
        QImage stamp = BrushPalette::getPencilImageForWidth(4, 16);
        benchmark::DoNotOptimize(stamp);
    }
    const long long made = allocations.load() - before;
    state.counters["allocations"] = double(made);
    state.counters["allocations_per_lookup"] = double(made) / double(state.iterations());
}
BENCHMARK(BM_CachedStampLookup);

QTextEdit &fortyWordTextView()
{
    static QTextEdit view;
    if (view.toPlainText().isEmpty()) {
        QStringList words;
        for (int i = 0; i < 40; ++i)
            words.append(i % 3 == 0 ? QStringLiteral("dragon") : QStringLiteral("kite"));
        view.resize(600, 300);
        view.setFont(Resources::font(QStringLiteral("Montserrat"), 36).value_or(QFont()));
        view.setPlainText(words.join(QLatin1Char(' ')));
    }
    return view;
}

void setTextColor(QTextEdit &view, const QColor &color)
{
    QPalette palette = view.palette();
    palette.setColor(QPalette::Text, color);
    view.setPalette(palette);
}

// The glyphs of a font and colour already drawn once, as when a text item is
// edited again.
void BM_ImageFromTextView40Words(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    QTextEdit &view = fortyWordTextView();
    setTextColor(view, Qt::red);
    QSize size;
    for (auto _ : state) {
        const QImage picture = PictureHelpers::imageFromTextView(view);
        size = picture.size();
        benchmark::DoNotOptimize(picture);
    }
    state.counters["picture_px_w"] = size.width();
    state.counters["picture_px_h"] = size.height();
}
BENCHMARK(BM_ImageFromTextView40Words)->Unit(benchmark::kMillisecond);

// A colour never drawn before on every run: every glyph is drawn afresh.
void BM_ImageFromTextView40WordsNewGlyphs(benchmark::State &state)
{
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    QTextEdit &view = fortyWordTextView();
    QRgb color = qRgb(1, 0, 0);
    for (auto _ : state) {
        state.PauseTiming();
        setTextColor(view, QColor::fromRgb(color++));
        state.ResumeTiming();
        benchmark::DoNotOptimize(PictureHelpers::imageFromTextView(view));
    }
}
BENCHMARK(BM_ImageFromTextView40WordsNewGlyphs)->Unit(benchmark::kMillisecond);

// As a camera stores a portrait photo: 4000 x 3000 pixels tagged "right".
void BM_RotateImage12Megapixels(benchmark::State &state)
{
    QImage stored(4000, 3000, QImage::Format_RGB32);
    stored.fill(QColor(120, 160, 200));
    const Picture photo(stored, PictureOrientation::Right);
    for (auto _ : state) {
        const Picture upright = PictureHelpers::rotateImage(photo);
        benchmark::DoNotOptimize(upright);
    }
}
// Drawing is spread over Qt's worker threads, so the time that counts is the wall clock.
BENCHMARK(BM_RotateImage12Megapixels)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
