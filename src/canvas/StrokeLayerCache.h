#pragma once

#include "store/StoryLine.h"

#include <QImage>
#include <QList>
#include <QSizeF>

// The page's strokes drawn in order into one transparent picture, with a few
// of those pictures kept: the last one drawn and one every hundred strokes
// near the end. A page rebuilt after an undo, a redo or a change to its items
// still begins with the same strokes, so only the strokes after the longest
// kept beginning are drawn again.
class StrokeLayerCache
{
public:
    static constexpr qsizetype checkpointInterval = 100;
    // Of each kind: pictures of whole pages, and pictures at a hundred
    // strokes.
    static constexpr qsizetype keptOfEachKind = 2;

    StrokeLayerCache() = default;
    // The last whole layer goes to the archive when the cache names a page.
    ~StrokeLayerCache();
    StrokeLayerCache(const StrokeLayerCache &) = delete;
    StrokeLayerCache &operator=(const StrokeLayerCache &) = delete;

    // The strokes drawn into a transparent picture of size points at scale
    // pixels per point.
    QImage render(const QList<StoryLine> &lines, QSizeF size, qreal scale);
    void clear() { m_kept.clear(); }
    qsizetype keptCount() const { return m_kept.size(); }

    // The page these layers are of: a layer the archive kept of it is a
    // beginning too, and the last whole layer is archived when the cache goes.
    void archiveAs(const void *page) { m_archiveKey = page; }

    // True when lines begin with the very strokes of beginning.
    static bool begins(const QList<StoryLine> &lines, const QList<StoryLine> &beginning);

private:
    struct Kept
    {
        QList<StoryLine> lines;
        QImage picture;
        bool wholePage;
    };

    // The kept picture of the most strokes that lines begin with.
    const Kept *longestBeginningOf(const QList<StoryLine> &lines, QSizeF size, qreal scale) const;
    void keep(Kept kept);

    QList<Kept> m_kept;
    const void *m_archiveKey = nullptr;
};
