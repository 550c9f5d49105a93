/*
 * Shows a scrolling strip of square colour cells, filled column by column, with a check-mark label
 * over the chosen one. setColors rebuilds one ColorButton per colour, and arrangeCells sizes the
 * cells from the widget's height and positions each button and the mark. Every resize repeats that
 * arrangement. A tap only emits colorChosen; the mark moves when the owner calls
 * setColorIndexWithCIndex, which places the mark and then animates the least scroll that shows it.
 * Wheel and key events reach the strip through its event filter, installed on the viewport and on
 * every button.
 */
#include "editor/StoryChooseColorView.h"

#include "canvas/BrushPalette.h"
#include "shell/ColorButton.h"
#include "shell/LayoutLoader.h"
#include "shell/Resources.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {
// Length of every animated horizontal scroll, in milliseconds.
constexpr int kScrollAnimationMs = 250;
// Below this side the mark's large picture would cover the colour.
constexpr int kSmallMarkBelowSide = 56;
// One standard wheel notch in angleDelta units (eighths of a degree); scrollByWheel turns a notch
// into one column.
constexpr int kWheelStep = 120;
} // namespace

// Example: a 300×100 area gives rows = 100/36 = 2 and columnsNeeded = ceil(6/2) = 3. That makes
// side = min(74, 50, 100) = 50, so the result is {2, 50}. An area shorter than 36 still gets one
// row, and the side never drops below 1.
StoryChooseColorView::Arrangement StoryChooseColorView::arrangementFor(QSize area)
{
    // As many rows as the height holds of cells a finger still hits, so that
    // the palette's colours show beyond its first greys.
    const int rows = std::max(1, area.height() / smallestCellSide);
    const int columnsNeeded = (fewestWholeCells + rows - 1) / rows;
    const int side = std::min({largestCellSide, area.height() / rows, area.width() / columnsNeeded});
    return {rows, std::max(side, 1)};
}

// The scroll bars are hidden but still used: their value is the scroll offset that the reveal,
// wheel and animation code read and set. m_cells is not resized by the scroll area, so it keeps
// the size arrangeCells gives it.
StoryChooseColorView::StoryChooseColorView(QWidget *parent)
    : QWidget(parent), m_collectionView(new QScrollArea(this)), m_cells(new QWidget), m_selectionView(new QLabel(m_cells))
{
    setAccessibleName(tr("Colours"));
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setWidgetResizable(false);
    m_collectionView->setFocusPolicy(Qt::NoFocus);
    m_collectionView->setStyleSheet(QStringLiteral("QScrollArea { background: #d3d3d3; }"));
    m_collectionView->setWidget(m_cells);
    // The viewport's filter lets eventFilter take wheel events before the scroll area does.
    m_collectionView->viewport()->installEventFilter(this);
    m_cells->setAutoFillBackground(false);
    // A finger's touch arrives as a mouse drag too: one gesture serves both.
    QScroller::grabGesture(m_collectionView->viewport(), QScroller::LeftMouseButtonGesture);
    // Overshoot is switched off in both directions, so a drag or flick stops at the strip's ends.
    QScrollerProperties flick = QScroller::scroller(m_collectionView->viewport())->scrollerProperties();
    flick.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    flick.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    QScroller::scroller(m_collectionView->viewport())->setScrollerProperties(flick);

    // The mark is a child of m_cells, so it scrolls with the cells. It ignores mouse events, so a
    // tap on the marked cell still reaches its button.
    m_selectionView->setObjectName(QStringLiteral("selectionView"));
    m_selectionView->setAlignment(Qt::AlignCenter);
    m_selectionView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectionView->hide();
}

// Qt keeps a gesture recognizer for every grab until it is ungrabbed.
StoryChooseColorView::~StoryChooseColorView()
{
    QScroller::ungrabGesture(m_collectionView->viewport());
}

// Layouts get a strip with a see-through background, already filled with the brush palette's
// colours.
StoryChooseColorView *StoryChooseColorView::fromLayout(QWidget *parent)
{
    auto *strip = new StoryChooseColorView(parent);
    strip->setAttribute(Qt::WA_TranslucentBackground);
    strip->setColors(BrushPalette::colors());
    return strip;
}

void StoryChooseColorView::registerWithLayouts()
{
    // The factory is stored under layoutClassName; layouts that name the strip call it with their
    // parent widget.
    LayoutLoader::registerControl(layoutClassName, [](QWidget *parent) { return fromLayout(parent); });
}

