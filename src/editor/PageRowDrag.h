#pragma once

#include "shell/TileGridView.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPoint>
#include <QTimer>

#include <functional>

// Moves one row of a one-column tile grid to another place: begin() on a
// row with the pointer, moveTo() as it goes, finish() where it is let go.
// A picture of the row follows the pointer and a bar marks the gap the row
// would go into; near the top or bottom edge the list scrolls on by itself.
// Positions are global, so the drag goes on while the list scrolls under it.
// The row itself is moved only at the end, by the given move, with the row
// it goes before counted before the move (as QAbstractItemModel::moveRows).
class PageRowDrag : public QObject
{
    Q_OBJECT
public:
    using Move = std::function<void(int from, int before)>;
    static constexpr int edgeBand = 40;
    static constexpr int scrollStep = 12;
    static constexpr int scrollIntervalMs = 30;

    PageRowDrag(TileGridView *grid, Move move, QObject *parent = nullptr);
    ~PageRowDrag() override;

    void begin(int row, QPoint globalPosition);
    void moveTo(QPoint globalPosition);
    void finish(QPoint globalPosition);
    void cancel();

    bool isDragging() const { return m_row >= 0; }
    int draggedRow() const { return m_row; }
    // The row the dragged one would go before (the row count for the end).
    int gapBefore() const { return m_gap; }
    // The gap nearest to a point of the grid's viewport.
    int gapAt(int viewportY) const;

private:
    void follow(QPoint globalPosition);
    void scrollNearEdges();
    void end();

    QPointer<TileGridView> m_grid;
    Move m_move;
    int m_row = -1;
    int m_gap = -1;
    int m_grabOffset = 0;
    QPoint m_pointer;
    QPointer<QLabel> m_picture;
    QPointer<QWidget> m_gapMark;
    QTimer m_edgeScroll;
};
