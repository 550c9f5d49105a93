#pragma once

#include <QString>
#include <QStringList>

// The built-in background pictures, numbered: entry 0 is always
// "empty.png" (no picture), then every picture file of the backgrounds
// folder that is not a thumbnail (a name ending in "_th" before its
// extension), in name order so that every machine numbers them alike.
class BackgroundList
{
public:
    explicit BackgroundList(const QString &folder);

    int count() const { return int(m_names.size()); }
    const QStringList &names() const { return m_names; }
    // "<folder>/<name>" of the entry; "" for an index outside the list.
    QString pathForIndex(int index) const;

private:
    QString m_folder;
    QStringList m_names;
};
