/*
 * Keeps decoded thumbnails in a QCache costed by pixel bytes and keyed by look name, size and
 * path. An entry counts as fresh only while the file's size and modification time still match
 * those read before decoding. thumbnail() and deliver() return a fresh entry, else call decode(),
 * which starts at most one job per key on the private pool. The result comes back on the main
 * thread to arrived(), which stores it and then either decodes a file changed meanwhile again or
 * emits thumbnailReady. clear() bumps a generation counter so that results of jobs started earlier
 * are dropped.
 */
#include "shell/ThumbnailCache.h"

#include "shell/BackgroundWork.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <memory>

namespace {
// Room for the covers of a large library with every portrait and background.
constexpr qint64 defaultMemoryLimit = 256LL * 1024 * 1024;

// Only a picture larger than the size in some dimension is scaled down, e.g. 4000x3000 into
// 200x200 decodes at 200x150; smaller ones keep their own size. The 1x1 floor keeps a very thin
// picture from scaling to nothing.
QImage readFitted(const QString &path, QSize size)
{
    QImageReader reader(path);
    const QSize stored = reader.size();
    if (stored.isValid() && (stored.width() > size.width() || stored.height() > size.height()))
        reader.setScaledSize(stored.scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

QImage readFilled(const QString &path, QSize size)
{
    QImageReader reader(path);
    const QSize stored = reader.size();
    // Decoding straight at (about) the shown size saves most of the work.
    if (stored.isValid())
        reader.setScaledSize(stored.scaled(size, Qt::KeepAspectRatioByExpanding));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    // When the stored size was unknown the image is still full size; this pass makes it cover the
    // size either way.
    const QImage filled = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // The centre is kept: for 266x200 the crop starts at x = 33, y = 0.
    const QRect crop(QPoint((filled.width() - size.width()) / 2, (filled.height() - size.height()) / 2), size);
    return filled.copy(crop).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

ThumbnailCache::Look ThumbnailCache::fitted()
{
    return {QStringLiteral("fitted"), readFitted};
}

ThumbnailCache::Look ThumbnailCache::filled()
{
    return {QStringLiteral("filled"), readFilled};
}

ThumbnailCache &ThumbnailCache::shared()
{
    // Built on first use and parented to the application object, so it lives as long as the
    // application.
    static ThumbnailCache *cache = new ThumbnailCache(qApp);
    return *cache;
}

ThumbnailCache::ThumbnailCache(QObject *parent) : QObject(parent), m_kept(defaultMemoryLimit)
{
}

QImage ThumbnailCache::thumbnail(const QString &path, QSize size, const Look &look)
{
    const QString key = keyOf(path, size, look);
    if (const Entry *fresh = freshEntry(key, path))
        return fresh->image;
    decode(key, path, size, look);
    // Nothing decoded yet gives a null image; a changed file still gives its earlier entry while
    // it decodes again.
    const Entry *before = m_kept.object(key);
    return before ? before->image : QImage();
}

void ThumbnailCache::deliver(const QString &path, QSize size, const Look &look, QObject *receiver,
                             const Delivery &deliver)
{
    const QString key = keyOf(path, size, look);
    if (const Entry *fresh = freshEntry(key, path)) {
        deliver(fresh->image);
        return;
    }
    decode(key, path, size, look);
    // The connection lives in a shared pointer captured by its own lambda, so the lambda can
    // disconnect itself after one delivery; receiver as context drops it when the receiver is
    // destroyed.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &ThumbnailCache::thumbnailReady, receiver,
                          [this, key, path, connection, deliver](const QString &readyPath) {
                              // The signal carries only the path, so other sizes and looks of the
                              // same file also arrive here; the key's freshness check filters them
                              // out.
                              if (readyPath != path)
                                  return;
                              const Entry *fresh = freshEntry(key, path);
                              // An entry that is not fresh keeps the connection waiting for the
                              // next signal.
                              if (!fresh)
                                  return;
                              disconnect(*connection);
                              deliver(fresh->image);
                          });
}

void ThumbnailCache::clear()
{
    m_kept.clear();
    m_decoding.clear();
    // Jobs still running finish, but their results carry the old generation and are ignored.
    ++m_generation;
}

void ThumbnailCache::setMemoryLimit(qint64 bytes)
{
    // Costs are pixel bytes, so the limit is in bytes; QCache evicts least recently used entries
    // past it.
    m_kept.setMaxCost(bytes);
}

void ThumbnailCache::waitForDecoding()
{
    m_pool.waitForDone();
}

ThumbnailCache::FileState ThumbnailCache::FileState::of(const QString &path)
{
    const QFileInfo file(path);
    // A missing file has size -1 and a null time, so an entry decoded from a missing file stays
    // fresh while the file is still missing.
    if (!file.exists())
        return {};
    return {file.size(), file.lastModified()};
}

QString ThumbnailCache::keyOf(const QString &path, QSize size, const Look &look)
{
    // Example key: "fitted|120x80|/covers/a.png".
    return look.name + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height()) + QLatin1Char('|') + path;
}

const ThumbnailCache::Entry *ThumbnailCache::freshEntry(const QString &key, const QString &path) const
{
    const Entry *kept = m_kept.object(key);
    // The file is checked on disk on every ask, so a replaced file is noticed at once.
    return kept && kept->file == FileState::of(path) ? kept : nullptr;
}

void ThumbnailCache::decode(const QString &key, const QString &path, QSize size, const Look &look)
{
    // Repeated asks while a key decodes start no second job.
    if (m_decoding.contains(key))
        return;
    m_decoding.insert(key);
    const int generation = m_generation;
    BackgroundWork::run<Entry>(
        this,
        [path, size, make = look.make] {
            // The file's state is read before its pixels, so a file replaced
            // while it decodes is seen as changed when the result arrives.
            Entry entry{{}, FileState::of(path)};
            entry.image = make(path, size);
            return entry;
        },
        [this, key, path, size, look, generation](const Entry &entry) {
            // A job started before clear() has a stale generation; its key was already dropped
            // from m_decoding, so nothing else needs undoing.
            if (generation == m_generation)
                arrived(key, path, size, look, entry);
        },
        &m_pool);
}

// A file that changed while it decoded is decoded again before anyone hears
// of it: the one ready signal always carries the file as it is now.
void ThumbnailCache::arrived(const QString &key, const QString &path, QSize size, const Look &look, const Entry &entry)
{
    m_decoding.remove(key);
    // Cost at least 1, so a null image from an unreadable file is still kept and counted. The
    // entry is stored even when the file changed, so thumbnail() has something to show meanwhile.
    m_kept.insert(key, new Entry(entry), qMax<qint64>(1, entry.image.sizeInBytes()));
    if (!(entry.file == FileState::of(path))) {
        // No signal is sent for the outdated result; only the decoding of the file as it is now
        // announces itself.
        decode(key, path, size, look);
        return;
    }
    Q_EMIT thumbnailReady(path, size);
}
