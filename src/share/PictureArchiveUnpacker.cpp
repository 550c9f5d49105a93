/*
 * Unpacks a zip archive of pictures with ZipReader in three stages: every entry is checked before
 * anything is written, the entries are extracted into a hidden staging folder beside the target,
 * and the folder is renamed to the target. Each failure sets the optional reason through
 * pictureArchiveFail and returns false. The staging folder is a QTemporaryDir, so on any failure
 * before the rename it is removed together with any pictures already written.
 */
#include "share/PictureArchiveUnpacker.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/ZipReader.h"
#include "share/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
QString pictureArchiveText(const char *text)
{
    return QCoreApplication::translate("PictureArchiveUnpacker", text);
}

// The reason is optional; callers may pass null.
bool pictureArchiveFail(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

// An entry is taken only if its name is a single safe component that does not start with a dot, it
// is not a folder, its Unix type is unset or a regular file (so no links), it is not encrypted, it
// is at most 64 MiB, and its suffix is jpg, jpeg or png in any case ("A.PNG" passes).
bool pictureArchiveIsPicture(const ZipReader::Entry &entry)
{
    const QString &name = entry.name;
    const QString suffix = QFileInfo(name).suffix().toLower();
    return Paths::isSafeComponent(name) && !name.startsWith(QLatin1Char('.')) && !entry.isFolder()
        && (entry.unixType == 0 || entry.unixType == S_IFREG) && !entry.encrypted
        && entry.uncompressedSize <= PictureArchiveUnpacker::maxPictureBytes
        && (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("png"));
}

bool pictureArchiveCheck(ZipReader &reader, QString *reason)
{
    if (reader.entryCount() == 0)
        return pictureArchiveFail(reason, pictureArchiveText("The pictures' archive is empty."));
    // More than 10000 entries refuse the archive before any entry is read.
    if (reader.entryCount() > PictureArchiveUnpacker::maxPictures)
        return pictureArchiveFail(reason, pictureArchiveText("The pictures' archive holds too many files."));
    // A single entry that fails refuses the whole archive, and its name is given in the reason.
    for (bool more = reader.first(); more; more = reader.next()) {
        if (!pictureArchiveIsPicture(reader.current()))
            return pictureArchiveFail(
                reason, pictureArchiveText("The pictures' archive holds a file that is not a picture (%1).")
                            .arg(reader.current().name));
    }
    // A read error met while walking the entries means a damaged archive; with no error the
    // expression is true and fail is not called.
    return reader.errorString().isEmpty()
        || pictureArchiveFail(reason, pictureArchiveText("The pictures' archive is damaged."));
}

bool pictureArchiveExtract(ZipReader &reader, const QString &folder, QString *reason)
{
    for (bool more = reader.first(); more; more = reader.next()) {
        const ZipReader::Entry &entry = reader.current();
        // Two entries of one name keep both pictures.
        if (reader.extractCurrent(UserFolders::freePath(folder, entry.name), entry.uncompressedSize))
            continue;
        // A failed write reports only the text after the last ": ", for example "No space left on
        // device"; any other failure is a damaged archive.
        return pictureArchiveFail(reason, reader.failedToWrite()
                                              ? pictureArchiveText("The pictures could not be saved (%1).")
                                                    .arg(reader.errorString().section(QStringLiteral(": "), -1))
                                              : pictureArchiveText("The pictures' archive is damaged."));
    }
    return reader.errorString().isEmpty()
        || pictureArchiveFail(reason, pictureArchiveText("The pictures' archive is damaged."));
}
} // namespace

bool PictureArchiveUnpacker::unpack(const QString &archive, const QString &target, QString *reason)
{
    ZipReader reader(archive);
    if (!reader.open())
        return pictureArchiveFail(reason, pictureArchiveText("The pictures' archive could not be read."));
    if (!pictureArchiveCheck(reader, reason))
        return false;
    const QString parent = QFileInfo(target).absolutePath();
    // The target's parent folder is made if needed, since the staging folder is made in it.
    if (!QDir().mkpath(parent))
        return pictureArchiveFail(reason, pictureArchiveText("The folder %1 cannot be made.").arg(parent));
    // A hidden sibling of the target, for example ".Pics.saving-" followed by six random
    // characters, so the final rename stays within one folder.
    QTemporaryDir staging(parent + QStringLiteral("/.") + QFileInfo(target).fileName() + QStringLiteral(".saving-XXXXXX"));
    if (!staging.isValid())
        return pictureArchiveFail(
            reason, pictureArchiveText("The folder %1 cannot be written to (%2).").arg(parent, staging.errorString()));
    if (!pictureArchiveExtract(reader, staging.path(), reason))
        return false;
    QString error;
    // The rename puts every picture in place at once.
    if (!AtomicFile::rename(staging.path(), target, &error))
        return pictureArchiveFail(reason, pictureArchiveText("The pictures could not be put in place (%1).").arg(error));
    // Once the folder has moved to the target, the temporary directory must not remove anything at
    // its old path.
    staging.setAutoRemove(false);
    return true;
}
