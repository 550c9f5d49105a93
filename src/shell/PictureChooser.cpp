#include "shell/PictureChooser.h"

#include "shell/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

const QString PictureChooser::lastFolderKey = QStringLiteral("lastPictureFolder");

namespace {
bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}
} // namespace

PictureChooser::PictureChooser(QWidget *parent) : PictureChooser(parent, UserDefaults::standardUserDefaults())
{
}

PictureChooser::PictureChooser(QWidget *parent, UserDefaults &defaults) : QFileDialog(parent), m_defaults(defaults)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setWindowTitle(tr("Choose a Picture"));
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilter(tr("Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"));
    setDirectory(startFolder(defaults));
    addPicturesFolderToSidebar();
    setLabelText(QFileDialog::Accept, tr("Choose"));
    connect(this, &QFileDialog::fileSelected, this, [this](const QString &path) {
        rememberFolderOf(path);
        Q_EMIT picturePicked(path);
    });
    connect(this, &QDialog::rejected, this, &PictureChooser::cancelled);
}

QString PictureChooser::startFolder(const UserDefaults &defaults)
{
    const QString remembered = defaults.stringForKey(lastFolderKey);
    if (isFolder(remembered))
        return remembered;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return isFolder(pictures) ? pictures : QDir::homePath();
}

void PictureChooser::addPicturesFolderToSidebar()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QList<QUrl> places = sidebarUrls();
    if (isFolder(pictures) && !places.contains(QUrl::fromLocalFile(pictures)))
        setSidebarUrls(places << QUrl::fromLocalFile(pictures));
}

void PictureChooser::rememberFolderOf(const QString &path)
{
    m_defaults.setObject(QFileInfo(path).absolutePath(), lastFolderKey);
}
