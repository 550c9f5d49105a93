/*
 * A scroll area that virtualises a grid: tiles exist only for cells near the visible rows, made by
 * a factory, bound to model rows by a binder (plus an optional trailing tile bound without an
 * index), and hidden into a spare list when they scroll away. All geometry is worked out as if the
 * flow were top to bottom; the flowed() helpers transpose sizes, rects and margins for
 * left-to-right flow, so one set of arithmetic serves both. Setters, model signals, resizes,
 * showing and scrolling all end in layoutTiles. Focus anywhere inside is scrolled into sight, and
 * a touch drag lets go of buttons pressed under the finger.
 */
#include "shell/TileGridView.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QScroller>
#include <QShowEvent>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace {
// The widgets of a tile that Tab stops at: the tile, then those inside it.
QList<QWidget *> tabStopsOf(QWidget *tile)
{
    // The tile comes first, then its descendants in findChildren order, each only if it accepts
    // Tab focus.
    QList<QWidget *> stops;
    if (tile->focusPolicy() & Qt::TabFocus)
        stops.append(tile);
    const QList<QWidget *> inside = tile->findChildren<QWidget *>();
    for (QWidget *widget : inside) {
        if (widget->focusPolicy() & Qt::TabFocus)
            stops.append(widget);
    }
    return stops;
}
} // namespace

TileGridView::TileGridView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    connect(QScroller::scroller(viewport()), &QScroller::stateChanged, this, [this](QScroller::State state) {
        // Buttons are released as soon as the finger starts dragging, before the press can turn
        // into a click.
        if (state == QScroller::Dragging)
            letGoOfPressedButtons();
    });
    // Kept so the destructor can cut this application-wide connection.
    m_focusFollowing = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget *, QWidget *now) { showFocusedWidget(now); });
}

// The scroller's gesture recognizer is registered per grab and freed only
// by ungrabbing.
TileGridView::~TileGridView()
{
    // Focus moves while the widgets below are taken down; this grid has gone by then.
    disconnect(m_focusFollowing);
    QScroller::ungrabGesture(viewport());
}

void TileGridView::setTiles(TileFactory factory, Binder binder)
{
    m_factory = std::move(factory);
    m_binder = std::move(binder);
    modelChanged();
}

void TileGridView::setTrailingTile(TrailingBinder binder)
{
    m_trailingBinder = std::move(binder);
    modelChanged();
}

void TileGridView::setModel(QAbstractItemModel *model)
{
    // The old model's connections go first, so its signals no longer reach the grid.
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    m_model = model;
    // followModel wires the new model and followRows relays out and emits rowsChanged, also when
    // the model is null.
    followModel();
    followRows();
}

void TileGridView::followModel()
{
    if (!m_model)
        return;
    QAbstractItemModel *model = m_model;
    // Structural changes relay out everything and emit rowsChanged; dataChanged only rebinds the
    // tiles showing the changed rows.
    const auto structural = [this] { followRows(); };
    m_modelConnections = {
        connect(model, &QAbstractItemModel::modelReset, this, structural),
        connect(model, &QAbstractItemModel::layoutChanged, this, structural),
        connect(model, &QAbstractItemModel::rowsInserted, this, structural),
        connect(model, &QAbstractItemModel::rowsRemoved, this, structural),
        connect(model, &QAbstractItemModel::rowsMoved, this, structural),
        // Its owner may be going too: the grid only lets go of the tiles.
        connect(model, &QObject::destroyed, this, &TileGridView::modelChanged),
        connect(model, &QAbstractItemModel::dataChanged, this, &TileGridView::rowDataChanged),
    };
}

void TileGridView::setFlow(Flow flow)
{
    m_flow = flow;
    const bool across = flow == Flow::LeftToRight;
    setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // Both ranges are reset so the bar no longer used keeps no old offset; setCellSize then sets
    // the new bar's step and lays out again.
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    setCellSize(m_cellSize);
}

QScrollBar *TileGridView::flowScrollBar() const
{
    return m_flow == Flow::TopToBottom ? verticalScrollBar() : horizontalScrollBar();
}

QSize TileGridView::flowed(QSize size) const
{
    return m_flow == Flow::TopToBottom ? size : size.transposed();
}

QRect TileGridView::flowed(const QRect &rect) const
{
    // x and y swap places, as do width and height.
    return m_flow == Flow::TopToBottom ? rect : QRect(rect.y(), rect.x(), rect.height(), rect.width());
}

