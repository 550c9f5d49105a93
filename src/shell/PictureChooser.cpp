/*
 * Asks for one existing picture file in a Qt-drawn open dialog. It starts in the folder last
 * chosen, else the Pictures folder, else the home folder. Choosing a file saves that file's folder
 * in the preferences and then emits picturePicked; closing the dialog without a choice emits
 * cancelled.
 */
#include "shell/PictureChooser.h"

#include "shell/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {
bool isFolder(const QString &path)
{
    // An empty path counts as no folder, so an unset preference falls through to the next choice.
    return !path.isEmpty() && QFileInfo(path).isDir();
}
} // namespace

PictureChooser::PictureChooser(QWidget *parent) : PictureChooser(parent, Preferences::shared())
{
}

PictureChooser::PictureChooser(QWidget *parent, Preferences &preferences)
    : QFileDialog(parent), m_preferences(preferences)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setWindowTitle(tr("Choose a Picture"));
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilter(tr("Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"));
    setDirectory(startFolder(preferences));
    addPicturesFolderToSidebar();
    setLabelText(QFileDialog::Accept, tr("Choose"));
    connect(this, &QFileDialog::fileSelected, this, [this](const QString &path) {
        rememberFolderOf(path);
        Q_EMIT picturePicked(path);
    });
    connect(this, &QDialog::rejected, this, &PictureChooser::cancelled);
}

QString PictureChooser::startFolder(const Preferences &preferences)
{
    const QString remembered = preferences.lastPictureFolder();
    if (isFolder(remembered))
        return remembered;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return isFolder(pictures) ? pictures : QDir::homePath();
}

void PictureChooser::addPicturesFolderToSidebar()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QList<QUrl> places = sidebarUrls();
    // Added only when the folder exists and is not already listed, so the sidebar never holds it
    // twice.
    if (isFolder(pictures) && !places.contains(QUrl::fromLocalFile(pictures)))
        setSidebarUrls(places << QUrl::fromLocalFile(pictures));
}

void PictureChooser::rememberFolderOf(const QString &path)
{
    // The file's own folder is stored: choosing "/a/b/cat.png" saves "/a/b".
    m_preferences.setLastPictureFolder(QFileInfo(path).absolutePath());
}
