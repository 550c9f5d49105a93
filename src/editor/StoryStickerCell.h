#pragma once

#include "shell/TileGridView.h"

#include <QLabel>
#include <QPointer>
#include <QStringListModel>
#include <QWidget>

// One row of the sticker panel: a category's name over its stickers, which
// lie side by side in a strip that scrolls horizontally. Laid out by the
// layout "StoryStickerCell"; the strip's tiles are made and bound by whoever
// shows the cell (setUpStrip).
class StoryStickerCell : public QWidget
{
    Q_OBJECT
public:
    explicit StoryStickerCell(QWidget *parent = nullptr);

    QLabel *categoryLabel() const { return m_categoryLabel; }
    TileGridView *collectionView() const { return m_collectionView; }

    // Items of `itemSize` made by `factory`, each shown with its sticker path
    // by `binder`.
    void setUpStrip(QSize itemSize, int spacing, TileGridView::TileFactory factory, TileGridView::Binder binder);
    // Row `row` of the panel: a category and the paths of its stickers shown.
    // The strip starts at its first sticker whenever its stickers change.
    void showCategory(int row, const QString &category, const QStringList &stickerPaths);
    int row() const;
    QStringList stickerPaths() const { return m_stickers.stringList(); }

private:
    QPointer<QLabel> m_categoryLabel;
    QPointer<TileGridView> m_collectionView;
    QStringListModel m_stickers;
};