QMargins TileGridView::flowedMargins() const
{
    const QMargins &m = m_margins;
    // In left-to-right flow the top margin acts as the left one and the left margin as the top.
    return m_flow == Flow::TopToBottom ? m : QMargins(m.top(), m.left(), m.bottom(), m.right());
}

void TileGridView::setCellSize(QSize size)
{
    // A cell of at least 1x1 keeps the column division from dividing by zero. One scroll step is a
    // quarter cell along the flow, e.g. 25 for a 100-point cell.
    m_cellSize = size.expandedTo(QSize(1, 1));
    flowScrollBar()->setSingleStep(flowed(m_cellSize).height() / 4);
    modelChanged();
}

void TileGridView::setSpacing(int spacing)
{
    // Negative spacing is treated as none.
    m_spacing = qMax(0, spacing);
    modelChanged();
}

void TileGridView::setGridMargins(QMargins margins)
{
    m_margins = margins;
    modelChanged();
}

void TileGridView::setColumnAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    modelChanged();
}

int TileGridView::modelRowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

int TileGridView::cellCount() const
{
    // The trailing tile takes one cell after the last model row.
    return modelRowCount() + (m_trailingBinder ? 1 : 0);
}

int TileGridView::columnCount() const
{
    return columns().count;
}

TileGridView::Columns TileGridView::columns() const
{
    const QMargins margins = flowedMargins();
    const int inner = flowed(viewport()->size()).width() - margins.left() - margins.right();
    const int width = flowed(m_cellSize).width();
    // There is always at least one column, even when a cell is wider than the viewport. Example:
    // inner 1000, cell 200, spacing 20 gives 1020 / 220 = 4 columns and 200 spare.
    const int count = qMax(1, (inner + m_spacing) / (width + m_spacing));
    const qreal spare = inner - count * width;
    // Justified, the spare is shared among the gaps and spacing is ignored: pitch 200 + 200/3 =
    // 266.7; a single column is centred instead.
    if (m_alignment & Qt::AlignJustify) {
        if (count == 1)
            return {count, margins.left() + spare / 2, qreal(width)};
        return {count, qreal(margins.left()), width + spare / (count - 1)};
    }
    if (m_alignment & Qt::AlignHCenter) {
        // Centred, the group is offset by half what is left: (1000 - 800 - 60) / 2 = 70, pitch
        // 220. Otherwise the leftover stays at the end.
        const int centred = (inner - count * width - (count - 1) * m_spacing) / 2;
        return {count, qreal(margins.left() + centred), qreal(width + m_spacing)};
    }
    return {count, qreal(margins.left()), qreal(width + m_spacing)};
}

int TileGridView::gridRowCount() const
{
    const int columnsShown = columnCount();
    // Rounds up: 9 cells in 4 columns make 3 rows; no cells make 0.
    return (cellCount() + columnsShown - 1) / columnsShown;
}

int TileGridView::contentHeight() const
{
    const int rows = gridRowCount();
    if (rows == 0)
        return 0;
    const QMargins margins = flowedMargins();
    // Example: margins 20 and 20, 3 rows of 200 with spacing 20: 20 + 600 + 40 + 20 = 680.
    return margins.top() + rows * flowed(m_cellSize).height() + (rows - 1) * m_spacing + margins.bottom();
}

QRect TileGridView::cellRect(int cell) const
{
    const Columns shown = columns();
    const int row = cell / shown.count;
    const QSize size = flowed(m_cellSize);
    const int x = qRound(shown.left + (cell % shown.count) * shown.pitch);
    // Subtracting the scroll value puts the rect in viewport coordinates.
    const int y = flowedMargins().top() + row * (size.height() + m_spacing) - flowScrollBar()->value();
    // Right to left, the first cell is at the right.
    return QStyle::visualRect(layoutDirection(), viewport()->rect(), flowed(QRect(QPoint(x, y), size)));
}

QWidget *TileGridView::tileAt(int cell) const
{
    const auto found = std::find_if(m_slots.begin(), m_slots.end(), [cell](const Slot &slot) { return slot.cell == cell; });
    return found != m_slots.end() ? found->tile : nullptr;
}

int TileGridView::cellOfTile(const QWidget *widget) const
{
    // Climbs to the direct child of the viewport, which is the tile; a widget outside any tile
    // gives -1.
    while (widget && widget->parentWidget() != viewport())
        widget = widget->parentWidget();
    for (const Slot &slot : m_slots) {
        if (slot.tile == widget)
            return slot.cell;
    }
    return -1;
}

