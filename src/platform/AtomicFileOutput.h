#pragma once

#include <QString>

// A file that another writer (an encoder, a PDF writer, an archiver) makes
// under a temporary name beside its final name; commit() puts it in place in
// one rename once it is complete. Until then a file of that name, if any,
// stays as it was, and an output that is not committed is removed, so a
// failed or killed writer never leaves a partial file under the final name.
class AtomicFileOutput
{
public:
    explicit AtomicFileOutput(const QString &target);
    ~AtomicFileOutput();
    AtomicFileOutput(const AtomicFileOutput &) = delete;
    AtomicFileOutput &operator=(const AtomicFileOutput &) = delete;

    // Where the writer writes; empty when no file could be made beside the
    // target (errorString() says why).
    const QString &temporaryPath() const { return m_temporary; }
    const QString &target() const { return m_target; }

    // Syncs the written file to disk and renames it over the target; false
    // with the reason in errorString() when any step fails.
    bool commit();
    const QString &errorString() const { return m_error; }
    // A writer's message about the temporary file, told of the target.
    QString aboutTarget(const QString &message) const;

private:
    QString m_target;
    QString m_temporary;
    QString m_error;
    bool m_committed = false;
};
