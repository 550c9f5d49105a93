/*
 * Shows a grid of equal cells but keeps tiles only for the cells on screen, rebinding them as the
 * grid scrolls. Cell size and item count set the scroll range and column count, and both relayout
 * with every tile rebound. Scrolling and resizing relayout without rebinding kept tiles.
 * layoutTiles works out which indexes are visible, parks tiles that left the screen in m_spare,
 * reuses spare tiles (or makes new ones) for cells coming into sight, and binds only those. Each
 * tile created is filtered for focus, so a tile reached with Tab is scrolled into view.
 */
#include "library/BookGridView.h"

#include "library/StoryBookButton.h"

#include <QEvent>
#include <QScrollBar>
#include <QScroller>

BookGridView::BookGridView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    setAccessibleName(tr("Books"));
}

// The scroller's gesture recognizer is registered per grab and freed only
// by ungrabbing.
BookGridView::~BookGridView()
{
    QScroller::ungrabGesture(viewport());
}

void BookGridView::setCellSize(QSize size)
{
    m_cellSize = size;
    // One arrow step scrolls a quarter of a row; for example, a 200 pixel cell scrolls 50 pixels
    // per step.
    verticalScrollBar()->setSingleStep(size.height() / 4);
    updateScrollRange();
    layoutTiles(true);
}

void BookGridView::setItemCount(int count)
{
    m_itemCount = qMax(count, 0);
    updateScrollRange();
    layoutTiles(true);
}

void BookGridView::reloadData()
{
    layoutTiles(true);
}

void BookGridView::reloadItem(int index)
{
    for (const Cell &cell : std::as_const(m_cells)) {
        if (cell.index == index && m_binder)
            m_binder(cell.tile, index);
    }
}

StoryBookButton *BookGridView::tileAt(int index) const
{
    for (const Cell &cell : m_cells) {
        if (cell.index == index)
            return cell.tile;
    }
    return nullptr;
}

QList<int> BookGridView::visibleIndexes() const
{
    QList<int> indexes;
    for (const Cell &cell : m_cells)
        indexes.append(cell.index);
    return indexes;
}

int BookGridView::columnCount() const
{
    // Columns that fit whole, never fewer than one; for example, a 530 pixel viewport with 100
    // pixel cells gives 5 columns, and a zero cell width is treated as 1.
    return qMax(1, viewport()->width() / qMax(1, m_cellSize.width()));
}

QRect BookGridView::cellRect(int index) const
{
    const int columns = columnCount();
    // The width left over is split evenly on both sides to centre the grid; with 530 and 5 columns
    // of 100, left is 15, and index 7 lands in column 2, row 1, at x 215 and y 100 minus the
    // scroll value.
    const int spare = viewport()->width() - columns * m_cellSize.width();
    const int left = spare / 2;
    const QPoint topLeft(left + (index % columns) * m_cellSize.width(),
                         (index / columns) * m_cellSize.height() - verticalScrollBar()->value());
    return {topLeft, m_cellSize};
}

void BookGridView::scrollToItem(int index)
{
    const QRect cell = cellRect(index);
    // Scrolls only as far as needed: a cell cut off above moves the bar up by its overhang, and
    // one cut off below moves it down by the part past the viewport's bottom.
    if (cell.top() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.top());
    else if (cell.bottom() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.bottom() - viewport()->height());
}

void BookGridView::updateScrollRange()
{
    // Rows round up, so 12 items in 5 columns take 3 rows; the range ends at the content height
    // minus the viewport height, or 0 when everything fits.
    const int rows = (m_itemCount + columnCount() - 1) / columnCount();
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, qMax(0, rows * m_cellSize.height() - viewport()->height()));
}

StoryBookButton *BookGridView::takeTile()
{
    // A parked tile is reused as it is; only a brand-new tile gets the focus filter and a
    // tileCreated signal, so its connections are made once.
    if (!m_spare.isEmpty())
        return m_spare.takeLast();
    auto *tile = new StoryBookButton(viewport());
    tile->installEventFilter(this);
    Q_EMIT tileCreated(tile);
    return tile;
}

void BookGridView::layoutTiles(bool rebindAll)
{
    const int columns = columnCount();
    // Visible rows from the scroll offset; with offset 250, 100 pixel rows and a 400 pixel
    // viewport, rows 2 to 6 show, so in 5 columns the indexes run from 10 up to 34.
    const int firstRow = verticalScrollBar()->value() / qMax(1, m_cellSize.height());
    const int lastRow = (verticalScrollBar()->value() + viewport()->height()) / qMax(1, m_cellSize.height());
    const int first = firstRow * columns;
    // With no items, last is -1 and no cell is laid out.
    const int last = qMin(m_itemCount - 1, (lastRow + 1) * columns - 1);

    QList<Cell> kept;
    // Tiles whose index left the range are hidden and parked, not deleted, so they can serve the
    // cells coming into sight.
    for (const Cell &cell : std::as_const(m_cells)) {
        if (cell.index >= first && cell.index <= last) {
            kept.append(cell);
        } else {
            cell.tile->hide();
            m_spare.append(cell.tile);
        }
    }
    m_cells.clear();
    for (int index = first; index <= last; ++index) {
        auto found = std::find_if(kept.begin(), kept.end(), [index](const Cell &cell) { return cell.index == index; });
        // A tile taken for a new cell starts at index -1, so it always counts as fresh and is
        // bound.
        Cell cell = found != kept.end() ? *found : Cell{takeTile(), -1};
        const bool fresh = cell.index != index;
        cell.index = index;
        StoryBookButton *tile = cell.tile;
        // The index goes on the tile and on its remove button, so handlers can tell which item was
        // hit; showTileFocused reads it back with tag().
        tile->setTag(index);
        tile->removeButton()->setProperty("tag", index);
        if ((fresh || rebindAll) && m_binder)
            m_binder(tile, index);
        const QRect area = cellRect(index);
        // The tile keeps its own size, shrunk to the cell if larger, and is centred in the cell.
        QRect tileRect(QPoint(), tile->size().boundedTo(area.size()));
        tileRect.moveCenter(area.center());
        tile->setGeometry(tileRect);
        tile->show();
        m_cells.append(cell);
    }
}

void BookGridView::scrollContentsBy(int, int)
{
    // Only the visible range matters, so the deltas are ignored; kept tiles are not rebound.
    layoutTiles(false);
}

void BookGridView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    layoutTiles(false);
}

bool BookGridView::eventFilter(QObject *watched, QEvent *event)
{
    // A tile reached with Tab is scrolled into sight.
    if (event->type() == QEvent::FocusIn) {
        // Focus on a tile scrolls its cell into view; the event is still passed on.
        if (auto *tile = qobject_cast<StoryBookButton *>(watched))
            showTileFocused(tile);
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void BookGridView::showTileFocused(StoryBookButton *tile)
{
    scrollToItem(tile->tag());
}
