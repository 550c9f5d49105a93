/*
 * Implements the store's base object: its identifier and paths, writing its data.plist through
 * PropertyList, and removing its folder or the folder of an entry in its list. save runs the
 * read-only check, creates the folder, asks fileContent for bytes, then calls writeFile.
 * Subclasses supply content by overriding dictionaryRepresentation or fileContent. m_writeError
 * holds the latest failure; it is cleared by a successful write and at the start of a removal.
 */
#include "store/StoryObject.h"

#include "platform/Logging.h"
#include "platform/PropertyList.h"
#include "platform/Uuid.h"
#include "store/DamagedFile.h"
#include "store/StoreAccess.h"
#include "store/StoreRemover.h"

#include <QDir>
#include <QFileInfo>

StoryObject::StoryObject(const std::optional<QString> &objectId, const QString &superPath)
    : m_id(objectId ? *objectId : Uuid::upper()), m_superPath(superPath)
{
}

StoryObject::~StoryObject() = default;

std::unique_ptr<StoryObject> StoryObject::objectWithIdWithObjectId(const QString &objectId, const QString &superPath)
{
    return std::make_unique<StoryObject>(objectId, superPath);
}

std::optional<QVariantMap> StoryObject::dictionaryRepresentation() const
{
    // With this base version, save returns false without writing and without setting an error.
    return std::nullopt;
}

std::optional<QByteArray> StoryObject::fileContent() const
{
    const auto dictionary = dictionaryRepresentation();
    if (!dictionary)
        return std::nullopt;
    return PropertyList::toXml(*dictionary);
}

bool StoryObject::refusedWhileReadOnly()
{
    if (!StoreAccess::isReadOnly())
        return false;
    m_writeError = QStringLiteral("the story store is open for reading only; %1 was not written").arg(metaPath());
    qCWarning(lcStore) << m_writeError;
    return true;
}

bool StoryObject::save()
{
    if (refusedWhileReadOnly())
        return false;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(basePath())) {
        m_writeError = QStringLiteral("cannot create folder %1").arg(basePath());
        qCWarning(lcStore) << m_writeError;
        return false;
    }
    const auto content = fileContent();
    return content && writeFile(*content);
}

bool StoryObject::writeFile(const QByteArray &content)
{
    if (refusedWhileReadOnly())
        return false;
    // The damaged file is moved aside once. The flag is cleared only after that move works, so a
    // failing move blocks every write until it succeeds.
    if (m_keepFileAside) {
        const auto aside = DamagedFile::keepAside(metaPath(), &m_writeError);
        if (!aside) {
            qCWarning(lcStore) << m_writeError;
            return false;
        }
        qCWarning(lcStore) << "kept the damaged file" << metaPath() << "as" << *aside;
        m_keptAsidePath = *aside;
        m_keepFileAside = false;
    }
    // If this write fails after the move, the damaged file stays aside and keptAsidePath already
    // names it.
    if (!PropertyList::writeBytesAtomically(metaPath(), content, &m_writeError)) {
        qCWarning(lcStore) << m_writeError;
        return false;
    }
    m_writeError.clear();
    return true;
}

bool StoryObject::deleteFileLocally()
{
    const QString folder = basePath();
    // A missing folder counts as a failure, not as nothing to do.
    if (!QFileInfo(folder).isDir()) {
        qCWarning(lcStore) << "cannot remove missing folder" << folder;
        return false;
    }
    if (!QDir(folder).removeRecursively()) {
        qCWarning(lcStore) << "cannot remove folder" << folder;
        return false;
    }
    return true;
}

bool StoryObject::refuseMissingEntry()
{
    m_writeError = tr("It is no longer in the list.");
    return false;
}

bool StoryObject::removeEntryFolder(const QString &folder, const std::function<bool()> &saveWithout)
{
    m_writeError.clear();
    StoreRemover removal(folder);
    // The folder moves aside before the list is saved, so a failed save can put it back unchanged.
    if (!removal.moveAside()) {
        m_writeError = removal.reason();
        return false;
    }
    if (!saveWithout()) {
        removal.putBack();
        // The save inside saveWithout may already have set a specific reason; the generic message
        // is used only when it did not.
        if (m_writeError.isEmpty())
            m_writeError = tr("The list cannot be saved.");
        return false;
    }
    removal.finish();
    return true;
}
