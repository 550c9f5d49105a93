#pragma once

#include "store/StoryLine.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSizeF>

#include <optional>
#include <vector>

// The stroke layers of pages whose canvases have gone, kept compressed, so
// that a page shown again starts from its layer instead of drawing every
// stroke again (a thousand strokes take most of a page turn). A sparse layer
// packs small; the least recently used go first once the kept bytes pass
// the budget. A layer is found only while the page's strokes still begin
// with the very strokes it holds. Main thread only; packing runs on a worker.
class StrokeLayerArchive
{
public:
    static constexpr qsizetype byteBudget = qsizetype(48) * 1024 * 1024;

    static StrokeLayerArchive &shared();

    struct Layer
    {
        QList<StoryLine> lines;
        QImage picture;
    };
    // The kept layer of the page whose strokes begin `lines`, drawn at that
    // size in points and scale; it becomes the most recently used.
    std::optional<Layer> find(const void *page, const QList<StoryLine> &lines, QSizeF size, qreal scale);
    // Keeps the page's layer in place of what was kept of the page at that
    // size; it can be found once packed.
    void keep(const void *page, Layer layer);

    qsizetype keptBytes() const;
    qsizetype keptCount() const { return qsizetype(m_packed.size()); }
    void clear() { m_packed.clear(); }

private:
    struct Packed
    {
        const void *page = nullptr;
        QList<StoryLine> lines;
        QByteArray bytes;
        QSize pixels;
        qreal scale = 1;
        QImage::Format format = QImage::Format_Invalid;
    };

    static Packed pack(const void *page, const Layer &layer);
    static QImage unpack(const Packed &packed);
    void store(Packed packed);

    std::vector<Packed> m_packed; // least recently used first
};
