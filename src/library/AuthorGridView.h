#pragma once

#include <QScrollArea>
#include <QSizeF>

#include <functional>
#include <vector>

class QAbstractItemModel;
class StoryHomeCell;

// The authors' grid: one tile per row of the model, all of one size, laid
// out left to right in as many columns as fit, the spare width shared out
// between them, scrolling vertically. Tiles are kept and reused when the
// model changes; `configureCell` fills a tile for its row.
class AuthorGridView : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr qreal minimumSpacing = 10;
    using ConfigureCell = std::function<void(StoryHomeCell &cell, int row)>;

    AuthorGridView(QAbstractItemModel *model, QSizeF itemSize, ConfigureCell configureCell, QWidget *parent = nullptr);

    // Fills every tile again from the model.
    void reloadData();
    int count() const { return m_shown; }
    StoryHomeCell *cellAt(int row) const;
    QSizeF itemSize() const { return m_itemSize; }
    int columnCount() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCells();
    QPoint cellPosition(int row) const;

    QAbstractItemModel *m_model;
    QSizeF m_itemSize;
    ConfigureCell m_configureCell;
    QWidget *m_content;
    std::vector<StoryHomeCell *> m_cells;
    int m_shown = 0;
};
