/*
 * Locates the resources folder and resolves named pictures, sounds, tutorial animations and
 * bundled fonts inside it, returning an empty path or a null pixmap when a file is missing. Fonts
 * load lazily, on the first call that needs them. Every .ttf and .otf file of fonts/ is registered
 * with Qt, and fonts.json maps each font name to a file, a weight and an italic flag. The results
 * fill a process-wide table keyed by normalised name, which font() and fontNames() read.
 */
#include "shell/Resources.h"

#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "shell/FallbackFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// One entry of fonts.json: the name as written, the family Qt reported for its file, and its
// style.
struct FontFace
{
    QString name;
    QString family;
    int weight = QFont::Normal;
    bool italic = false;
};

struct FontTable
{
    // loaded records that loading has been tried; ok keeps its result for every later call.
    bool loaded = false;
    bool ok = false;
    QHash<QString, FontFace> faces; // by normalised name
};

FontTable &fontTable()
{
    static FontTable table;
    return table;
}

// Lower-cases the name and drops spaces and hyphens, so "Lato-Bold", "Lato Bold" and "lato bold"
// all share the key "latobold".
QString normalisedFontName(const QString &name)
{
    QString key = name.toLower();
    key.remove(QLatin1Char(' '));
    key.remove(QLatin1Char('-'));
    return key;
}

QString fontsFolder()
{
    return Resources::folder() + QStringLiteral("/fonts");
}

// Registers every font file of the fonts folder; returns each file's family.
QHash<QString, QString> registerFontFiles(bool &ok)
{
    QHash<QString, QString> familyByFile;
    const QDir dir(fontsFolder());
    const QStringList files = dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // A file Qt cannot read yields no families. It is logged, marks the load as failed, and is
        // left out of the map, so table entries naming it are rejected later.
        if (families.isEmpty()) {
            qCWarning(lcShell) << "Could not load the font" << file;
            ok = false;
            continue;
        }
        // Only the first family a file reports is kept.
        familyByFile.insert(file, families.first());
    }
    return familyByFile;
}

// Reads fonts.json: font name -> { file, weight, italic }.
bool readFontTable(const QHash<QString, QString> &familyByFile, QHash<QString, FontFace> &faces)
{
    QFile file(fontsFolder() + QStringLiteral("/fonts.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcShell) << "No font table in" << fontsFolder();
        return false;
    }
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    // An empty or unparsable table counts as a failure, since invalid JSON gives an empty object
    // here.
    bool ok = !table.isEmpty();
    for (auto it = table.begin(); it != table.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const QString family = familyByFile.value(entry.value(QStringLiteral("file")).toString());
        if (family.isEmpty()) {
            qCWarning(lcShell) << "The font" << it.key() << "names a file that did not load";
            ok = false;
            continue;
        }
        // A missing weight falls back to QFont::Normal and a missing italic flag to false.
        faces.insert(normalisedFontName(it.key()),
                     {it.key(), family, entry.value(QStringLiteral("weight")).toInt(QFont::Normal),
                      entry.value(QStringLiteral("italic")).toBool()});
    }
    return ok;
}

} // namespace

QString Resources::folder()
{
    // The environment variable wins over any installed folder.
    const QString fromEnvironment = qEnvironmentVariable("FABLEWICK_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString &candidate : {appDir + QStringLiteral("/../share/fablewick/resources"),
                                     appDir + QStringLiteral("/resources")}) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    // The last resort, returned without checking that it exists.
    return QStringLiteral(FABLEWICK_SOURCE_RESOURCE_DIR);
}

QString Resources::backgroundsFolder()
{
    return folder() + QStringLiteral("/Back");
}

QString Resources::stickersFolder()
{
    return folder() + QStringLiteral("/Stickers");
}

QString Resources::existingFile(const QString &path)
{
    return QFileInfo(path).isFile() ? path : QString();
}

QString Resources::picturePath(const QString &name)
{
    // Adds ".png" only when it is missing, so "btn_pencil" and "btn_pencil.png" name the same
    // file.
    const QString fileName = name.endsWith(QStringLiteral(".png")) ? name : name + QStringLiteral(".png");
    return existingFile(folder() + QStringLiteral("/images/") + fileName);
}

QPixmap Resources::picture(const QString &name)
{
    const QString path = picturePath(name);
    if (path.isEmpty())
        return {};
    QPixmap pixmap(path);
    // A 200-pixel-wide file at this ratio lays out 100 points wide.
    pixmap.setDevicePixelRatio(pictureScale);
    return pixmap;
}

QPixmap Resources::devicePicture(const QString &name)
{
    if (!DeviceProfile::current().isTablet()) {
        QString stem = name;
        // Drops the extension so that "book_avatar.png" looks for "book_avatar_small.png" rather
        // than "book_avatar.png_small".
        if (stem.endsWith(QStringLiteral(".png")))
            stem.chop(4);
        const QPixmap small = picture(stem + QStringLiteral("_small"));
        if (!small.isNull())
            return small;
    }
    return picture(name);
}

QString Resources::soundPath(const QString &name)
{
    return existingFile(folder() + QStringLiteral("/sounds/") + name + QStringLiteral(".mp3"));
}

QString Resources::animationPath(const QString &name)
{
    return existingFile(folder() + QStringLiteral("/tutorial/") + name + QStringLiteral(".gif"));
}

bool Resources::loadFonts()
{
    FontTable &table = fontTable();
    if (table.loaded)
        return table.ok;
    // Set before loading so a failed load is not retried; later calls return the stored ok.
    table.loaded = true;
    bool filesOk = true;
    const QHash<QString, QString> familyByFile = registerFontFiles(filesOk);
    const bool tableOk = readFontTable(familyByFile, table.faces);
    for (const QString &family : familyByFile)
        FallbackFonts::fallBackFrom(family);
    // Loading also counts as failed when no emoji family is available.
    table.ok = filesOk && tableOk && !FallbackFonts::emojiFamily().isEmpty();
    return table.ok;
}

std::optional<QFont> Resources::font(const QString &name, qreal pointSize)
{
    loadFonts();
    const auto it = fontTable().faces.constFind(normalisedFontName(name));
    if (it == fontTable().faces.constEnd())
        return std::nullopt;
    QFont font = FallbackFonts::withFallback(QFont(it->family));
    font.setWeight(static_cast<QFont::Weight>(it->weight));
    font.setItalic(it->italic);
    font.setPointSizeF(pointSize);
    return font;
}

QStringList Resources::fontNames()
{
    loadFonts();
    QStringList names;
    for (const FontFace &face : std::as_const(fontTable().faces))
        names.append(face.name);
    // Sorted because the hash gives no fixed order.
    names.sort();
    return names;
}
