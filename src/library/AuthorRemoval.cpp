/*
 * Removes an author and their folder so that either both go or neither does. The folder is first
 * renamed to a staging name in one step, then the author list is saved without the author; if
 * saving fails, the folder is renamed back. Only after the list is saved is the staged folder
 * deleted, and a failure there is logged but still counts as removed.
 */
#include "library/AuthorRemoval.h"

#include "platform/Logging.h"
#include "store/StoreSweeper.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// Renames a folder; the system's reason when it cannot.
QString renameFolder(const QString &from, const QString &to)
{
    // One rename call moves the whole folder at once; the paths are encoded for the file system
    // first.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    // errno still holds the reason left by the failed rename.
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

AuthorRemoval::Result AuthorRemoval::removeUserAtIndex(StoryDataManager &root, qsizetype index)
{
    if (index < 0 || index >= root.users().size())
        return {false, tr("This author is no longer in the list.")};
    const auto &user = root.users().at(index);
    const QString folder = user->basePath();
    // Named after the author, so that the next start can tell whether the
    // author was still listed when the process died (StoreSweeper).
    const QString staging = StoreSweeper::removalFolder(root.basePath(), user->_id());
    // An author with no folder on disk is simply taken off the list.
    const bool hasFolder = QFileInfo(folder).isDir();
    if (hasFolder) {
        if (const QString why = renameFolder(folder, staging); !why.isEmpty()) {
            qCWarning(lcLibrary) << "cannot move aside" << folder << why;
            return {false, tr("The author's folder cannot be removed: %1.").arg(why)};
        }
    }
    if (!root.removeUserAtIndexWithAIndex(index)) {
        if (hasFolder)
            renameFolder(staging, folder);
        // The save failure is reported with the data manager's own write error.
        return {false, tr("The list of authors cannot be saved: %1").arg(root.writeError())};
    }
    // At this point the author is already gone from the saved list, so a folder that will not
    // empty only logs a warning.
    if (hasFolder && !QDir(staging).removeRecursively())
        qCWarning(lcLibrary) << "cannot empty the removed author's folder" << staging;
    return {true, {}};
}
