#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>

// The application's own resources, found by the names the screens use:
// named pictures ("btn_pencil", "book_avatar.png"), the background pictures of
// "Back/", the sticker catalogue of "Stickers/", the effect sounds, the tutorial
// animations and the bundled fonts.
//
// The resources folder is the first that exists of: $FABLEWICK_RESOURCES,
// <application dir>/../share/fablewick/resources, <application dir>/resources,
// and the source tree's resources/ folder.
class Resources
{
public:
    // Named pictures are drawn at this many pixels per point.
    static constexpr qreal pictureScale = 2.0;

    static QString folder();
    // The folder's "Back/" and "Stickers/" subfolders, without a trailing slash.
    static QString backgroundsFolder();
    static QString stickersFolder();

    // A named picture, with or without its ".png" extension: its file, or an
    // empty string when there is no such picture.
    static QString picturePath(const QString &name);
    // The picture with a device pixel ratio of pictureScale; null when missing.
    static QPixmap picture(const QString &name);
    // On a phone, the picture's "_small" variant where one exists; otherwise
    // the picture itself.
    static QPixmap devicePicture(const QString &name);

    // "Pop Pitch 1" -> the file "Pop Pitch 1.mp3"; empty when missing.
    static QString soundPath(const QString &name);
    // "Tutorial 01 - Create Author" -> its looping GIF; empty when missing.
    static QString animationPath(const QString &name);

    // Registers every bundled font with the application (once; later calls
    // return the first result). False when a font or the font table failed.
    static bool loadFonts();
    // The bundled font standing in for a font name ("Lato-Bold", "Lato Bold",
    // "Chalkduster" ...; case, spaces and hyphens do not matter), loading the
    // fonts first if needed. No value for a name the table does not know.
    static std::optional<QFont> font(const QString &name, qreal pointSize);
    // Every font name the table knows, as written in the table.
    static QStringList fontNames();

private:
    static QString existingFile(const QString &path);
};
