#pragma once

#include <QString>

#include <chrono>

// One writer at a time on a story store: an advisory lock (flock) on the
// file ".lock" in the root folder, held from acquire() until the object goes.
// A process that may change the store takes it before reading anything it
// will write back; the kernel releases it when the process ends, however it
// ends. The holder writes its process id and program name into the file, and
// a process that gives up waiting names it ("The story store is in use by
// fablewick (process 1234)."). On a store that cannot be written at all there
// is nothing to guard and acquire() succeeds without a lock.
class StoreLock
{
public:
    explicit StoreLock(const QString &rootFolder);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    // Waits up to timeout while another process holds the lock; false with a
    // reason naming the holder in errorString() when it is still held then.
    bool acquire(std::chrono::milliseconds timeout);
    const QString &errorString() const { return m_error; }

    static inline const QString fileName = QStringLiteral(".lock");

private:
    QString m_rootFolder;
    QString m_error;
    int m_fd = -1;
};