void StoryChooseColorView::setColors(const std::optional<QList<QColor>> &colors)
{
    // An empty optional is kept as given; rebuildCells treats it as an empty list.
    m_colors = colors;
    rebuildCells();
}

ColorButton *StoryChooseColorView::cell(int colorIndex) const
{
    // Any index outside the built cells, including -1, answers null; callers rely on this to
    // ignore out-of-range moves.
    return colorIndex >= 0 && colorIndex < m_cellButtons.size() ? m_cellButtons.at(colorIndex) : nullptr;
}

// Old buttons are deleted and new ones built, so earlier cell pointers become invalid. The button
// for colour i is tagged i, and a click emits colorChosen(i) without moving the mark.
void StoryChooseColorView::rebuildCells()
{
    qDeleteAll(m_cellButtons);
    m_cellButtons.clear();
    const QList<QColor> colors = m_colors.value_or(QList<QColor>());
    for (int index = 0; index < colors.size(); ++index) {
        auto *button = new ColorButton(m_cells);
        button->setTag(index);
        button->setColor(colors.at(index));
        button->setAccessibleName(BrushPalette::colorName(index));
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this, [this, index] { Q_EMIT colorChosen(index); });
        // Children added to a widget already shown stay hidden until shown, so each new button is
        // shown here.
        button->show();
        m_cellButtons.append(button);
    }
    // Lays out the new buttons and places the mark over them.
    arrangeCells();
}

QRect StoryChooseColorView::cellFrame(int index) const
{
    const int side = m_arrangement.side;
    // Centres the rows vertically in m_cells, which arrangeCells makes at least as tall as the
    // rows. Example: with rows 2, side 50 and height 120, top = 10, and index 3 lies at x = 50, y
    // = 60.
    const int top = (m_cells->height() - m_arrangement.rows * side) / 2;
    return {index / m_arrangement.rows * side, top + index % m_arrangement.rows * side, side, side};
}

QRect StoryChooseColorView::shownCellFrame(int index) const
{
    // Mirrors the reading-order frame in a right-to-left layout, so colour 0 sits at the right
    // end.
    return QStyle::visualRect(m_cells->layoutDirection(), m_cells->rect(), cellFrame(index));
}

void StoryChooseColorView::arrangeCells()
{
    const QRect area = contentsRect();
    m_collectionView->setGeometry(area);
    m_arrangement = arrangementFor(area.size());
    // Columns are the cell count divided by rows, rounded up. Example: 29 cells in 2 rows give 15
    // columns, so m_cells is 750 points wide at side 50.
    const int columns = (int(m_cellButtons.size()) + m_arrangement.rows - 1) / m_arrangement.rows;
    m_cells->resize(columns * m_arrangement.side, std::max(area.height(), m_arrangement.rows * m_arrangement.side));
    for (int index = 0; index < m_cellButtons.size(); ++index)
        m_cellButtons.at(index)->setGeometry(shownCellFrame(index));
    // A flick comes to rest on a whole column.
    QScroller::scroller(m_collectionView->viewport())->setSnapPositionsX(0, m_arrangement.side);
    // The side may have changed, so the mark's picture and place are redone.
    placeMark();
}

void StoryChooseColorView::setColorIndexWithCIndex(int colorIndex)
{
    m_colorIndex = colorIndex;
    // Moves the mark, then scrolls the marked cell into view; revealCell ignores indexes outside
    // the strip.
    placeMark();
    revealCell(colorIndex);
}

void StoryChooseColorView::placeMark()
{
    // The dark check is used for colours the palette reports as needing it, and the small picture
    // is used below a 56-point side.
    m_selectionHighlighted = BrushPalette::takesDarkCheckMark(m_colorIndex);
    QString picture = m_selectionHighlighted ? QStringLiteral("color_check_black") : QStringLiteral("color_check");
    if (m_arrangement.side < kSmallMarkBelowSide)
        picture += QStringLiteral("_small");
    m_selectionView->setPixmap(Resources::picture(picture));
    // Index -1 is placed at cell 0 so the geometry stays valid. The mark is shown only for an
    // index within the built cells.
    m_selectionView->setGeometry(shownCellFrame(std::max(m_colorIndex, 0)));
    m_selectionView->setVisible(m_colorIndex >= 0 && m_colorIndex < m_cellButtons.size());
    // Buttons built after the label would cover it, so it is raised every time it is placed.
    m_selectionView->raise();
    for (int index = 0; index < m_cellButtons.size(); ++index)
        m_cellButtons.at(index)->setAccessibleDescription(index == m_colorIndex ? tr("Chosen") : QString());
}

