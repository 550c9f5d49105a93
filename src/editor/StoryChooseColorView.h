#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

class ColorButton;
class QLabel;
class QScrollArea;
class StoryChooseColorViewDelegate;

// A horizontal, scrolling strip of palette colours, one 74-point cell each,
// with a check mark over the marked one. A tap reports the colour to the
// delegate; the owner moves the mark (setColorIndexWithCIndex), so the
// strip only shows what its owner decided.
class StoryChooseColorView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int cellSide = 74;
    static inline const QString layoutClassName = QStringLiteral("StoryChooseColorView");

    // Made in code: no colours and no mark (colorIndex -1).
    explicit StoryChooseColorView(QWidget *parent = nullptr);
    // As a layout builds it: the 29 palette colours.
    static StoryChooseColorView *fromLayout(QWidget *parent);
    // Lets layouts name the strip.
    static void registerWithLayouts();

    const std::optional<QList<QColor>> &colors() const { return m_colors; }
    void setColors(const std::optional<QList<QColor>> &colors);
    int colorIndex() const { return m_colorIndex; }
    StoryChooseColorViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(StoryChooseColorViewDelegate *delegate) { m_delegate = delegate; }

    QScrollArea *collectionView() const { return m_collectionView; }
    QLabel *selectionView() const { return m_selectionView; }
    // The cell of a colour, or null outside the strip.
    ColorButton *cell(int colorIndex) const;
    // Whether the mark shows its dark variant (on white).
    bool selectionHighlighted() const { return m_selectionHighlighted; }

    void setColorIndexWithCIndex(int colorIndex);
    // Scrolls so that the marked colour is centred.
    void scrollToColorIndex();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildCells();
    void placeMark();

    std::optional<QList<QColor>> m_colors;
    int m_colorIndex = -1;
    bool m_selectionHighlighted = false;
    StoryChooseColorViewDelegate *m_delegate = nullptr;
    QScrollArea *m_collectionView;
    QWidget *m_cells;
    QList<ColorButton *> m_cellButtons;
    QLabel *m_selectionView;
};
