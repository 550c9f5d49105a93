/*
 * Lays out one fixed-size StoryHomeCell per model row in a vertically scrolling grid. reloadData()
 * runs on every model change signal: it grows the pool of cells, fills the shown ones through the
 * configure callback and hides the rest. layoutCells() then places them through cellPosition() and
 * sizes the content widget, and it runs again on every resize so the column count follows the
 * width.
 */
#include "library/AuthorGridView.h"

#include "library/StoryHomeCell.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QScrollBar>
#include <QScroller>

#include <cmath>

AuthorGridView::AuthorGridView(QAbstractItemModel *model, QSizeF itemSize, ConfigureCell configureCell,
                               QWidget *parent)
    : QScrollArea(parent), m_model(model), m_itemSize(itemSize), m_configureCell(std::move(configureCell)),
      m_content(new QWidget)
{
    setObjectName(QStringLiteral("collectionView"));
    setAccessibleName(tr("Authors"));
    setFrameShape(QFrame::NoFrame);
    // The columns use the whole width; the grid scrolls by wheel, drag of a
    // finger, and by following the keyboard focus.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Gives the viewport kinetic dragging by finger, since the scroll bars are hidden.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    // The content keeps the size layoutCells() gives it instead of being stretched to the
    // viewport.
    setWidgetResizable(false);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
    setWidget(m_content);
    // A tile 200 high scrolls 50 pixels per step.
    verticalScrollBar()->setSingleStep(int(m_itemSize.height() / 4));
    // Every kind of model change, even dataChanged for one row, refills and relays all cells.
    connect(model, &QAbstractItemModel::modelReset, this, &AuthorGridView::reloadData);
    connect(model, &QAbstractItemModel::layoutChanged, this, &AuthorGridView::reloadData);
    connect(model, &QAbstractItemModel::rowsInserted, this, &AuthorGridView::reloadData);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &AuthorGridView::reloadData);
    connect(model, &QAbstractItemModel::rowsMoved, this, &AuthorGridView::reloadData);
    connect(model, &QAbstractItemModel::dataChanged, this, &AuthorGridView::reloadData);
    // The focus signal is application-wide; only a newly focused widget inside the grid's content
    // scrolls the grid, with no extra margin.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_content->isAncestorOf(now))
            ensureWidgetVisible(now, 0, 0);
    });
}

StoryHomeCell *AuthorGridView::cellAt(int row) const
{
    // Cells past m_shown still exist, hidden, but are reported as null like any row out of range.
    return row >= 0 && row < m_shown ? m_cells[std::size_t(row)] : nullptr;
}

void AuthorGridView::reloadData()
{
    m_shown = m_model->rowCount();
    // The pool only grows; when the model shrinks, the surplus cells are hidden and kept for
    // reuse.
    while (m_cells.size() < std::size_t(m_shown)) {
        auto *cell = new StoryHomeCell(m_content);
        cell->resize(m_itemSize.toSize());
        m_cells.push_back(cell);
    }
    for (int row = 0; row < int(m_cells.size()); ++row) {
        StoryHomeCell *cell = m_cells[std::size_t(row)];
        if (row < m_shown) {
            m_configureCell(*cell, row);
            cell->show();
        } else {
            cell->hide();
        }
    }
    layoutCells();
}

int AuthorGridView::columnCount() const
{
    const qreal width = viewport()->width();
    // With width 700, tiles 160 wide and spacing 10: (700 + 10) / (160 + 10) = 4.17, so 4 columns;
    // a viewport narrower than one tile still gets 1.
    return qMax(1, int(std::floor((width + minimumSpacing) / (m_itemSize.width() + minimumSpacing))));
}

// The first and last column touch the edges; the rest of the width is shared
// out evenly between the columns, as in a justified flow layout.
QPoint AuthorGridView::cellPosition(int row) const
{
    const int columns = columnCount();
    // In the 700-wide example, spare is 700 − 640 = 60, the gap is 20, and columns start at 0,
    // 180, 360 and 540; a single column gets half the spare on its left, which centres it.
    const qreal spare = viewport()->width() - columns * m_itemSize.width();
    const qreal gap = columns > 1 ? spare / (columns - 1) : spare / 2;
    const qreal left = columns > 1 ? 0 : gap;
    const int column = row % columns;
    // Rows are always minimumSpacing apart vertically, whatever the horizontal gap.
    const int line = row / columns;
    return QPointF(left + column * (m_itemSize.width() + gap), line * (m_itemSize.height() + minimumSpacing))
        .toPoint();
}

void AuthorGridView::layoutCells()
{
    for (int row = 0; row < m_shown; ++row)
        m_cells[std::size_t(row)]->move(cellPosition(row));
    // Rounds up: 9 rows in 4 columns take 3 lines.
    const int lines = (m_shown + columnCount() - 1) / columnCount();
    // Spacing only falls between lines: 3 lines of 200 give 600 + 2 × 10 = 620.
    const int height = lines == 0 ? 0 : int(std::ceil(lines * m_itemSize.height() + (lines - 1) * minimumSpacing));
    m_content->resize(viewport()->width(), height);
}

void AuthorGridView::resizeEvent(QResizeEvent *event)
{
    // The base class resizes the viewport first, and columnCount() reads its new width.
    QScrollArea::resizeEvent(event);
    layoutCells();
}
