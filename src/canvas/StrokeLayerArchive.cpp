/*
 * Holds compressed stroke layers keyed by a page pointer, pixel size and scale, in
 * least-recently-used order. keep hands a layer to a background job that packs it, and its result
 * reaches store on the shared archive. store replaces any layer of the same key and then drops the
 * oldest entries until the budget holds. find unpacks a matching layer, moving it to the most
 * recent end.
 */
#include "canvas/StrokeLayerArchive.h"

#include "canvas/StrokeLayerCache.h"
#include "shell/BackgroundWork.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <functional>
#include <cstring>

namespace {
// Pages drawn off the main thread (exports) neither find nor leave layers.
bool onMainThread()
{
    // With no application object, nothing counts as the main thread.
    return qApp && QThread::currentThread() == qApp->thread();
}

// Speed over size: a layer is packed once and unpacked on every turn back.
constexpr int kPackingLevel = 1;
} // namespace

StrokeLayerArchive &StrokeLayerArchive::shared()
{
    static StrokeLayerArchive archive;
    return archive;
}

std::optional<StrokeLayerArchive::Layer> StrokeLayerArchive::find(const void *page, const QList<StoryLine> &lines,
                                                                  QSizeF size, qreal scale)
{
    if (!onMainThread())
        return std::nullopt;
    const auto found = std::find_if(m_packed.begin(), m_packed.end(), [&](const Packed &packed) {
        // Sizes are compared in whole pixels; the archived strokes must be the exact leading
        // strokes of lines.
        const QSize pixels = (size * scale).toSize();
        return packed.page == page && packed.pixels == pixels && qFuzzyCompare(packed.scale, scale)
               && StrokeLayerCache::begins(lines, packed.lines);
    });
    if (found == m_packed.end())
        return std::nullopt;
    // Moved to the back as most recently used; the entry is put back even when unpacking fails
    // below.
    Packed recent = std::move(*found);
    m_packed.erase(found);
    QImage picture = unpack(recent);
    // Lines are copied before the entry is moved back into the list.
    QList<StoryLine> kept = recent.lines;
    m_packed.push_back(std::move(recent));
    if (picture.isNull())
        return std::nullopt;
    return Layer{std::move(kept), std::move(picture)};
}

void StrokeLayerArchive::keep(const void *page, Layer layer)
{
    if (layer.picture.isNull() || !onMainThread())
        return;
    // Only the pointer value is captured, as a key; the layer moves into the job.
    std::function<Packed()> work = [page, layer = std::move(layer)] { return pack(page, layer); };
    // The layer can be found only after this completion has stored it, not as soon as keep
    // returns.
    BackgroundWork::run<Packed>(qApp, std::move(work), [](Packed packed) { shared().store(std::move(packed)); });
}

qsizetype StrokeLayerArchive::keptBytes() const
{
    // Counts the compressed bytes only; the stroke lists and fields are not counted.
    qsizetype total = 0;
    for (const Packed &packed : m_packed)
        total += packed.bytes.size();
    return total;
}

StrokeLayerArchive::Packed StrokeLayerArchive::pack(const void *page, const Layer &layer)
{
    const QImage &picture = layer.picture;
    // Wraps the picture's pixel memory without copying it; the picture outlives raw within this
    // call.
    const QByteArray raw = QByteArray::fromRawData(reinterpret_cast<const char *>(picture.constBits()),
                                                   qsizetype(picture.sizeInBytes()));
    // Size, pixel ratio and format are recorded so that unpack can rebuild an identical picture.
    return {page, layer.lines, qCompress(raw, kPackingLevel), picture.size(), picture.devicePixelRatio(),
            picture.format()};
}

QImage StrokeLayerArchive::unpack(const Packed &packed)
{
    const QByteArray raw = qUncompress(packed.bytes);
    QImage picture(packed.pixels, packed.format);
    // Corrupt data uncompresses to the wrong size, and the result is a null picture.
    if (picture.isNull() || raw.size() != picture.sizeInBytes())
        return {};
    std::memcpy(picture.bits(), raw.constData(), size_t(raw.size()));
    picture.setDevicePixelRatio(packed.scale);
    return picture;
}

void StrokeLayerArchive::store(Packed packed)
{
    // Keeps one layer per page at a given pixel size and scale, whatever strokes the older one
    // held.
    std::erase_if(m_packed, [&packed](const Packed &old) {
        return old.page == packed.page && old.pixels == packed.pixels && qFuzzyCompare(old.scale, packed.scale);
    });
    m_packed.push_back(std::move(packed));
    // Evicts from the front. A single layer larger than the 48 MiB budget evicts itself too,
    // leaving nothing.
    while (keptBytes() > byteBudget && !m_packed.empty())
        m_packed.erase(m_packed.begin());
}
