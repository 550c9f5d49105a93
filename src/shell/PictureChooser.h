#pragma once

#include <QFileDialog>
#include <QString>

class Preferences;

// The dialog in which the user picks a picture file for a page or a portrait:
// PNG, JPEG, WebP, BMP and GIF files, opening in the folder of the last pick,
// else the user's pictures folder, else the home folder. It is Qt's own
// dialog rather than the desktop's, so it looks and behaves the same on every
// desktop and can be driven by tests. Show it with open(); the answer comes
// by signal.
class PictureChooser : public QFileDialog
{
    Q_OBJECT
public:
    // The preference holding the folder of the last picked picture.

    explicit PictureChooser(QWidget *parent, Preferences &preferences);
    explicit PictureChooser(QWidget *parent = nullptr);

    // Where the next chooser opens.
    static QString startFolder(const Preferences &preferences);

Q_SIGNALS:
    void picturePicked(const QString &path);
    void cancelled();

private:
    void addPicturesFolderToSidebar();
    void rememberFolderOf(const QString &path);

    Preferences &m_preferences;
};
