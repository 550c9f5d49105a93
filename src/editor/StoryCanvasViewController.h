#pragma once

#include "editor/EditorSession.h"
#include "editor/RecentCanvases.h"
#include "shell/StoryViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

class BrushesButton;
class NarrationController;
class PageCanvasWidget;
class PictureSource;
class QAbstractButton;
class QShortcut;
class StoryBook;
class StoryChooseColorView;
class StoryImage;
class StoryImageButton;
class StoryPage;
class StoryPopupViewController;

// The page editor: one page of a book at a time, with the tools to paint it.
// The library makes it with viewControllerItself(), sets the book and
// presents it; the editor saves the book as it goes and says when it leaves.
//
// What is edited (the book, the page shown, the tool) is the session's; the
// editor shows it, turns its pages and presents its panels, which work on
// the same session. The page is saved before every page change and on
// leaving; every edit in between is saved by the page itself. A save that
// fails is told once in an alert and tried again with the next change.
class StoryCanvasViewController : public StoryViewController
{
    Q_OBJECT
public:
    static constexpr int startColorIndex = EditorSession::startColorIndex;
    // The shape style that keeps the brushes button's picture as it is.
    static constexpr int unchangedPictureStyle = 100;
    static inline const QString sessionFont = EditorSession::startTextFont;

    static StoryCanvasViewController *viewControllerItself();
    ~StoryCanvasViewController() override;

    // Shows the book's first page with the start colour.
    void setBook(const std::shared_ptr<StoryBook> &book);
    const std::shared_ptr<StoryBook> &book() const { return m_session.book(); }
    EditorSession &session() { return m_session; }

    // The page shown, or the one a turn asked for until it shows.
    int selectedPageIndex() const { return m_selectedPageIndex; }
    int selectedColorIndex() const { return m_session.tool().color; }
    StoryPage *currentPage() const { return m_session.currentPage().get(); }
    PageCanvasWidget *canvas() const { return m_canvas; }
    // The picture the brushes button shows for a tool style; none keeps the
    // current one.
    static std::optional<QString> brushesPictureForStyle(int style);

    // The toolbar's actions.
    void actionBack();
    void actionPages();
    void actionChoosePencil();
    void onBackgroundImageClicked();
    void actionChooseImages();
    void actionRecord();
    void actionPlay();
    void actionRemoveRecording();
    // Records, plays and removes the shown page's narration.
    NarrationController &narration();
    void actionUndo();
    void actionRedo();
    void onPreviousPage();
    void onNextPage();

    // Shows a page of the book (after a zero delay, as the page manager asks).
    void showPage(const std::shared_ptr<StoryPage> &page);
    // Saves the page shown: its file, a fresh thumbnail, no stale renderings;
    // a page unchanged since it was last saved is left as it is.
    void saveCurrentPage();

    // Answers to the media panel.
    void openPhotoLibrary();
    void openCamera();
    void openTextTool();

    // Asks before everything on the page shown goes.
    void confirmDeleteAll();
    void willEditTextWithImage(StoryImage &image);

Q_SIGNALS:
    // The editor has saved the book and is closing (the presenter refreshes
    // what it shows of the book).
    void didLeave();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class ToolsMode { Brushes, Background };

    void connectActions();
    void followSession();
    void installShortcuts();
    void styleColorPanel();
    void showPageLater(const std::shared_ptr<StoryPage> &page);
    void showCurrentPage();
    void followCurrentIndex(int index);
    void setAsideCanvas();
    PageCanvasWidget *canvasFor(const std::shared_ptr<StoryPage> &page);
    void updatePageButtons();
    void updateRecordingButtons();
    // The colour strip and the brushes button show the session's tool.
    void showTool();
    void chooseColor(int colorIndex);
    // The next touch paints; a selected item keeps its frame.
    void letNextTouchPaint();
    void openToolsPanel(ToolsMode mode);
    // A tap beside the open panel on one of the editor's controls closes the
    // panel and reaches the control; on the panel's own opener it only closes.
    void letTapsThrough(StoryPopupViewController &panel, QWidget *opener);
    void tapThrough(const QPoint &globalPosition);
    QAbstractButton *controlAt(const QPoint &globalPosition) const;
    void stepThroughHistory(bool (StoryPage::*step)());
    void deleteSelectedItem();
    void escape();
    void deselect();
    PictureSource *pictureSource();
    void placePicture(const QImage &picture);
    void showAlert(const QString &title, const QString &message);
    StoryPopupViewController *openPanel() const;
    // Whether the keys pressed now are the editor's: it is the screen shown
    // and the focus, if any, is in it.
    bool ownsKeys() const;
    bool keysReachThisWindow() const;

    EditorSession m_session;
    PictureSource *m_pictureSource = nullptr;
    NarrationController *m_narration = nullptr;
    PageCanvasWidget *m_canvas = nullptr;
    RecentCanvases m_recentCanvases;
    int m_selectedPageIndex = 0;
    bool m_hasRecording = false;
    bool m_leaving = false;

    QPointer<StoryImageButton> m_previousPageButton;
    QPointer<StoryImageButton> m_nextPageButton;
    QPointer<BrushesButton> m_brushesButton;
    QPointer<QAbstractButton> m_doneButton;
    QPointer<QAbstractButton> m_playButton;
    QPointer<QAbstractButton> m_removeRecordingButton;
    QPointer<QWidget> m_wavFormView;
    QPointer<QWidget> m_colorPanelContainer;
    QPointer<StoryChooseColorView> m_colorPanel;
    QPointer<QAbstractButton> m_panelBackground;
    QPointer<QWidget> m_panelOpener;
    QList<QShortcut *> m_shortcuts;
};
