#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <utility>

// Work that would hold up the screen (encoding an author's photo, scaling a
// picked picture, decoding portraits, covers and thumbnails) runs on worker
// threads; its result comes back on the main thread, to a receiver that may
// have gone in the meantime (then it is dropped).
//
// When the program ends, finishAll() runs while the application object still
// stands: from then on new work is dropped, work still queued in the worker
// pools is cancelled and the work already running is waited for.
namespace BackgroundWork {

// Starts task on pool, unless the program has begun to end (then the task is
// dropped and the answer is false).
bool start(QThreadPool *pool, std::function<void()> task);

template <typename Result>
void run(QObject *receiver, std::function<Result()> work, std::function<void(Result)> done,
         QThreadPool *pool = QThreadPool::globalInstance())
{
    QPointer<QObject> guard(receiver);
    start(pool, [guard, work = std::move(work), done = std::move(done)]() mutable {
        Result result = work();
        QMetaObject::invokeMethod(
            qApp,
            [guard, result = std::move(result), done = std::move(done)]() mutable {
                if (guard)
                    done(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

// Ends all background work, once, on the main thread, before the application
// object goes. The worker pools are drained before Qt's global pool is waited
// for: a worker that draws a large picture hands parts of it to the global
// pool and waits for them, so that pool has to keep running until the last
// worker is done. The global pool is waited for but never cleared, since Qt
// queues those parts there too.
void finishAll();
// True once finishAll() has begun.
bool finishing();

} // namespace BackgroundWork
