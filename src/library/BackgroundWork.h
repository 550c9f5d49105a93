#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <utility>

// Work that would hold up the screen (encoding an author's photo, scaling a
// picked picture, decoding portraits) runs on the shared thread pool; its
// result comes back on the main thread, to a receiver that may have gone in
// the meantime (then it is dropped).
namespace BackgroundWork {

template <typename Result>
void run(QObject *receiver, std::function<Result()> work, std::function<void(Result)> done,
         QThreadPool *pool = QThreadPool::globalInstance())
{
    QPointer<QObject> guard(receiver);
    pool->start([guard, work = std::move(work), done = std::move(done)]() mutable {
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

} // namespace BackgroundWork
