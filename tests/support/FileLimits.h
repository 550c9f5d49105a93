#pragma once

#include <QString>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

namespace fwtest {

// A file-size limit (as `ulimit -f`) for this process for the scope, with
// SIGXFSZ ignored so that going over it fails the write instead of ending
// the test.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// A small tmpfs mounted on a temporary folder for the scope: a real file
// system that runs full. Mounting needs root; mounted() says whether it
// worked and why not.
class ScopedTmpfs
{
public:
    explicit ScopedTmpfs(qint64 bytes);
    ~ScopedTmpfs();

    bool mounted() const { return m_mounted; }
    const QString &whyNot() const { return m_whyNot; }
    QString path() const { return m_dir.path(); }
    // Fills the file system with one file until a write fails.
    void fill() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_whyNot;
};

} // namespace fwtest
