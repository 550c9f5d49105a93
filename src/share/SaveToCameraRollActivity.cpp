/*
 * Saves the prepared export into the user's own folders. A movie is copied into the videos folder,
 * while an image sequence or a zip archive is unpacked into a new folder under pictures.
 * performActivity checks the format and picks the target name on the window's thread. It then runs
 * the static saveMovie or savePictures through BackgroundWork, and saved reports the resulting
 * Outcome, posting a notification only on success.
 */
#include "share/SaveToCameraRollActivity.h"

#include "export/ExportRules.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "share/FileCopy.h"
#include "share/PictureArchiveUnpacker.h"
#include "share/ShareActivityType.h"
#include "share/ShareIcon.h"
#include "share/UserFolders.h"
#include "shell/BackgroundWork.h"

#include <QDir>
#include <QFileInfo>

QString SaveToCameraRollActivity::activityType() const
{
    return ShareActivityType::saveToCameraRoll;
}

QString SaveToCameraRollActivity::activityTitle() const
{
    return tr("Save to camera roll");
}

QIcon SaveToCameraRollActivity::activityImage() const
{
    return ShareIcon::named(QStringLiteral("save_to_camera_roll"));
}

bool SaveToCameraRollActivity::canPerformWithActivityItem(const CustomUrlActivityProvider &item) const
{
    switch (item.exportFormat()) {
    case BookExportFormat::Movie:
    case BookExportFormat::ImageSequence:
    case BookExportFormat::Zip:
        // Offered only when the item's URL is a local file, because both saves work on a path on
        // disk.
        return item.item().isLocalFile();
    case BookExportFormat::PDF:
    case BookExportFormat::BookPackage:
    case BookExportFormat::Epub:
        break;
    }
    return false;
}

void SaveToCameraRollActivity::prepareWithActivityItem(const CustomUrlActivityProvider &item)
{
    PreparedShareActivity::prepareWithActivityItem(item);
    m_urlToYourVideo = item.item();
}

// The save runs off the window's thread (a long movie is many megabytes) and
// is reported when it has really ended, never before.
void SaveToCameraRollActivity::performActivity(QWidget *)
{
    // Checked again here so that an unsupported item ends as a failure with a reason rather than
    // as a cancel.
    if (!canPerformWithActivityItem(preparedItem())) {
        finish(false, tr("Only a movie or pictures can be saved to the videos or pictures folder."));
        return;
    }
    const QString source = preparedPath();
    // Zip counts as pictures along with ImageSequence: every accepted format other than Movie goes
    // to the unpacker.
    const bool pictures = preparedItem().exportFormat() != BookExportFormat::Movie;
    const QString name = pictures ? picturesFolderName() : preparedItem().suggestedFileName();
    BackgroundWork::run<Outcome>(
        this, [source, name, pictures] { return pictures ? savePictures(source, name) : saveMovie(source, name); },
        [this, pictures](Outcome outcome) { saved(outcome, pictures); });
}

SaveToCameraRollActivity::Outcome SaveToCameraRollActivity::saveMovie(const QString &source, const QString &fileName)
{
    Outcome outcome;
    const QString folder = UserFolders::movies();
    // mkpath also returns true when the folder already exists, so only a folder that cannot be
    // created stops the save.
    if (!QDir().mkpath(folder)) {
        outcome.reason = tr("The videos folder %1 cannot be made.").arg(folder);
        return outcome;
    }
    outcome.saved = FileCopy::copy(source, UserFolders::freePath(folder, fileName), &outcome.reason);
    return outcome;
}

SaveToCameraRollActivity::Outcome SaveToCameraRollActivity::savePictures(const QString &archive,
                                                                         const QString &folderName)
{
    Outcome outcome;
    const QString target = UserFolders::freePath(UserFolders::pictures(), folderName, true);
    outcome.saved = PictureArchiveUnpacker::unpack(archive, target, &outcome.reason);
    return outcome;
}

// The book's title as one folder name; the archive's own name for a book
// without a usable title.
QString SaveToCameraRollActivity::picturesFolderName() const
{
    // bookName is optional; a missing name becomes an empty string, then it is trimmed and made
    // into a file name component.
    const QString title = ExportRules::fileNameComponent(preparedItem().bookName().value_or(QString()).trimmed());
    // A title starting with a dot is refused as well, since that would make a hidden folder on
    // Unix-like desktops.
    if (Paths::isSafeComponent(title) && !title.startsWith(QLatin1Char('.')))
        return title;
    // completeBaseName drops only the last suffix, so a path ending in story.pics.zip gives the
    // folder name story.pics.
    return QFileInfo(preparedPath()).completeBaseName();
}

void SaveToCameraRollActivity::saved(const Outcome &outcome, bool pictures)
{
    // The failure's reason goes to finish, and the sheet reports it as a failure rather than a
    // cancellation.
    if (!outcome.saved) {
        finish(false, outcome.reason);
        return;
    }
    NotificationCenter::defaultCenter().post(QStringLiteral("SaveToCameraRoll"),
                                             pictures ? QVariant(QStringLiteral("pictures")) : QVariant());
    finish(true);
}
