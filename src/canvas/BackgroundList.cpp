/*
 * Numbers the background pictures. It lists the folder's files and drops thumbnails and any file
 * named empty.png. It sorts the rest and puts empty.png in front as entry 0.
 */
#include "canvas/BackgroundList.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
const QString emptyEntry = QStringLiteral("empty.png");

bool isThumbnail(const QString &fileName)
{
    return QFileInfo(fileName).completeBaseName().endsWith(QLatin1String("_th"));
}
} // namespace

BackgroundList::BackgroundList(const QString &folder) : m_folder(QDir::cleanPath(folder))
{
    QStringList pictures = QDir(m_folder).entryList(QDir::Files, QDir::Unsorted);
    // Removing empty.png here stops it from appearing twice.
    pictures.removeIf([](const QString &name) { return isThumbnail(name) || name == emptyEntry; });
    std::sort(pictures.begin(), pictures.end());
    m_names = QStringList{emptyEntry} + pictures;
}

QString BackgroundList::pathForIndex(int index) const
{
    // Out-of-range indexes give an empty path, not a crash.
    if (index < 0 || index >= count())
        return {};
    return QStringLiteral("%1/%2").arg(m_folder, m_names[index]);
}
