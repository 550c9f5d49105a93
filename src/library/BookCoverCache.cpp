#include "library/BookCoverCache.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>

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
    const QRect crop(QPoint((filled.width() - size.width()) / 2, (filled.height() - size.height()) / 2), size);
    return filled.copy(crop).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

BookCoverCache::BookCoverCache(QSize size, QObject *parent) : QObject(parent), m_size(size)
{
    m_pool.setMaxThreadCount(2);
}

BookCoverCache::~BookCoverCache()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QImage BookCoverCache::cover(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QDateTime modified = QFileInfo(path).lastModified();
    const auto found = m_entries.constFind(path);
    if (found != m_entries.constEnd() && found->modified == modified)
        return found->image;
    if (m_pending.contains(path) || !modified.isValid())
        return found != m_entries.constEnd() ? found->image : QImage();
    m_pending.insert(path);
    QPointer<BookCoverCache> self(this);
    const QSize size = m_size;
    m_pool.start([self, path, modified, size] {
        const QImage image = decodeFilled(path, size);
        // The pool is drained before the cache goes, so self is alive here;
        // the result is handed over on the cache's own thread.
        QMetaObject::invokeMethod(self.data(), [self, path, modified, image] {
            if (self)
                self->decoded(path, modified, image);
        }, Qt::QueuedConnection);
    });
    return found != m_entries.constEnd() ? found->image : QImage();
}

void BookCoverCache::decoded(const QString &path, const QDateTime &modified, const QImage &image)
{
    m_pending.remove(path);
    m_entries.insert(path, Entry{image, modified});
    Q_EMIT coverReady(path);
}

void BookCoverCache::invalidate(const QString &path)
{
    m_entries.remove(path);
}

void BookCoverCache::waitForDecoding()
{
    m_pool.waitForDone();
}