QList<int> TileGridView::laidOutCells() const
{
    QList<int> cells;
    for (const Slot &slot : m_slots)
        cells.append(slot.cell);
    return cells;
}

void TileGridView::scrollToCell(int cell)
{
    scrollToShow(cellRect(cell));
}

// Scrolls as little as brings the area into sight; an area longer than the
// viewport along the flow shows its start.
void TileGridView::scrollToShow(const QRect &shownArea)
{
    const QRect area = flowed(shownArea);
    QScrollBar *bar = flowScrollBar();
    const int height = flowed(viewport()->size()).height();
    // Example: viewport height 600, area top 550 and height 100: its end at 650 lies past 600, so
    // the grid scrolls down by 50.
    if (area.top() < 0 || area.height() > height)
        bar->setValue(bar->value() + area.top());
    else if (area.bottom() + 1 > height)
        bar->setValue(bar->value() + area.bottom() + 1 - height);
}

void TileGridView::rebindTiles()
{
    layoutTiles(true);
}

void TileGridView::rebindCell(int cell)
{
    if (QWidget *tile = tileAt(cell))
        bind(tile, cell);
}

void TileGridView::holdCell(int cell)
{
    // Only one cell is held; its tile is kept and placed even outside the reachable range, instead
    // of being recycled.
    m_heldCell = cell;
    layoutTiles(false);
}

void TileGridView::modelChanged()
{
    updateScrollRange();
    layoutTiles(true);
}

void TileGridView::followRows()
{
    modelChanged();
    Q_EMIT rowsChanged();
}

void TileGridView::rowDataChanged(const QModelIndex &from, const QModelIndex &to)
{
    // A cell's index equals its model row, so the changed row range picks the tiles to rebind.
    for (const Slot &slot : m_slots) {
        if (slot.cell >= from.row() && slot.cell <= to.row())
            bind(slot.tile, slot.cell);
    }
}

void TileGridView::updateScrollRange()
{
    QScrollBar *bar = flowScrollBar();
    const int height = flowed(viewport()->size()).height();
    bar->setPageStep(height);
    // Example: content 680 in a 600 viewport scrolls from 0 to 80; shorter content gets no range.
    bar->setRange(0, qMax(0, contentHeight() - height));
}

// The rows on screen and one more above and below, so that Tab and
// Shift+Tab always find the next row's tiles in the chain.
std::pair<int, int> TileGridView::reachableCells() const
{
    const int count = cellCount();
    // The empty range {0, -1} makes layoutTiles create no tiles.
    if (count == 0 || !m_factory)
        return {0, -1};
    const qreal rowPitch = flowed(m_cellSize).height() + m_spacing;
    const int top = flowScrollBar()->value() - flowedMargins().top();
    const int firstRow = qMax(0, qFloor(top / rowPitch) - 1);
    const int lastRow = qFloor((top + flowed(viewport()->size()).height()) / rowPitch) + 1;
    const int columnsShown = columnCount();
    // Example: pitch 220, scroll 1000, top margin 20: top 980 gives rows 3 to 8, so with 4 columns
    // cells 12 to 35, cut to the cell count.
    return {qMin(count, firstRow * columnsShown), qMin(count - 1, (lastRow + 1) * columnsShown - 1)};
}

void TileGridView::layoutTiles(bool rebindAll)
{
    // A hidden grid makes and binds no tiles; it lays them out when shown.
    if (isHidden())
        return;
    const auto [first, last] = reachableCells();
    std::vector<Slot> kept;
    std::optional<Slot> held;
    // Tiles in range stay, the held tile is set aside, and the rest are hidden into the spare
    // list.
    for (const Slot &slot : m_slots) {
        if (slot.cell >= first && slot.cell <= last)
            kept.push_back(slot);
        else if (slot.cell == m_heldCell)
            held = slot;
        else
            recycle(slot.tile);
    }
    bool newTiles = false;
    m_slots.clear();
    // m_slots stays in ascending cell order, the held slot going before or after the range by its
    // cell, so one forward walk matches kept tiles to cells.
    auto next = kept.begin();
    for (int cell = first; cell <= last; ++cell) {
        QWidget *tile = nullptr;
        if (next != kept.end() && next->cell == cell) {
            tile = (next++)->tile;
            if (rebindAll)
                bind(tile, cell);
        } else {
            // A tile new to its cell, made or taken from the spare list, is always bound.
            tile = takeTile();
            bind(tile, cell);
            newTiles = true;
        }
        // Every tile is placed again, since scrolling moves cell rects.
        place(tile, cell);
        tile->show();
        m_slots.push_back({cell, tile});
    }
    if (held) {
        // The held tile is moved with the scroll but not rebound.
        place(held->tile, held->cell);
        m_slots.insert(held->cell < first ? m_slots.begin() : m_slots.end(), *held);
    }
    // The tab chain is rebuilt only when tiles came in; kept tiles keep their order.
    if (newTiles)
        orderTabChain();
}

