/*
 * Renders a page's strokes into one picture, reusing kept pictures of stroke lists the page still
 * begins with. render starts from the longest local match, then from the archive, then from a
 * blank picture. It draws only the remaining strokes, keeping checkpoints every hundred strokes
 * near the end and the finished picture. keep holds at most two pictures of each kind and one per
 * stroke count. On destruction, the whole-page picture with the most strokes goes to the archive.
 */
#include "canvas/StrokeLayerCache.h"

#include "canvas/BitmapContext.h"
#include "canvas/StrokeGeometry.h"
#include "canvas/StrokeLayerArchive.h"
#include "canvas/StrokePainter.h"
#include "canvas/StrokeStyle.h"

#include <QPainter>

#include <algorithm>

bool StrokeLayerCache::begins(const QList<StoryLine> &lines, const QList<StoryLine> &beginning)
{
    if (beginning.size() > lines.size())
        return false;
    // Matches by shared stroke data, not by equal contents; an empty beginning always matches.
    for (qsizetype i = beginning.size() - 1; i >= 0; --i) {
        if (!lines[i].sharesDataWith(beginning[i]))
            return false;
    }
    return true;
}

StrokeLayerCache::~StrokeLayerCache()
{
    if (!m_archiveKey)
        return;
    const Kept *last = nullptr;
    for (const Kept &kept : m_kept) {
        // Most strokes wins, and a later picture wins ties.
        if (kept.wholePage && (!last || kept.lines.size() >= last->lines.size()))
            last = &kept;
    }
    if (last && !last->lines.isEmpty())
        StrokeLayerArchive::shared().keep(m_archiveKey, {last->lines, last->picture});
}

namespace {
QPainterPath pathOf(const StoryLine &line)
{
    // Pencil strokes stamp from their samples, so they need no path.
    const bool needsPath = line.style() != StrokeStyle::Pencil && line.vertexes().size() >= 3;
    return needsPath ? StrokeGeometry::pathFromVertexes(line.vertexes()) : QPainterPath();
}
} // namespace

QImage StrokeLayerCache::render(const QList<StoryLine> &lines, QSizeF size, qreal scale)
{
    const Kept *start = longestBeginningOf(lines, size, scale);
    // The archive is asked only when no local picture fits.
    if (!start && m_archiveKey) {
        if (std::optional<StrokeLayerArchive::Layer> archived =
                StrokeLayerArchive::shared().find(m_archiveKey, lines, size, scale)) {
            keep({archived->lines, archived->picture, true});
            // keep appends last, and any eviction removes an older one of its kind, so the last
            // element is the archived layer.
            start = &m_kept.constLast();
        }
    }
    qsizetype drawn = start ? start->lines.size() : 0;
    QImage picture;
    if (start) {
        // Drawn onto a deep copy so the kept picture stays unchanged.
        picture = start->picture.copy();
    } else {
        BitmapContext blank(size, scale);
        picture = blank.takeImage();
    }
    // An exact match returns the copy without drawing.
    if (drawn == lines.size())
        return picture;
    const QRectF area(QPointF(0, 0), size);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (; drawn < lines.size(); ++drawn) {
        StrokePainter::drawInContext(painter, lines[drawn], pathOf(lines[drawn]), area);
        const qsizetype count = drawn + 1;
        // Example: 450 strokes drawn from blank keep checkpoints at 300 and 400, where fewer than
        // 200 strokes remain. The count < size test leaves a checkpoint equal to the whole page to
        // the final keep.
        const bool nearTheEnd = lines.size() - count < checkpointInterval * keptOfEachKind;
        if (count % checkpointInterval == 0 && nearTheEnd && count < lines.size())
            keep({lines.first(count), picture.copy(), false});
    }
    // The painter is ended before the picture is kept and returned.
    painter.end();
    keep({lines, picture, true});
    return picture;
}

const StrokeLayerCache::Kept *StrokeLayerCache::longestBeginningOf(const QList<StoryLine> &lines, QSizeF size,
                                                                   qreal scale) const
{
    const Kept *best = nullptr;
    for (const Kept &kept : m_kept) {
        // Only pictures of exactly this point size and pixel ratio are reused.
        const bool fits = kept.picture.deviceIndependentSize() == size && kept.picture.devicePixelRatio() == scale;
        if (fits && (!best || kept.lines.size() > best->lines.size()) && begins(lines, kept.lines))
            best = &kept;
    }
    return best;
}

void StrokeLayerCache::keep(Kept kept)
{
    // One picture per stroke count: a whole page of 200 strokes replaces a checkpoint at 200.
    m_kept.removeIf([&kept](const Kept &old) { return old.lines.size() == kept.lines.size(); });
    const bool wholePage = kept.wholePage;
    m_kept.append(std::move(kept));
    const auto sameKind = [wholePage](const Kept &old) { return old.wholePage == wholePage; };
    // When a kind passes two pictures, its oldest goes.
    if (std::count_if(m_kept.cbegin(), m_kept.cend(), sameKind) > keptOfEachKind)
        m_kept.erase(std::find_if(m_kept.cbegin(), m_kept.cend(), sameKind));
}
