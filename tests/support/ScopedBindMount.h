#pragma once

#include <QByteArray>
#include <QString>

namespace fwtest {

// Mounts a folder on itself for the scope: a mount point cannot be renamed
// or removed, even by root, and nothing is renamed across it. Mounting needs
// root; mounted() says whether it worked and whyNot() why not.
class ScopedBindMount
{
public:
    explicit ScopedBindMount(const QString &folder);
    ~ScopedBindMount();
    ScopedBindMount(const ScopedBindMount &) = delete;
    ScopedBindMount &operator=(const ScopedBindMount &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &whyNot() const { return m_whyNot; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_whyNot;
};

} // namespace fwtest
