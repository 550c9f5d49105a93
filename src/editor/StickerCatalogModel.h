#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

// The sticker catalogue: a folder holding one folder a category, each
// "<name>.png" in it a sticker with its thumbnail "<name>_th.png" beside it.
// Its rows are the categories that keep a sticker under the filter, in the
// order the folders are listed; a row's stickers are the full pictures'
// paths, in listing order too.
//
// The filter keeps the stickers whose own name or whose category's name
// holds the filter text, compared without regard to case or accents
// ("ELEPHANT" and "éléphant" both find "elephant"); an empty filter keeps
// every sticker.
class StickerCatalogModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { StickerPathsRole = Qt::UserRole + 1 };

    explicit StickerCatalogModel(QObject *parent = nullptr);

    // Reads the catalogue afresh and applies the filter again. A folder
    // that cannot be listed ends the reading, keeping the categories read
    // before it; the answer is then false.
    bool readCatalog(const QString &folder);

    // Every category, and parallel to them their stickers' names.
    QStringList allCategories() const;
    QList<QStringList> allStickers() const;

    void setFilter(const QString &filter);
    const QString &filter() const { return m_filter; }
    // The categories shown, and parallel to them their stickers' paths.
    const QStringList &filteredCategories() const { return m_filteredCategories; }
    const QList<QStringList> &filteredStickers() const { return m_filteredStickers; }
    // The first sticker shown, or an empty string when none is.
    QString firstMatch() const;

    // "Animals/Bear.png" -> "Animals/Bear_th.png" (stickers are PNG pictures).
    static QString thumbnailPath(const QString &stickerPath);
    // "Animals/Bear.png" -> "Bear".
    static QString stickerName(const QString &stickerPath);
    // The text as the filter compares it: accents taken off, case folded.
    static QString searchForm(const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Category {
        QString name;
        QString folder;
        QStringList stickers;
        // The name and the stickers' names as the filter compares them.
        QString searchName;
        QStringList searchNames;
    };

    void applyFilter();
    bool readCategory(const QString &folder, const QString &name);

    QList<Category> m_categories;
    QString m_filter;
    QStringList m_filteredCategories;
    QList<QStringList> m_filteredStickers;
};
