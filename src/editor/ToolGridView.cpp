/*
 * Places cells in a scrolled contents widget at positions computed from their index, the column
 * count and the pitch, and keeps a check-mark label above them. setColumns must come before
 * addCell, because each cell is positioned only once, when it is added; the contents then grow to
 * cover every cell. A cell's click, or Enter or Return while it has focus, reports its index
 * through cellChosen. showSelection places the mark at a frame in contents coordinates, so the
 * mark scrolls with the cells.
 */
#include "editor/ToolGridView.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QScroller>

ToolGridView::ToolGridView(QWidget *parent)
    : QScrollArea(parent), m_contents(new QWidget), m_selectionView(new QLabel(m_contents))
{
    // The area is not resizable, so the contents keep the size growContents gives them and scroll
    // when taller than the viewport.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("ToolGridView { background: transparent; border: 1px solid rgba(102, 102, 102, 128);"
                                 " border-radius: 12px; }"));
    viewport()->setAutoFillBackground(false);
    m_selectionView->setAlignment(Qt::AlignCenter);
    // Taps pass through the mark to the cell beneath.
    m_selectionView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectionView->hide();
    setWidget(m_contents);
    // The cells stand on the panel's own background.
    m_contents->setAutoFillBackground(false);
    // Touch drags scroll the viewport.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

// Qt keeps a gesture recognizer for every grab until it is ungrabbed.
ToolGridView::~ToolGridView()
{
    QScroller::ungrabGesture(viewport());
}

void ToolGridView::setColumns(int columns, QSize pitch)
{
    // At least one column, so cellOrigin never divides by zero.
    m_columns = std::max(columns, 1);
    m_pitch = pitch;
}

QPoint ToolGridView::cellOrigin(int index) const
{
    // Row by row. For example, with 3 columns and a pitch of 62 x 62, index 4 is column 1, row 1,
    // at (62, 62).
    return {(index % m_columns) * m_pitch.width(), (index / m_columns) * m_pitch.height()};
}

void ToolGridView::addCell(QAbstractButton *cell, QSize size)
{
    // The index is fixed when the cell is added and is captured by the click connection below.
    const int index = int(m_cells.size());
    cell->setParent(m_contents);
    cell->setGeometry(QRect(cellOrigin(index), size));
    cell->show();
    connect(cell, &QAbstractButton::clicked, this, [this, index] { Q_EMIT cellChosen(index); });
    cell->installEventFilter(this);
    m_cells.append(cell);
    // Reparenting makes the new cell the topmost child, so the mark is raised again to stay above
    // it.
    m_selectionView->raise();
    growContents();
}

QAbstractButton *ToolGridView::cell(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells[index] : nullptr;
}

void ToolGridView::growContents()
{
    QRect covered;
    for (const QAbstractButton *cell : m_cells)
        covered |= cell->geometry();
    // Sized from the union's right and bottom edges, so the space between the origin and the first
    // cell is kept too.
    m_contents->resize(covered.right() + 1, covered.bottom() + 1);
}

void ToolGridView::setSelectionPictures(const QPixmap &light, const QPixmap &dark)
{
    m_lightPicture = light;
    m_darkPicture = dark;
    // Updates the shown picture for the current shade even while the mark is hidden.
    m_selectionView->setPixmap(m_selectionIsDark ? m_darkPicture : m_lightPicture);
}

void ToolGridView::showSelection(const QRect &frame, bool dark)
{
    m_selectionIsDark = dark;
    m_selectionView->setPixmap(dark ? m_darkPicture : m_lightPicture);
    m_selectionView->setGeometry(frame);
    m_selectionView->raise();
    m_selectionView->show();
}

void ToolGridView::hideSelection()
{
    m_selectionView->hide();
}

// Buttons outside dialogs answer Space only; a grid's choice takes Enter too.
bool ToolGridView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *cell = qobject_cast<QAbstractButton *>(watched);
        // Only the grid's own cells are handled here; every other event goes on to the base
        // filter.
        if (cell && m_cells.contains(cell) && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            cell->click();
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}
