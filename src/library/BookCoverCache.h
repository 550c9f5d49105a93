#pragma once

#include "shell/WorkerPool.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>

// Book covers for the library's tiles: the cover page's thumbnail decoded
// and scaled on a worker thread, then kept by path. A tile asks with
// cover(); a cover not yet decoded answers null and arrives later through
// coverReady(). A changed file (newer modification time) is decoded again.
class BookCoverCache : public QObject
{
    Q_OBJECT
public:
    // size: the picture's size in pixels (aspect-fill, centred).
    explicit BookCoverCache(QSize size, QObject *parent = nullptr);

    QImage cover(const QString &path);
    // Forgets the picture, so the next cover() reads the file again.
    void invalidate(const QString &path);
    // Blocks until every decoding started has finished (tests, benchmarks).
    void waitForDecoding();

Q_SIGNALS:
    void coverReady(const QString &path);

private:
    struct Entry {
        QImage image;
        QDateTime modified;
    };

    void decoded(const QString &path, const QDateTime &modified, const QImage &image);

    QSize m_size;
    QHash<QString, Entry> m_entries;
    QSet<QString> m_pending;
    WorkerPool m_pool{2};
};
