#pragma once

#include "shell/StoryPopupViewController.h"

#include <QImage>

#include <memory>

class PageListModel;
class PageRowDrag;
class QAbstractButton;
class QLabel;
class QModelIndex;
class StoryBook;
class StoryCanvasPagesCell;
class StoryPage;
class TileGridView;

// The page manager: the pages of the book being edited, one row each with
// its thumbnail and subtitle, the first row being the cover. The child adds
// a page at the end, moves rows by their grips (mouse, finger, or Alt+Up and
// Alt+Down on the row with the focus or else the selected one), duplicates a
// page below itself, deletes one after a warning, edits subtitles, and taps
// a row to show its page in the editor or a thumbnail to go back to the
// editor on that page. Every change goes to the book at once; the rows
// follow the book through its page list model.
//
// The editor sets the book, the page it shows and shouldScroll, listens to
// pageChosen and presents the panel.
class StoryCanvasPagesViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static constexpr int tabletRowHeight = 138;
    static constexpr int phoneRowHeight = 100;
    static constexpr int overlayCaps = 37;
    static constexpr int tabletRaisedY = 10;
    static constexpr int tabletRestingY = 112;
    static constexpr int phoneRaisedY = 10;
    static constexpr int keyboardAnimationMs = 250;

    static StoryCanvasPagesViewController *viewControllerItself();
    ~StoryCanvasPagesViewController() override;

    void setBook(const std::shared_ptr<StoryBook> &book);
    const std::shared_ptr<StoryBook> &book() const { return m_book; }
    // The page the editor shows; its row is marked.
    void setSelectedPage(const std::shared_ptr<StoryPage> &page);
    const std::shared_ptr<StoryPage> &selectedPage() const { return m_selectedPage; }
    // Whether selecting a page also scrolls its row to the middle of the list.
    void setShouldScroll(bool shouldScroll) { m_shouldScroll = shouldScroll; }
    bool shouldScroll() const { return m_shouldScroll; }
    // A row was moved since the panel opened.
    bool pagesOrderChanged() const { return m_pagesOrderChanged; }
    // Raised for a screen keyboard.
    bool pushedUp() const { return m_pushedUp; }

    TileGridView *tableView() const { return m_tableView; }
    PageListModel *pageListModel() const { return m_pages; }
    // The row's cell, brought into sight first; null for no such row.
    StoryCanvasPagesCell *cellForRow(int row);
    int rowHeight() const;

    // The "Done" button: a moved book sends the editor to its first page.
    void onBackClicked();
    // Closes without telling the editor anything.
    void onDismiss();
    void actionAddPage();

    // What a row's controls do, callable as the controls call them.
    void selectRow(int row);
    void openPage(int row);
    void duplicatePage(int row);
    // Asks with a "Warning" before the page goes.
    void askToRemovePage(int row);
    // The page goes (the confirmed choice); false when it stays.
    bool removePage(const std::shared_ptr<StoryPage> &page);
    void setSubtitle(int row, const QString &text);
    // Moves the page at from so that it ends at to.
    bool movePage(int from, int to);
    void setPushedUp(bool pushedUp);

Q_SIGNALS:
    // The editor is to show this page.
    void pageChosen(const std::shared_ptr<StoryPage> &page);

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireOutlets();
    void setUpTable();
    StoryCanvasPagesCell *makeCell(QWidget *parent);
    void bindCell(StoryCanvasPagesCell *cell, const QModelIndex &row);
    QImage thumbnailOf(const QString &path) const;
    void showArrivedThumbnail(const QString &path);
    int rowOf(const QObject *cellWidget) const;
    int rowOfPage(const std::shared_ptr<StoryPage> &page) const;
    void selectPage(const std::shared_ptr<StoryPage> &page);
    void markSelectedRow();
    void scrollToMiddle(int row);
    void finish();
    void moveFocusedRow(int step);
    void commitSubtitleEditing();
    int focusedRow() const;
    void followKeyboard();
    void showFailure(const QString &title, const QString &reason);

    std::shared_ptr<StoryBook> m_book;
    std::shared_ptr<StoryPage> m_selectedPage;
    bool m_shouldScroll = false;
    bool m_pagesOrderChanged = false;
    bool m_pushedUp = false;
    QSize m_thumbnailSize;

    PageListModel *m_pages = nullptr;
    PageRowDrag *m_rowDrag = nullptr;
    TileGridView *m_tableView = nullptr;
    QLabel *m_pageManagerLabel = nullptr;
    QLabel *m_pagesOverlay = nullptr;
    QAbstractButton *m_doneButton = nullptr;
    QAbstractButton *m_addPageButton = nullptr;
};
