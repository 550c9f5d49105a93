/*
 * Drives a row drag on a TileGridView. begin() holds the row's cell, lays a picture of its tile
 * and a gap bar over the viewport, and starts the edge-scroll timer. follow() moves both with the
 * pointer and works out the gap from the picture's middle. While the pointer rests near an edge,
 * the timer scrolls and calls follow() again so the gap matches the moved list. finish() and
 * cancel() both tear down through end(), and only finish() calls the move function.
 */
#include "editor/PageRowDrag.h"

#include <QPixmap>
#include <QScrollBar>

namespace {
const QColor kGapMark(52, 152, 219);
constexpr int kGapMarkHeight = 4;

// The row on white: the screen's dimmed backdrop is not the row's.
QPixmap pictureOf(QWidget *tile)
{
    // Drawn at the screen's pixel ratio so the picture matches the tile's sharpness.
    const qreal scale = tile->devicePixelRatioF();
    QPixmap picture(tile->size() * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    tile->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}
} // namespace

PageRowDrag::PageRowDrag(TileGridView *grid, Move move, QObject *parent)
    : QObject(parent), m_grid(grid), m_move(std::move(move))
{
    m_edgeScroll.setInterval(scrollIntervalMs);
    connect(&m_edgeScroll, &QTimer::timeout, this, &PageRowDrag::scrollNearEdges);
}

PageRowDrag::~PageRowDrag()
{
    end();
}

void PageRowDrag::begin(int row, QPoint globalPosition)
{
    if (!m_grid || row < 0 || row >= m_grid->model()->rowCount())
        return;
    // Any drag still running is ended first, so only one picture and one bar exist.
    end();
    m_row = row;
    m_grid->holdCell(row);
    QWidget *viewport = m_grid->viewport();
    const QRect cell = m_grid->cellRect(row);
    // Keeps the picture under the same point of the row where it was grabbed.
    m_grabOffset = viewport->mapFromGlobal(globalPosition).y() - cell.top();

    m_picture = new QLabel(viewport);
    if (QWidget *tile = m_grid->tileAt(row))
        m_picture->setPixmap(pictureOf(tile));
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->setGeometry(cell);
    m_picture->setStyleSheet(QStringLiteral("border: 1px solid %1;").arg(kGapMark.name()));
    m_picture->show();

    m_gapMark = new QWidget(viewport);
    m_gapMark->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_gapMark->setStyleSheet(QStringLiteral("background: %1;").arg(kGapMark.name()));
    m_gapMark->show();
    follow(globalPosition);
    m_edgeScroll.start();
}

void PageRowDrag::moveTo(QPoint globalPosition)
{
    if (isDragging())
        follow(globalPosition);
}

void PageRowDrag::finish(QPoint globalPosition)
{
    if (!isDragging())
        return;
    follow(globalPosition);
    const int from = m_row;
    const int before = m_gap;
    // from and the gap are taken first because end() resets both to -1.
    end();
    // Before its own place or just after it, the row stays where it is.
    if (before != from && before != from + 1)
        m_move(from, before);
}

void PageRowDrag::cancel()
{
    end();
}

// Returns the first row whose centre is at or below the point, or the row count below every
// centre. With 100-pixel cells from 0, y=120 gives 1 and y=160 gives 2.
int PageRowDrag::gapAt(int viewportY) const
{
    const int rows = m_grid->model()->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (viewportY <= m_grid->cellRect(row).center().y())
            return row;
    }
    return rows;
}

void PageRowDrag::follow(QPoint globalPosition)
{
    m_pointer = globalPosition;
    QWidget *viewport = m_grid->viewport();
    const int y = viewport->mapFromGlobal(globalPosition).y();
    const QRect cell = m_grid->cellRect(m_row);
    m_picture->move(cell.left(), y - m_grabOffset);
    m_picture->raise();
    // The gap is taken at the picture's middle rather than at the pointer, so where the row was
    // grabbed does not shift where it lands.
    m_gap = gapAt(y - m_grabOffset + cell.height() / 2);
    const int rows = m_grid->model()->rowCount();
    // The bar is centred on the top edge of the row after the gap, or just below the last row for
    // the end.
    const int markY = m_gap < rows ? m_grid->cellRect(m_gap).top() : m_grid->cellRect(rows - 1).bottom() + 1;
    m_gapMark->setGeometry(cell.left(), markY - kGapMarkHeight / 2, cell.width(), kGapMarkHeight);
    m_gapMark->raise();
}

void PageRowDrag::scrollNearEdges()
{
    if (!isDragging() || !m_grid)
        return;
    // The stored pointer is reused because the timer carries no position. A scroll that leaves the
    // bar's value unchanged, as at either end, does not call follow().
    const int y = m_grid->viewport()->mapFromGlobal(m_pointer).y();
    int step = 0;
    if (y < edgeBand)
        step = -scrollStep;
    else if (y > m_grid->viewport()->height() - edgeBand)
        step = scrollStep;
    if (step == 0)
        return;
    QScrollBar *bar = m_grid->verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before + step);
    if (bar->value() != before)
        follow(m_pointer);
}

void PageRowDrag::end()
{
    // Works when no drag runs: deleting null pointers does nothing, and the grid's held cell is
    // released only when one is held.
    m_edgeScroll.stop();
    delete m_picture;
    delete m_gapMark;
    m_row = -1;
    m_gap = -1;
    if (m_grid && m_grid->heldCell() >= 0)
        m_grid->holdCell(-1);
}