// The least scroll that shows the cell whole.
void StoryChooseColorView::revealCell(int index)
{
    // Out-of-range indexes, including -1, leave the scroll untouched.
    if (!cell(index))
        return;
    const QRect frame = cellFrame(index);
    const int offset = m_collectionView->horizontalScrollBar()->value();
    const int shown = m_collectionView->viewport()->width();
    // QRect::right() is left + width - 1, hence the +1. Example: offset 0, viewport 200, a cell at
    // 200..249 scrolls to 50.
    if (frame.left() < offset)
        scrollAnimatedTo(frame.left());
    else if (frame.right() + 1 > offset + shown)
        scrollAnimatedTo(frame.right() + 1 - shown);
}

void StoryChooseColorView::scrollToColorIndex()
{
    // Offset that puts the cell's centre at the viewport's middle; scrollAnimatedTo clamps it into
    // the bar's range.
    const int centred = cellFrame(m_colorIndex).center().x() + 1 - m_collectionView->viewport()->width() / 2;
    scrollAnimatedTo(centred);
}

void StoryChooseColorView::scrollAnimatedTo(int offset)
{
    QScrollBar *bar = m_collectionView->horizontalScrollBar();
    // Each animation is parented to the strip and deletes itself when it stops.
    auto *animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(kScrollAnimationMs);
    animation->setEndValue(std::clamp(offset, bar->minimum(), bar->maximum()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void StoryChooseColorView::resizeEvent(QResizeEvent *event)
{
    arrangeCells();
    QWidget::resizeEvent(event);
}

bool StoryChooseColorView::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel event is always consumed here, so the scroll area never applies its own vertical
    // wheel handling.
    if (watched == m_collectionView->viewport() && event->type() == QEvent::Wheel)
        return scrollByWheel(*static_cast<QWheelEvent *>(event));
    if (event->type() == QEvent::KeyPress) {
        // A watched object that is not a cell button gives -1 here and falls through to the base
        // filter.
        const int index = int(m_cellButtons.indexOf(qobject_cast<ColorButton *>(watched)));
        const auto *key = static_cast<QKeyEvent *>(event);
        if (index >= 0 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            m_cellButtons.at(index)->click();
            return true;
        }
        // Only unmodified keys are passed on. Non-arrow keys get false back, so they still reach
        // the button itself.
        if (index >= 0 && key->modifiers() == Qt::NoModifier)
            return moveFocusByKey(index, key->key());
    }
    return QWidget::eventFilter(watched, event);
}

// Up and down the wheel walks the strip's columns, as sideways does.
bool StoryChooseColorView::scrollByWheel(const QWheelEvent &wheel)
{
    QScrollBar *bar = m_collectionView->horizontalScrollBar();
    const QPoint pixels = wheel.pixelDelta();
    const QPoint angle = wheel.angleDelta();
    int step = 0;
    // Pixel deltas from touchpads are used as they are. Otherwise a notch becomes one column:
    // angle y = -120 at side 50 gives step 50, so turning the wheel down scrolls toward later
    // columns.
    if (!pixels.isNull())
        step = -(pixels.x() != 0 ? pixels.x() : pixels.y());
    else
        step = -(angle.x() != 0 ? angle.x() : angle.y()) * m_arrangement.side / kWheelStep;
    bar->setValue(bar->value() + step);
    return true;
}

bool StoryChooseColorView::moveFocusByKey(int fromIndex, int key)
{
    // Cells are numbered down each column, so Left and Right move by a whole column (rows) and Up
    // and Down move by one.
    const int rows = m_arrangement.rows;
    int to = fromIndex;
    switch (key) {
    case Qt::Key_Left:
        to = fromIndex - rows;
        break;
    case Qt::Key_Right:
        // Right from a short last column clamps to the last cell. Example: rows 2, 29 cells, index
        // 27 goes to 28.
        to = std::min(fromIndex + rows, int(m_cellButtons.size()) - 1);
        break;
    case Qt::Key_Up:
        // Up and Down stay at the column's top or bottom cell rather than wrapping into the next
        // column.
        to = fromIndex % rows > 0 ? fromIndex - 1 : fromIndex;
        break;
    case Qt::Key_Down:
        to = fromIndex % rows < rows - 1 ? fromIndex + 1 : fromIndex;
        break;
    default:
        return false;
    }
    // A Left move from the first column gives a negative index, for which cell() answers null, so
    // the focus stays put. An arrow key is consumed either way.
    if (ColorButton *target = cell(to)) {
        target->setFocus(Qt::TabFocusReason);
        m_collectionView->ensureWidgetVisible(target, 0, 0);
    }
    return true;
}
