#pragma once

#include <QList>
#include <QPixmap>
#include <QScrollArea>
#include <QSize>

class QAbstractButton;
class QLabel;

// A grid of choices that scrolls up and down: cells placed row by row at a
// fixed pitch from the grid's origin, and a check mark laid over the chosen
// one that scrolls with the cells. The grid reports the tapped cell (or the
// focused one on Enter or Space); its owner moves the mark.
class ToolGridView : public QScrollArea
{
    Q_OBJECT
public:
    explicit ToolGridView(QWidget *parent = nullptr);
    ~ToolGridView() override;

    void setColumns(int columns, QSize pitch);
    // Takes the cell; its position is its index.
    void addCell(QAbstractButton *cell, QSize size);
    int cellCount() const { return int(m_cells.size()); }
    QAbstractButton *cell(int index) const;
    // Where cell i sits in the grid's scrolled contents.
    QPoint cellOrigin(int index) const;

    // The mark: a picture centred in its frame, over the cells.
    QLabel *selectionView() const { return m_selectionView; }
    void setSelectionPictures(const QPixmap &light, const QPixmap &dark);
    void showSelection(const QRect &frame, bool dark);
    void hideSelection();

Q_SIGNALS:
    void cellChosen(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void growContents();

    QWidget *m_contents;
    QLabel *m_selectionView;
    QList<QAbstractButton *> m_cells;
    QPixmap m_lightPicture;
    QPixmap m_darkPicture;
    int m_columns = 1;
    QSize m_pitch{62, 62};
    bool m_selectionIsDark = false;
};
