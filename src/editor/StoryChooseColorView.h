#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

class ColorButton;
class QLabel;
class QScrollArea;

// A horizontal, scrolling strip of palette colours in palette order, with a
// check mark over the marked one. The cells are squares of at least 36
// points in as many rows as the strip's height holds (filled column by
// column), narrower still when fewer than six would show whole. The strip scrolls
// with a drag (finger or mouse, with momentum), the wheel and the arrow keys;
// Enter or Space picks the focused colour.
//
// A tap reports the colour (colorChosen); the owner moves the mark
// (setColorIndexWithCIndex), so the strip only shows what its owner decided,
// and the marked colour scrolls whole into view.
class StoryChooseColorView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int largestCellSide = 74;
    static constexpr int smallestCellSide = 36;
    static constexpr int fewestWholeCells = 6;
    static inline const QString layoutClassName = QStringLiteral("StoryChooseColorView");

    // How cells fill an area: `rows` rows of `side`-point squares.
    struct Arrangement
    {
        int rows = 1;
        int side = largestCellSide;
        bool operator==(const Arrangement &) const = default;
    };
    static Arrangement arrangementFor(QSize area);

    // Made in code: no colours and no mark (colorIndex -1).
    explicit StoryChooseColorView(QWidget *parent = nullptr);
    ~StoryChooseColorView() override;
    // As a layout builds it: the 29 palette colours.
    static StoryChooseColorView *fromLayout(QWidget *parent);
    // Lets layouts name the strip.
    static void registerWithLayouts();

    const std::optional<QList<QColor>> &colors() const { return m_colors; }
    void setColors(const std::optional<QList<QColor>> &colors);
    int colorIndex() const { return m_colorIndex; }

    QScrollArea *collectionView() const { return m_collectionView; }
    QLabel *selectionView() const { return m_selectionView; }
    const Arrangement &arrangement() const { return m_arrangement; }
    // The cell of a colour, or null outside the strip.
    ColorButton *cell(int colorIndex) const;
    // Whether the mark shows its dark variant (on white).
    bool selectionHighlighted() const { return m_selectionHighlighted; }

    void setColorIndexWithCIndex(int colorIndex);
    // Scrolls so that the marked colour is centred.
    void scrollToColorIndex();

Q_SIGNALS:
    void colorChosen(int colorIndex);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildCells();
    void arrangeCells();
    // Where a cell lies in reading order (the scroll bar's terms: a
    // right-to-left strip starts at its right end) and where it is shown.
    QRect cellFrame(int index) const;
    QRect shownCellFrame(int index) const;
    void placeMark();
    void revealCell(int index);
    void scrollAnimatedTo(int offset);
    bool scrollByWheel(const QWheelEvent &wheel);
    bool moveFocusByKey(int fromIndex, int key);

    std::optional<QList<QColor>> m_colors;
    int m_colorIndex = -1;
    bool m_selectionHighlighted = false;
    Arrangement m_arrangement;
    QScrollArea *m_collectionView;
    QWidget *m_cells;
    QList<ColorButton *> m_cellButtons;
    QLabel *m_selectionView;
};
