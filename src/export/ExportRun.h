#pragma once

#include "export/ExportProgress.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

// What one export tells and is told while it runs: progress, a request to
// stop, the problems it met on the way and the reason it failed. Warnings
// and the stop request may come from any thread.
class ExportRun
{
public:
    explicit ExportRun(ExportProgress progress = {});

    void reportProgress(int done, int total) const;

    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    // "Page <index + 1>: <problem>"; a problem is told once per page.
    void warn(int pageIndex, const QString &problem);
    QStringList warnings() const;

    // The first reason given is kept.
    void fail(const QString &reason);
    QString failure() const;

private:
    ExportProgress m_progress;
    std::atomic_bool m_cancelled = false;
    mutable std::mutex m_mutex;
    QMap<int, QStringList> m_warnings; // by page index
    QString m_failure;
};
