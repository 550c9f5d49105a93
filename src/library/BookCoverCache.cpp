/*
 * Caches book cover images decoded to one fixed size, keyed by file path and checked against the
 * file's modification time. cover() returns a current entry at once; otherwise it starts one
 * decode per path on the cache's own pool and returns the stale image or a null one meanwhile.
 * decoded() stores the result on the main thread and emits coverReady(), which tells callers to
 * ask again.
 */
#include "library/BookCoverCache.h"

#include "shell/BackgroundWork.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
QImage decodeFilled(const QString &path, QSize size)
{
    QImageReader reader(path);
    const QSize original = reader.size();
    if (original.isValid()) {
        // Decoding straight at (about) the shown size saves most of the work.
        const QSize scaled = original.scaled(size, Qt::KeepAspectRatioByExpanding);
        reader.setScaledSize(scaled);
    }
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    const QImage filled = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // The centred crop trims the overflow evenly: 200 × 300 is cut from y = 50 to 200 × 200.
    const QRect crop(QPoint((filled.width() - size.width()) / 2, (filled.height() - size.height()) / 2), size);
    return filled.copy(crop).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

BookCoverCache::BookCoverCache(QSize size, QObject *parent) : QObject(parent), m_size(size)
{
}

QImage BookCoverCache::cover(const QString &path)
{
    if (path.isEmpty())
        return {};
    // A changed modification time makes the cached image stale, so the cover is decoded again.
    const QDateTime modified = QFileInfo(path).lastModified();
    const auto found = m_entries.constFind(path);
    if (found != m_entries.constEnd() && found->modified == modified)
        return found->image;
    // A path that is already being decoded, or whose file is missing (the time is invalid), starts
    // no new decode.
    if (m_pending.contains(path) || !modified.isValid())
        return found != m_entries.constEnd() ? found->image : QImage();
    m_pending.insert(path);
    const QSize size = m_size;
    BackgroundWork::run<QImage>(
        this, [path, size] { return decodeFilled(path, size); },
        [this, path, modified](QImage image) { decoded(path, modified, image); }, &m_pool);
    return found != m_entries.constEnd() ? found->image : QImage();
}

void BookCoverCache::decoded(const QString &path, const QDateTime &modified, const QImage &image)
{
    m_pending.remove(path);
    // A failed decode is stored too, as a null image, so it is not retried until the file's time
    // changes.
    m_entries.insert(path, Entry{image, modified});
    Q_EMIT coverReady(path);
}

void BookCoverCache::invalidate(const QString &path)
{
    // The next cover() call for this path decodes afresh.
    m_entries.remove(path);
}

void BookCoverCache::waitForDecoding()
{
    // This blocks until the pool's decodes are finished; their results still arrive later through
    // the queued calls.
    m_pool.waitForDone();
}
