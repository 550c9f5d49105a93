/*
 * Keeps round portraits as pixmaps keyed by photo path. portrait() returns a stored one only when
 * its shape, file size and modification time still match; otherwise it starts a decode and returns
 * null. decode runs CircularPortrait::renderFile through BackgroundWork on the single decoder and,
 * on completion, stores the result and emits portraitReady. A generation counter makes clear()
 * discard results from decodes already under way.
 */
#include "library/PortraitCache.h"

#include "shell/BackgroundWork.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
struct Decoded
{
    QImage portrait;
    QDateTime modified;
    qint64 size = -1;
};
} // namespace

PortraitCache &PortraitCache::shared()
{
    // Created once on the heap and parented to the application, so it is deleted with it.
    static PortraitCache *cache = new PortraitCache(qApp);
    return *cache;
}

PortraitCache::PortraitCache(QObject *parent) : QObject(parent)
{
}

QPixmap PortraitCache::portrait(const QString &photoPath, const CircularPortrait::Shape &shape)
{
    const auto found = m_entries.constFind(photoPath);
    // An entry counts only with the same shape and an unchanged file: a missing file gives size
    // -1, which matches only an entry decoded while the file was missing.
    if (found != m_entries.constEnd() && found->shape == shape) {
        const QFileInfo file(photoPath);
        const qint64 size = file.exists() ? file.size() : -1;
        if (size == found->size && file.lastModified() == found->modified)
            return found->portrait;
    }
    decode(photoPath, shape);
    return {};
}

void PortraitCache::clear()
{
    m_decoders.clear();
    m_entries.clear();
    m_decoding.clear();
    ++m_generation;
}

void PortraitCache::decode(const QString &photoPath, const CircularPortrait::Shape &shape)
{
    // One decode per path at a time; a second request during it, even in another shape, gets null
    // and starts nothing.
    if (m_decoding.contains(photoPath))
        return;
    m_decoding.insert(photoPath);
    const int generation = m_generation;
    BackgroundWork::run<Decoded>(
        this,
        [photoPath, shape] {
            // The file's state is read before its pixels, so a photo replaced
            // while it is decoded is decoded again on the next request.
            const QFileInfo file(photoPath);
            Decoded decoded{{}, file.lastModified(), file.exists() ? file.size() : -1};
            decoded.portrait = CircularPortrait::renderFile(photoPath, shape);
            return decoded;
        },
        [this, photoPath, shape, generation](Decoded decoded) {
            // Results of decodes started before clear() are dropped; clear() already emptied
            // m_decoding.
            if (generation != m_generation)
                return;
            m_decoding.remove(photoPath);
            m_entries.insert(photoPath,
                             {QPixmap::fromImage(decoded.portrait), shape, decoded.modified, decoded.size});
            Q_EMIT portraitReady(photoPath);
        },
        &m_decoders);
}
