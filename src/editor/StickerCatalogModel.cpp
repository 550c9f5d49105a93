/*
 * Reads a two-level folder of sticker pictures into categories and serves those left by the filter
 * as list-model rows. For each category and sticker name it keeps a search form in English and in
 * the shown language, free of case and accents. readCatalog and setFilter both rebuild inside a
 * model reset. The first lists folders and files; the second only reruns applyFilter over what was
 * read. applyFilter fills the parallel lists of shown names and paths that rowCount and data read.
 */
#include "editor/StickerCatalogModel.h"

#include "editor/StickerCatalogNames.h"
#include "platform/Logging.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace {
const QString pictureSuffix = QStringLiteral(".png");
const QString thumbnailMark = QStringLiteral("_th");

// Folders in name order: a folder's raw listing order on Linux is the
// order of its hash table, different from one copy of the folder to the next.
constexpr QDir::SortFlags listingOrder = QDir::Name | QDir::IgnoreCase;

// The entries of a folder, or nothing when it cannot be listed.
std::optional<QStringList> listing(const QString &folder, QDir::Filters filters)
{
    // A missing or unreadable folder gives nothing, while an empty one gives an empty list, so
    // only the first counts as a failure.
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        return std::nullopt;
    return QDir(folder).entryList(filters | QDir::NoDotAndDotDot, listingOrder);
}

// "Bear.png" with its thumbnail "Bear_th.png" gives "Bear"; thumbnails, and
// files that are no full picture, give nothing.
std::optional<QString> stickerNameOfFile(const QString &fileName)
{
    // The suffix test is case-sensitive, so "Bear.PNG" is no sticker; a file named just ".png"
    // leaves an empty name and is skipped too.
    if (!fileName.endsWith(pictureSuffix))
        return std::nullopt;
    const QString name = fileName.chopped(pictureSuffix.size());
    if (name.isEmpty() || name.endsWith(thumbnailMark))
        return std::nullopt;
    return name;
}

void tellReadingFailed(const QString &folder)
{
    qCWarning(lcEditor) << "An error occurs while trying to read the data." << folder;
}
} // namespace

StickerCatalogModel::StickerCatalogModel(QObject *parent) : QAbstractListModel(parent) {}

bool StickerCatalogModel::readCatalog(const QString &folder)
{
    // The reset begins before the old categories are cleared. A failing category stops the loop,
    // but the categories read so far are still filtered and shown.
    beginResetModel();
    m_categories.clear();
    bool complete = true;
    if (const std::optional<QStringList> categories = listing(folder, QDir::Dirs)) {
        for (const QString &name : *categories) {
            if (!readCategory(folder + QLatin1Char('/') + name, name)) {
                complete = false;
                break;
            }
        }
    } else {
        tellReadingFailed(folder);
        complete = false;
    }
    applyFilter();
    endResetModel();
    return complete;
}

// A category joins the catalogue only once its folder has been listed.
bool StickerCatalogModel::readCategory(const QString &folder, const QString &name)
{
    const std::optional<QStringList> files = listing(folder, QDir::Files);
    if (!files) {
        tellReadingFailed(folder);
        return false;
    }
    // The filter finds a sticker by its name in English and in the program's language.
    const auto searchable = [](const QString &text) {
        // Both forms go into one string joined by a newline, so a single contains() tests both,
        // and a filter without a newline cannot match across them.
        return searchForm(text) + QLatin1Char('\n') + searchForm(StickerCatalogNames::shown(text));
    };
    // The fields run name, folder, stickers, search name, search names; stickers and searchNames
    // grow in step, so index k is the same sticker in both.
    Category category{name, folder, {}, searchable(name), {}};
    for (const QString &file : *files) {
        if (const std::optional<QString> sticker = stickerNameOfFile(file)) {
            category.stickers.append(*sticker);
            category.searchNames.append(searchable(*sticker));
        }
    }
    m_categories.append(category);
    return true;
}

QStringList StickerCatalogModel::allCategories() const
{
    QStringList names;
    for (const Category &category : m_categories)
        names.append(category.name);
    return names;
}

QList<QStringList> StickerCatalogModel::allStickers() const
{
    QList<QStringList> stickers;
    for (const Category &category : m_categories)
        stickers.append(category.stickers);
    return stickers;
}

void StickerCatalogModel::setFilter(const QString &filter)
{
    beginResetModel();
    m_filter = filter;
    applyFilter();
    endResetModel();
}

void StickerCatalogModel::applyFilter()
{
    m_filteredCategories.clear();
    m_filteredStickers.clear();
    const QString wanted = searchForm(m_filter);
    for (const Category &category : m_categories) {
        // A category whose own name matches keeps all its stickers; otherwise each sticker is kept
        // by its own search name. An empty wanted string is contained in every string, so an empty
        // filter keeps everything.
        const bool wholeCategory = category.searchName.contains(wanted);
        QStringList paths;
        for (qsizetype k = 0; k < category.searchNames.size(); ++k) {
            if (wholeCategory || category.searchNames[k].contains(wanted))
                paths.append(category.folder + QLatin1Char('/') + category.stickers[k] + pictureSuffix);
        }
        // Categories with no sticker left get no row, so each row has at least one path and
        // firstMatch may take first() of the first list.
        if (paths.isEmpty())
            continue;
        m_filteredCategories.append(StickerCatalogNames::shown(category.name));
        m_filteredStickers.append(paths);
    }
}

QString StickerCatalogModel::firstMatch() const
{
    return m_filteredStickers.isEmpty() ? QString() : m_filteredStickers.first().first();
}

QString StickerCatalogModel::thumbnailPath(const QString &stickerPath)
{
    // The last four characters are cut whatever they are: "Animals/Bear.png" becomes
    // "Animals/Bear" + "_th" + ".png".
    return stickerPath.chopped(pictureSuffix.size()) + thumbnailMark + pictureSuffix;
}

QString StickerCatalogModel::stickerName(const QString &stickerPath)
{
    // completeBaseName drops only the last suffix: "Big.Bear.png" gives "Big.Bear".
    return QFileInfo(stickerPath).completeBaseName();
}

QString StickerCatalogModel::searchForm(const QString &text)
{
    // Decomposition KD splits "é" into "e" and a combining accent, which the loop drops as a
    // non-spacing mark. Case folding then maps both "ELEPHANT" and "éléphant" to "elephant".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    }
    return plain.toCaseFolded();
}

int StickerCatalogModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_filteredCategories.size());
}

QVariant StickerCatalogModel::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects indexes from another model and rows out of range, so at() below stays in
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_filteredCategories.at(index.row());
    case StickerPathsRole:
        return m_filteredStickers.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> StickerCatalogModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    // QML delegates read a row's path list under the name stickerPaths.
    names.insert(StickerPathsRole, "stickerPaths");
    return names;
}
