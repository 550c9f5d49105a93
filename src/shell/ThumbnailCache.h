#pragma once

#include "shell/WorkerPool.h"

#include <QCache>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>

// Thumbnails of picture files (authors' portraits, book covers, background
// pictures), decoded and scaled on one low-priority worker pool and kept by
// file, size and look for as long as the file keeps its size and
// modification time. Asked for and answered on the main thread: a screen
// shows at once what is kept and hears thumbnailReady() when a fresh
// thumbnail has arrived.
class ThumbnailCache : public QObject
{
    Q_OBJECT
public:
    // How a thumbnail is made from its file. `name` tells looks apart in the
    // cache; `make` decodes the file for `size` pixels on a worker thread, so
    // it touches nothing but its arguments and what it captured by value.
    struct Look {
        QString name;
        std::function<QImage(const QString &path, QSize size)> make;
    };
    // The picture within the size, its proportions kept, never enlarged.
    static Look fitted();
    // The picture filling the size, its proportions kept, its centre kept.
    static Look filled();

    using Delivery = std::function<void(const QImage &thumbnail)>;

    static ThumbnailCache &shared();
    explicit ThumbnailCache(QObject *parent = nullptr);

    // The thumbnail kept for the file in that size and look; while a changed
    // file decodes again, the one from before; null while the first decoding
    // runs. Starts a decoding when nothing fresh is kept.
    QImage thumbnail(const QString &path, QSize size, const Look &look);
    // Hands the fresh thumbnail to `deliver`: at once when it is kept, else
    // once it is decoded, unless `receiver` has gone by then. A file that
    // cannot be read arrives as the look made it (null for fitted and filled).
    void deliver(const QString &path, QSize size, const Look &look, QObject *receiver, const Delivery &deliver);

    // Forgets every thumbnail and drops the decodings under way.
    void clear();
    // The most bytes of pixels kept; the least recently asked-for go first.
    void setMemoryLimit(qint64 bytes);
    int keptCount() const { return int(m_kept.count()); }
    int decodingCount() const { return int(m_decoding.size()); }
    // Blocks until every decoding started has finished; their results still
    // arrive through the event loop (tests, benchmarks).
    void waitForDecoding();

Q_SIGNALS:
    void thumbnailReady(const QString &path, QSize size);

private:
    struct FileState {
        qint64 size = -1;
        QDateTime modified;

        static FileState of(const QString &path);
        bool operator==(const FileState &) const = default;
    };
    struct Entry {
        QImage image;
        FileState file;
    };

    static QString keyOf(const QString &path, QSize size, const Look &look);
    const Entry *freshEntry(const QString &key, const QString &path) const;
    void decode(const QString &key, const QString &path, QSize size, const Look &look);
    void arrived(const QString &key, const QString &path, QSize size, const Look &look, const Entry &entry);

    QCache<QString, Entry> m_kept;
    QSet<QString> m_decoding;
    int m_generation = 0;
    // The main thread keeps a core to itself for painting.
    WorkerPool m_pool{2, QThread::LowPriority};
};
