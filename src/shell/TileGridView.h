#pragma once

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QSize>

#include <functional>
#include <vector>

class QScrollBar;

// A grid of equal cells showing the rows of a list model, left to right and
// top to bottom, scrolling vertically (by wheel, by a finger's drag, and by
// bringing the widget with the keyboard focus into sight); or, flowing left
// to right, top to bottom and then left to right, scrolling horizontally (a
// strip, when the height holds one cell). Only the cells on screen, and one
// line of cells before and after them, hold a tile: a tile scrolled out of
// reach is given to a cell coming in and bound again, so a list of hundreds
// of rows costs a screenful of tiles. The grid follows the model's inserts,
// removals, moves, resets and changed rows by itself.
//
// A finger's drag that scrolls the grid is no tap: the button it started on
// is let go without a click.
//
// A tile keeps the size it was made with (no larger than its cell) and is
// centred in its cell. The tiles of the laid-out cells come in the cells'
// order in the Tab chain, right after the grid.
class TileGridView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // Makes a tile (its signals are connected here, once).
    using TileFactory = std::function<QWidget *(QWidget *parent)>;
    // Fills a tile from a row of the model.
    using Binder = std::function<void(QWidget *tile, const QModelIndex &row)>;
    // Fills the tile of the cell after the last row.
    using TrailingBinder = std::function<void(QWidget *tile)>;
    // TopToBottom: rows of cells, scrolling vertically (the default).
    // LeftToRight: columns of cells, scrolling horizontally.
    enum class Flow { TopToBottom, LeftToRight };

    explicit TileGridView(QWidget *parent = nullptr);
    ~TileGridView() override;

    // Set once, before the model.
    void setTiles(TileFactory factory, Binder binder);
    // One more cell after the model's rows (an "add" tile), filled by binder.
    void setTrailingTile(TrailingBinder binder);
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const { return m_model; }
    void setFlow(Flow flow);
    Flow flow() const { return m_flow; }
    // The scroll bar that scrolls the cells in this flow.
    QScrollBar *flowScrollBar() const;

    void setCellSize(QSize size);
    QSize cellSize() const { return m_cellSize; }
    // The least space between columns, and the space between rows.
    void setSpacing(int spacing);
    // Around the cells, inside the scrolled area.
    void setGridMargins(QMargins margins);
    // Qt::AlignLeft packs the columns from the left margin, Qt::AlignHCenter
    // centres them, Qt::AlignJustify puts the first and last column at the
    // margins and shares the spare width out between the columns. Flowing
    // left to right, the same holds for the rows across the height.
    void setColumnAlignment(Qt::Alignment alignment);

    // The model's rows, and the trailing cell if there is one.
    int cellCount() const;
    // The cells side by side across the flow: columns of a grid that scrolls
    // vertically, rows of one that scrolls horizontally.
    int columnCount() const;
    // The tile of a cell, or null when the cell is out of reach.
    QWidget *tileAt(int cell) const;
    // The cell a tile (or a widget inside one) shows, or -1.
    int cellOfTile(const QWidget *widget) const;
    // The cells that hold a tile, in order.
    QList<int> laidOutCells() const;
    // Every tile made so far, shown or kept for reuse.
    int tileCount() const { return int(m_madeTiles); }
    // Where a cell is, in the viewport's coordinates.
    QRect cellRect(int cell) const;
    void scrollToCell(int cell);

    // Binds every tile again, for a change in how rows are shown (such as
    // an editing mode) rather than in the rows.
    void rebindTiles();
    void rebindCell(int cell);

    // A cell whose tile holds the pointer (a row being dragged by a grip on
    // it) keeps its tile while it is scrolled out of reach, so the pointer's
    // events keep reaching it; -1 lets every tile go again.
    void holdCell(int cell);
    int heldCell() const { return m_heldCell; }

Q_SIGNALS:
    // The grid has followed rows inserted, removed, moved or reset in its
    // model, or a new model.
    void rowsChanged();

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Slot {
        int cell;
        QWidget *tile;
    };
    // Where the columns start and how far apart they are (rows, flowing
    // left to right: the layout is worked out as if it flowed top to bottom
    // and turned about the diagonal at the end).
    struct Columns {
        int count;
        qreal left;
        qreal pitch;
    };

    void followModel();
    void modelChanged();
    void followRows();
    void rowDataChanged(const QModelIndex &from, const QModelIndex &to);
    void updateScrollRange();
    void layoutTiles(bool rebindAll);
    std::pair<int, int> reachableCells() const;
    Columns columns() const;
    int modelRowCount() const;
    int gridRowCount() const;
    int contentHeight() const;
    // Sizes, rectangles and margins as if the grid flowed top to bottom.
    QSize flowed(QSize size) const;
    QRect flowed(const QRect &rect) const;
    QMargins flowedMargins() const;
    QWidget *takeTile();
    void recycle(QWidget *tile);
    void bind(QWidget *tile, int cell);
    void place(QWidget *tile, int cell);
    void orderTabChain();
    void scrollToShow(const QRect &area);
    void showFocusedWidget(QWidget *focused);
    void letGoOfPressedButtons();

    TileFactory m_factory;
    Binder m_binder;
    TrailingBinder m_trailingBinder;
    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
    QMetaObject::Connection m_focusFollowing;
    QSize m_cellSize{100, 100};
    int m_spacing = 0;
    QMargins m_margins;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    Flow m_flow = Flow::TopToBottom;
    std::vector<Slot> m_slots;
    QList<QWidget *> m_spare;
    qsizetype m_madeTiles = 0;
    int m_heldCell = -1;
    // Buttons a drag has let go of, until the finger lifts.
    QList<QPointer<QWidget>> m_letGo;
};
