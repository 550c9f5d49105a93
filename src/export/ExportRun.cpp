/*
 * Gathers one export's progress callback, cancel flag, per-page warnings and first failure.
 * Warnings and the failure share one mutex, so workers and the exporting thread may report at the
 * same time.
 */
#include "export/ExportRun.h"

#include <QCoreApplication>

ExportRun::ExportRun(ExportProgress progress)
    : m_progress(std::move(progress))
{
}

void ExportRun::reportProgress(int done, int total) const
{
    if (m_progress)
        m_progress(done, total);
}

void ExportRun::warn(int pageIndex, const QString &problem)
{
    const QString text = QCoreApplication::translate("ExportRun", "Page %1: %2").arg(pageIndex + 1).arg(problem);
    std::lock_guard lock(m_mutex);
    // Keying by page index lets warnings() return the texts in page order, whatever order workers
    // report them in. A repeated text on the same page is dropped.
    QStringList &page = m_warnings[pageIndex];
    if (!page.contains(text))
        page.append(text);
}

QStringList ExportRun::warnings() const
{
    std::lock_guard lock(m_mutex);
    QStringList texts;
    for (const QStringList &page : m_warnings)
        texts += page;
    return texts;
}

void ExportRun::fail(const QString &reason)
{
    std::lock_guard lock(m_mutex);
    if (m_failure.isEmpty())
        m_failure = reason;
}

QString ExportRun::failure() const
{
    std::lock_guard lock(m_mutex);
    return m_failure;
}
