/*
 * Builds one sticker-panel row from a loaded layout and drives its horizontal strip through a
 * string-list model of sticker paths. The constructor finds the category label and the strip by
 * object name; either may be absent, so each method checks for it. setUpStrip configures the
 * strip's tiles. showCategory fills the label and the model and stores the row number on the strip
 * as its "tag" property, which row() reads back.
 */
#include "editor/StoryStickerCell.h"

#include "shell/LayoutLoader.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

StoryStickerCell::StoryStickerCell(QWidget *parent) : QWidget(parent)
{
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    if (QWidget *view = LayoutLoader::loadLayout(QStringLiteral("StoryStickerCell"), this))
        frame->addWidget(view);
    m_categoryLabel = findChild<QLabel *>(QStringLiteral("categoryLabel"));
    // With no "collectionView" in the layout, the cell has no strip and row() answers -1.
    m_collectionView = findChild<TileGridView *>(QStringLiteral("collectionView"));
    if (m_collectionView) {
        m_collectionView->setFlow(TileGridView::Flow::LeftToRight);
        m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_collectionView->setModel(&m_stickers);
    }
}

void StoryStickerCell::setUpStrip(QSize itemSize, int spacing, TileGridView::TileFactory factory,
                                  TileGridView::Binder binder)
{
    if (!m_collectionView)
        return;
    m_collectionView->setCellSize(itemSize);
    m_collectionView->setSpacing(spacing);
    // Margins go left and right only and equal the spacing, so the end tiles sit as far from the
    // edges as from each other.
    m_collectionView->setGridMargins(QMargins(spacing, 0, spacing, 0));
    // Close under the category's name; the room left is between the rows.
    m_collectionView->setColumnAlignment(Qt::AlignLeft);
    m_collectionView->setTiles(std::move(factory), std::move(binder));
}

void StoryStickerCell::showCategory(int row, const QString &category, const QStringList &stickerPaths)
{
    if (m_categoryLabel)
        m_categoryLabel->setText(category);
    if (!m_collectionView)
        return;
    m_collectionView->setProperty("tag", row);
    m_collectionView->setAccessibleName(category);
    // Unchanged paths keep both the model and the scroll position, so showing the same category
    // again doesn't jump back.
    if (stickerPaths == m_stickers.stringList())
        return;
    m_stickers.setStringList(stickerPaths);
    // Reached only after new paths are set.
    m_collectionView->flowScrollBar()->setValue(0);
}

int StoryStickerCell::row() const
{
    return m_collectionView ? m_collectionView->property("tag").toInt() : -1;
}
