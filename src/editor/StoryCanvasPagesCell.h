#pragma once

#include <QMargins>
#include <QWidget>

class QAbstractButton;
class ReorderHandle;
class StoryPageButton;
class StoryTextField;

// One row of the page manager: the grip that moves the row, the page's
// thumbnail as a button that opens the page, its subtitle in a field, and
// buttons that duplicate and delete the page. Built from the layout
// "StoryCanvasPagesCell" ("_iPhone" on a phone); the field and the buttons
// keep to the right end as the row's width changes.
//
// The cell only reports what the child did; the page manager, which binds
// the cell to a page, acts on it.
class StoryCanvasPagesCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr int subtitleFontSize = 20;

    explicit StoryCanvasPagesCell(QWidget *parent = nullptr);

    // Binds the cell to the page at row (0-based): the cover row's field
    // shows "Cover page - no subtitle" and takes no input.
    void showPage(int row, const QString &title, const QImage &thumbnail, bool selected);
    void setThumbnail(const QImage &thumbnail);
    bool isCoverRow() const { return m_row == 0; }

    StoryPageButton *pageButton() const { return m_pageButton; }
    StoryTextField *titleField() const { return m_titleField; }
    QAbstractButton *duplicateButton() const { return m_duplicateButton; }
    QAbstractButton *removeButton() const { return m_removeButton; }
    ReorderHandle *reorderHandle() const { return m_reorderHandle; }

Q_SIGNALS:
    void removeRequested();
    // A tap on the page's thumbnail.
    void openRequested();
    void duplicateRequested();
    // A tap elsewhere on the row.
    void selectRequested();
    // Editing the subtitle ended; the field's text, empty when it has none.
    void subtitleEdited(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void loadControls();
    void setUpTitleField();
    void keepToTheRight();
    void fitFont();
    void finishEditing();

    StoryPageButton *m_pageButton = nullptr;
    StoryTextField *m_titleField = nullptr;
    QAbstractButton *m_duplicateButton = nullptr;
    QAbstractButton *m_removeButton = nullptr;
    ReorderHandle *m_reorderHandle = nullptr;
    QWidget *m_view = nullptr;
    QSize m_drawnSize;
    QMargins m_editingMargins;
    int m_row = -1;
    // The text the field was bound with: an edit that ends unchanged is no edit.
    QString m_boundTitle;
};
