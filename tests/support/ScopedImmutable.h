#pragma once

#include <QString>

namespace fwtest {

// Flags a file or folder immutable (chattr +i) for the scope: not even the
// superuser can remove, rename or replace it. Needs root and a file system
// that keeps the flag; flagged() says whether it worked.
class ScopedImmutable
{
public:
    explicit ScopedImmutable(const QString &path);
    ~ScopedImmutable();
    ScopedImmutable(const ScopedImmutable &) = delete;
    ScopedImmutable &operator=(const ScopedImmutable &) = delete;

    bool flagged() const { return m_flagged; }

private:
    QString m_path;
    bool m_flagged = false;
};

} // namespace fwtest
