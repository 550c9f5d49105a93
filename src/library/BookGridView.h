#pragma once

#include <QAbstractScrollArea>
#include <QList>

#include <functional>

class StoryBookButton;

// The library's grid: rows of equal cells, of which only the ones on screen
// hold a tile. Tiles scrolled out of sight are given to the cells coming
// into sight and bound again, so a library of hundreds of books costs a
// screenful of tiles.
class BookGridView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // Fills a tile for a cell index (book or "Add Book" tile).
    using Binder = std::function<void(StoryBookButton *tile, int index)>;

    explicit BookGridView(QWidget *parent = nullptr);
    ~BookGridView() override;

    void setCellSize(QSize size);
    QSize cellSize() const { return m_cellSize; }
    void setBinder(const Binder &binder) { m_binder = binder; }
    void setItemCount(int count);
    int itemCount() const { return m_itemCount; }
    // Binds every tile on screen again.
    void reloadData();
    // Binds the tile of that index again if it is on screen.
    void reloadItem(int index);

    // The tile showing that index, or null when it is out of sight.
    StoryBookButton *tileAt(int index) const;
    // The indexes of the cells on screen.
    QList<int> visibleIndexes() const;
    void scrollToItem(int index);
    int columnCount() const;

Q_SIGNALS:
    // A tile was made: connect its actions once.
    void tileCreated(StoryBookButton *tile);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Cell {
        StoryBookButton *tile = nullptr;
        int index = -1;
    };

    void updateScrollRange();
    void layoutTiles(bool rebindAll);
    QRect cellRect(int index) const;
    StoryBookButton *takeTile();
    void showTileFocused(StoryBookButton *tile);

    QSize m_cellSize{100, 100};
    int m_itemCount = 0;
    Binder m_binder;
    QList<Cell> m_cells;
    QList<StoryBookButton *> m_spare;
};
