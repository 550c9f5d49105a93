#pragma once

#include "library/CircularPortrait.h"
#include "shell/WorkerPool.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>

// The authors' round portraits, decoded off the main thread and kept for
// as long as their photo files do not change, so the home comes up at once
// and scrolls without decoding: a tile asks for its portrait, gets it at once
// when it is ready, and otherwise hears portraitReady() when it is.
class PortraitCache : public QObject
{
    Q_OBJECT
public:
    static PortraitCache &shared();

    // The portrait of that photo file in that shape, or a null pixmap while
    // it is being decoded. A file changed since it was decoded is decoded
    // again.
    QPixmap portrait(const QString &photoPath, const CircularPortrait::Shape &shape);
    // Forgets every portrait (the next request decodes again).
    void clear();

Q_SIGNALS:
    void portraitReady(const QString &photoPath);

private:
    explicit PortraitCache(QObject *parent);

    struct Entry
    {
        QPixmap portrait;
        CircularPortrait::Shape shape;
        QDateTime modified;
        qint64 size = -1;
    };

    void decode(const QString &photoPath, const CircularPortrait::Shape &shape);

    // One low-priority decoder: the main thread keeps a core to itself for
    // painting, and portraits come in the order the tiles asked for them.
    WorkerPool m_decoders{1, QThread::LowPriority};
    QHash<QString, Entry> m_entries;
    QSet<QString> m_decoding;
    int m_generation = 0;
};