QWidget *TileGridView::takeTile()
{
    // Spares are reused last in, first out; m_madeTiles counts only factory calls.
    if (!m_spare.isEmpty())
        return m_spare.takeLast();
    ++m_madeTiles;
    // Tiles are children of the viewport, which cellOfTile relies on.
    return m_factory(viewport());
}

// A tile that leaves with the focus hands it to the grid, so the focus does
// not move on to another tile and scroll the grid back to it.
void TileGridView::recycle(QWidget *tile)
{
    QWidget *focused = QApplication::focusWidget();
    // The grid takes the focus before the tile hides, so Qt does not pass it to the next tile in
    // the chain.
    if (focused && (focused == tile || tile->isAncestorOf(focused)))
        setFocus(Qt::OtherFocusReason);
    tile->hide();
    m_spare.append(tile);
}

void TileGridView::bind(QWidget *tile, int cell)
{
    // Cells below the row count bind column 0 of their row; the cell past them is the trailing
    // tile.
    if (cell < modelRowCount()) {
        if (m_binder)
            m_binder(tile, m_model->index(cell, 0));
    } else if (m_trailingBinder) {
        m_trailingBinder(tile);
    }
}

void TileGridView::place(QWidget *tile, int cell)
{
    const QRect area = cellRect(cell);
    // A tile no bigger than its cell keeps its size, centred: a 160x120 tile in a 200x200 cell
    // sits 20 across and 40 down.
    QRect shown(QPoint(), tile->size().boundedTo(area.size()));
    // Centred in the cell's own coordinates: the same offset wherever the
    // cell is scrolled to.
    shown.moveCenter(QRect(QPoint(), area.size()).center());
    tile->setGeometry(shown.translated(area.topLeft()));
}

void TileGridView::orderTabChain()
{
    // The chain starts at the grid and follows m_slots, so Tab runs through tiles in cell order.
    QWidget *previous = this;
    for (const Slot &slot : m_slots) {
        const QList<QWidget *> stops = tabStopsOf(slot.tile);
        for (QWidget *stop : stops) {
            QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

void TileGridView::showFocusedWidget(QWidget *focused)
{
    // Only widgets inside this grid's viewport are followed; their position is mapped into
    // viewport coordinates first.
    if (focused && viewport()->isAncestorOf(focused))
        scrollToShow(QRect(focused->mapTo(viewport(), QPoint(0, 0)), focused->size()));
}

// The finger's touch also reaches the button under it as a mouse press; the
// button is let go, and the rest of that press (its moves and the release
// that would click) is held back from it.
void TileGridView::letGoOfPressedButtons()
{
    // Buttons destroyed since the last drag have been nulled by QPointer and are dropped here.
    m_letGo.removeAll(nullptr);
    const QList<QAbstractButton *> buttons = viewport()->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (!button->isDown())
            continue;
        button->setDown(false);
        button->installEventFilter(this);
        m_letGo.append(button);
    }
}

bool TileGridView::eventFilter(QObject *watched, QEvent *event)
{
    const auto letGo = std::find_if(m_letGo.begin(), m_letGo.end(),
                                    [watched](const QPointer<QWidget> &button) { return button == watched; });
    if (letGo == m_letGo.end())
        return QAbstractScrollArea::eventFilter(watched, event);
    // Moves during the held-back press are swallowed so the button does not press again.
    if (event->type() == QEvent::MouseMove)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        // The release is swallowed too, so no click fires, and the button is watched no more.
        watched->removeEventFilter(this);
        m_letGo.erase(letGo);
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TileGridView::scrollContentsBy(int, int)
{
    // The base class would shift pixels; instead tiles are placed again from the new scroll value,
    // kept ones not rebound.
    layoutTiles(false);
}

void TileGridView::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    // Only a show made by the application lays out here, catching up on what layoutTiles skipped
    // while hidden.
    if (!event->spontaneous())
        layoutTiles(true);
}

void TileGridView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The range is updated first, since the layout reads the scroll value it may clamp.
    updateScrollRange();
    layoutTiles(false);
}
